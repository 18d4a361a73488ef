/*
 * Checks text formatting, rounding, parsing and version comparison, then the seeded random
 * generator. Formatting runs from one parameter table, while the other tests loop over small local
 * tables or many draws. The static Random functions share one stream, so the test that uses them
 * seeds it before each run of draws, and the others own a RandomGenerator.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <limits>

#include "platform/core/Random.hpp"
#include "platform/core/Text.hpp"

namespace zv {
namespace {

struct FormatCase {
    const char* fmt;
    std::vector<text::FormatArg> args;
    const char* culture;
    const char* expected;
};

class Formatting : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formatting, MatchesTheGamesTexts) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(text::formatArgs(c.fmt, c.args, text::Culture::byName(c.culture)), c.expected) << c.fmt;
}

using A = std::vector<text::FormatArg>;
// The zeros in a pattern set a minimum width: 1234 is padded to nine digits, the minus sign stands
// outside the padding, and the ten digits of 1234567890 are not cut. Halves round away from zero,
// so -1234.5 becomes -1.235 under "it". The double nearest to 2.675 lies just below it, yet the
// result is 2.68, so rounding the exact binary value would fail here. A value that rounds to zero
// loses its minus sign, and NaN and infinity ignore the pattern.
INSTANTIATE_TEST_SUITE_P(
    Core, Formatting,
    ::testing::Values(FormatCase{"{0:000000000}", A{std::int64_t{1234}}, "", "000001234"},
                      FormatCase{"{0:000000000}", A{std::int64_t{-1234}}, "", "-000001234"},
                      FormatCase{"{0:000000000}", A{std::int64_t{1234567890}}, "", "1234567890"},
                      FormatCase{"{0:00}:{1:00}", A{std::int64_t{3}, std::int64_t{7}}, "", "03:07"},
                      FormatCase{"{0:00}:{1:00}", A{std::int64_t{12}, 5.4}, "", "12:05"},
                      FormatCase{"{1:0.}", A{std::string("x"), 2.5}, "", "3"},  // formatting rounds halves away
                      FormatCase{"{1:0.}", A{std::string("x"), 2.4996}, "", "2"},
                      FormatCase{"{0:0.}", A{0.4996}, "", "0"}, FormatCase{"{0:0.00}", A{1.995}, "", "2.00"},
                      FormatCase{"{0:0.00}", A{2.675}, "", "2.68"}, FormatCase{"{0:0.0}", A{0.96}, "", "1.0"},
                      FormatCase{"{0:0.#}", A{3.0}, "", "3"},
                      FormatCase{"{0:N0}", A{std::int64_t{1234567}}, "de", "1.234.567"},
                      FormatCase{"{0:N0}", A{std::int64_t{1234567}}, "", "1,234,567"},
                      FormatCase{"{0:N0}", A{std::int64_t{999}}, "de", "999"},
                      FormatCase{"{0:N0}", A{-1234.5}, "it", "-1.235"},
                      FormatCase{"{0:N2}", A{1234.5}, "de", "1.234,50"}, FormatCase{"{0:F1}", A{-0.04}, "", "0.0"},
                      FormatCase{"{0:D3}", A{std::int64_t{7}}, "", "007"},
                      FormatCase{"{0:#,##0}", A{std::int64_t{1000000}}, "", "1,000,000"},
                      FormatCase{"[{0,5}]", A{std::int64_t{42}}, "", "[   42]"},
                      FormatCase{"[{0,-5}]", A{std::int64_t{42}}, "", "[42   ]"},
                      FormatCase{"[{0,4:00}]", A{std::int64_t{5}}, "", "[  05]"},
                      FormatCase{"{{{0}}}", A{std::int64_t{1}}, "", "{1}"},
                      FormatCase{"{0} {1}", A{std::string("Livello"), std::int64_t{3}}, "", "Livello 3"},
                      FormatCase{"{2}", A{std::int64_t{1}}, "", "{2}"},  // a bad index stays as written
                      FormatCase{"{0", A{std::int64_t{1}}, "", "{0"}, FormatCase{"{0}", A{0.1}, "", "0.1"},
                      FormatCase{"{0}", A{1.5}, "de", "1,5"},
                      FormatCase{"{0:0.00}", A{std::numeric_limits<double>::quiet_NaN()}, "", "NaN"},
                      FormatCase{"{0:N0}", A{-std::numeric_limits<double>::infinity()}, "", "-Infinity"}));

// Plain C++ values become arguments by their type: the bool prints as "True" with a capital, and
// 2.5f prints without float noise.
TEST(TextTest, FormatTemplateConvertsArguments) {
    EXPECT_EQ(text::format("{0}/{1}/{2}", 7, 2.5f, true), "7/2.5/True");
    EXPECT_EQ(text::formatIn(text::Culture::byName("de-DE"), "{0:N0}", 1234567), "1.234.567");
}

// Ties go to the even neighbour, so 2.5 gives 2, while the "0." pattern formats 2.5 as 3. The two
// rules are not interchangeable.
TEST(TextTest, RoundHalfToEven) {
    const std::pair<double, double> cases[] = {{0.5, 0},   {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2},
                                               {-2.5, -2}, {2.4, 2}, {2.6, 3}, {3.0, 3}};
    // For -0.5 the sign of the zero is not checked, because -0.0 compares equal to 0.
    for (auto [in, out] : cases) EXPECT_EQ(text::roundHalfEven(in), out) << in;
    EXPECT_EQ(text::roundToInt(2.5f), 2);
    EXPECT_EQ(text::roundToInt(3.5f), 4);
    EXPECT_EQ(text::roundToInt(-3.5f), -4);
}

TEST(TextTest, ParsingIgnoresTheProcessLocale) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // A later setlocale call may overwrite the returned string, so it is copied before the locale
    // changes.
    std::string keep = old ? old : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // may be missing; the test stands either way
    EXPECT_EQ(text::parseFloat("1.5"), 1.5f);
    EXPECT_EQ(text::parseDouble(" -2.25 "), -2.25);
    EXPECT_EQ(text::parseDouble("+3"), 3.0);
    EXPECT_EQ(text::parseDouble("1e3"), 1000.0);
    EXPECT_EQ(text::formatArgs("{0}", {2.5}), "2.5");
    EXPECT_EQ(text::floatToString(0.1f), "0.1");
    // The locale belongs to the whole process, so it is put back for later tests. EXPECT checks
    // carry on after a failure, so this line is still reached.
    std::setlocale(LC_NUMERIC, keep.c_str());
    // The whole text has to be a number: blanks around it are accepted, but trailing letters, a
    // decimal comma or blanks alone are refused.
    for (const char* bad : {"", "1,5", "abc", "1.5x", " "}) EXPECT_FALSE(text::parseDouble(bad)) << bad;
    EXPECT_EQ(text::parseInt("42"), 42);
    EXPECT_FALSE(text::parseInt("4.2"));
    // Too large for a 32-bit int, so it is refused instead of wrapped; parseInt64 takes the same
    // text.
    EXPECT_FALSE(text::parseInt("99999999999"));
    EXPECT_EQ(text::parseInt64("99999999999"), 99999999999LL);
}

// Parts compare as numbers, so 1.2 is below 1.10. A missing part ranks below a written zero, so
// 1.2 is below 1.2.0.
TEST(TextTest, VersionCompare) {
    struct {
        const char *a, *b;
        int sign;
    } cases[] = {{"1.0", "1.0", 0},        {"1.2", "1.10", -1},    {"2.0", "1.99", 1}, {"1.2", "1.2.0", -1},
                 {"1.2.3", "1.2.3.0", -1}, {"1.0.10", "1.0.9", 1}, {" 1.0 ", "1.0", 0}};
    for (auto& c : cases) {
        auto r = text::compareVersions(c.a, c.b);
        // ASSERT ends the test here, because the next check dereferences the result.
        ASSERT_TRUE(r) << c.a << " " << c.b;
        // Reduces the result to -1, 0 or 1, so the test depends on its sign and not on its size.
        EXPECT_EQ((*r > 0) - (*r < 0), c.sign) << c.a << " " << c.b;
    }
    // Two to four numeric parts are accepted; one part, five parts, an empty part or a sign make
    // the comparison fail.
    for (const char* bad : {"1", "1.x", "", "1.2.3.4.5", "-1.0", "1..2"})
        EXPECT_FALSE(text::compareVersions(bad, "1.0")) << bad;
}

TEST(RandomTest, IntRangeIsHalfOpenAndSafe) {
    RandomGenerator g(7);
    // An empty or reversed range returns its first bound.
    EXPECT_EQ(g.range(5, 5), 5);
    EXPECT_EQ(g.range(5, 2), 5);
    bool sawMin = false, sawLast = false;
    // Five values are possible, -2 to 2, so 2000 draws should reach both ends. The fixed seed
    // makes the outcome repeatable.
    for (int i = 0; i < 2000; ++i) {
        int v = g.range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        sawMin |= v == -2;
        sawLast |= v == 2;
    }
    EXPECT_TRUE(sawMin && sawLast);
    // This span does not fit in a signed int, so a plain max - min in the generator would
    // overflow.
    int wide = g.range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(RandomTest, FloatRangeStaysInsideBothEnds) {
    RandomGenerator g(3);
    // Unlike the int version, the float range may return its upper bound. Equal bounds give that
    // value, and reversed bounds cover the same interval.
    for (auto [lo, hi] : {std::pair{0.1f, 0.3f}, std::pair{-5.f, 5.f}, std::pair{1.f, 1.f}, std::pair{2.f, -2.f}}) {
        for (int i = 0; i < 5000; ++i) {
            float v = g.range(lo, hi);
            ASSERT_GE(v, std::min(lo, hi)) << lo << " " << hi;
            ASSERT_LE(v, std::max(lo, hi)) << lo << " " << hi;
        }
    }
    for (int i = 0; i < 1000; ++i) {
        float v = g.value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        // The small margin allows for float rounding when the length is squared.
        ASSERT_LE(g.insideUnitCircle().sqrLength(), 1.0f + 1e-5f);
    }
}

TEST(RandomTest, SeedReproducesTheStream) {
    Random::initState(42);
    std::vector<int> a;
    for (int i = 0; i < 20; ++i) a.push_back(Random::range(0, 1000));
    Random::initState(42);
    std::vector<int> b;
    for (int i = 0; i < 20; ++i) b.push_back(Random::range(0, 1000));
    EXPECT_EQ(a, b);
    Random::initState(43);
    std::vector<int> c;
    for (int i = 0; i < 20; ++i) c.push_back(Random::range(0, 1000));
    EXPECT_NE(a, c);
    RandomGenerator own(42);
    EXPECT_EQ(own.range(0, 1000), a[0]);  // a separate generator with the same seed agrees
    EXPECT_GT(Random::wallClockMilliseconds(), 1'500'000'000'000LL);
}

}  // namespace
}  // namespace zv
