/*
 * Pins down how CSV text is split into rows and fields, and which damage is reported while the
 * text is still kept. The table of well-formed inputs runs through one parameterised test that
 * compares the rows and expects an empty problem string. The two damage tests expect both usable
 * rows and a filled problem string, so a report does not mean the parse was given up.
 */
#include "platform/localization/CsvReader.hpp"

#include <gtest/gtest.h>

namespace zv {
namespace {

struct CsvCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // characters GoogleTest accepts there.
    const char* name;
    std::string text;
    std::vector<CsvRow> rows;
};

class CsvReaderCases : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvReaderCases, ParsesRows) {
    const CsvCase& c = GetParam();
    std::string problem;
    EXPECT_EQ(CsvReader::parse(c.text, &problem), c.rows);
    EXPECT_EQ(problem, "") << "clean input reported as damaged";
}

// A row has one field more than it has separating commas: "a,," gives three and "," gives two.
// Empty text gives no row at all, while an empty line between two others gives a row with one
// empty field. In the BOM case the \xBF escape ends because K is no hex digit; a header starting
// with A to F would be swallowed into it.
INSTANTIATE_TEST_SUITE_P(Clean, CsvReaderCases,
                         ::testing::Values(CsvCase{"Empty", "", {}}, CsvCase{"PlainRow", "a,b,c", {{"a", "b", "c"}}},
                                           CsvCase{"FinalLineBreakAddsNoRow", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
                                           CsvCase{"CrLfRows", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
                                           CsvCase{"LoneCrRows", "a\rb", {{"a"}, {"b"}}},
                                           CsvCase{"TrailingEmptyFields", "a,,\n,", {{"a", "", ""}, {"", ""}}},
                                           CsvCase{"EmptyLineInsideIsOneEmptyField", "a\n\nb", {{"a"}, {""}, {"b"}}},
                                           CsvCase{"QuotedComma", "\"x,y\",z", {{"x,y", "z"}}},
                                           CsvCase{"DoubledQuote", "\"say \"\"hi\"\"\"", {{"say \"hi\""}}},
                                           CsvCase{"EmptyQuoted", "\"\",a", {{"", "a"}}},
                                           CsvCase{"QuotedLfKept", "\"one\ntwo\",b\nc", {{"one\ntwo", "b"}, {"c"}}},
                                           CsvCase{"QuotedCrLfKept", "\"one\r\ntwo\"\r\nc", {{"one\r\ntwo"}, {"c"}}},
                                           CsvCase{"BomSkipped", "\xEF\xBB\xBFKey,English", {{"Key", "English"}}},
                                           CsvCase{
                                               "Utf8PassesThrough", "Español,Française", {{"Español", "Française"}}},
                                           CsvCase{"QuoteInsideUnquotedFieldIsLiteral", "a\"b,c", {{"a\"b", "c"}}}),
                         [](const auto& caso) { return std::string(caso.param.name); });

TEST(CsvReaderDamage, UnclosedQuoteEndsFieldAtEndAndIsReported) {
    std::string problem;
    EXPECT_EQ(CsvReader::parse("a,\"open\nstill", &problem), (std::vector<CsvRow>{{"a", "open\nstill"}}));
    EXPECT_NE(problem.find("line 1"), std::string::npos) << problem;
}

TEST(CsvReaderDamage, TextAfterClosingQuoteIsKeptAndReported) {
    std::string problem;
    EXPECT_EQ(CsvReader::parse("\"ab\"cd,e", &problem), (std::vector<CsvRow>{{"abcd", "e"}}));
    EXPECT_FALSE(problem.empty());
}

}  // namespace
}  // namespace zv
