/*
 * Checks text decoding and layout without a canvas or a screen. Tests change the shared settings_,
 * pass a string and a rectangle to layoutText() and look at the lines, glyphs and cursors it
 * returns. Cursors follow the characters of the source text, tags and line breaks included, while
 * glyphs stand for what is drawn, so the two counts differ. In these rectangles y grows upward and
 * text starts at the top, so later lines have lower y.
 */
#include <gtest/gtest.h>
#include <string>
#include "UiFixture.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/TextLayout.hpp"
#include "platform/ui/UiTypes.hpp"

namespace zv::test {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    TextLayoutTest() {
        registerUiTypes();
        settings_.font = Font::defaultFont();
        settings_.fontSize = 20;
    }
    // GoogleTest makes a new fixture for each test, so a test may change these settings without
    // affecting the others.
    TextSettings settings_;
};

TEST_F(TextLayoutTest, DecodesUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(decodeUtf8("Perché ❤"), U"Perché ❤");
    // 0xC3 opens a two-byte character whose second byte never comes; it becomes one replacement
    // character and the "a" before it is kept.
    EXPECT_EQ(decodeUtf8("a\xC3"), U"a\uFFFD");  // cut in the middle of a character
    // The literal is split because "b" is a hexadecimal digit and would otherwise be read as part
    // of the escape.
    EXPECT_EQ(decodeUtf8("\xFF"
                         "b"),
              U"\uFFFDb");
}

TEST_F(TextLayoutTest, HeartAndAccentsAreInTheFont) {
    // Stops the test here when there is no font, before the loop dereferences it.
    ASSERT_TRUE(settings_.font);
    for (char32_t cp : {U'❤', U'é', U'ñ', U'ü', U'ç', U'à', U'ß'})
        EXPECT_TRUE(settings_.font->glyph(cp, 20, false, false).provided) << static_cast<unsigned>(cp);
}

TEST_F(TextLayoutTest, CursorsCountEveryCharacterPlusTheEnd) {
    const Rect r{0, -100, 1000, 100};
    TextLayout l = layoutText("ab\ncd", settings_, r);
    // Five characters, the line break among them, plus the position after the last. The break is
    // index 2, so the second line starts at character 3.
    ASSERT_EQ(l.cursors.size(), 6u);
    ASSERT_EQ(l.lines.size(), 2u);
    EXPECT_EQ(l.lines[1].startChar, 3);
    EXPECT_FLOAT_EQ(l.cursors[3].x, 0);  // "c" starts the second line
    EXPECT_FLOAT_EQ(l.cursors[3].y, l.cursors[0].y - l.lines[0].height);
    EXPECT_GT(l.cursors[1].x, l.cursors[0].x);
}

TEST_F(TextLayoutTest, TagsTakeNoRoomAndColourTheirText) {
    const Rect r{0, -100, 1000, 100};
    TextLayout plain = layoutText("ab", settings_, r);
    TextLayout tagged = layoutText("<color=#ff0000>a</color>b", settings_, r);
    // The opening tag has 15 characters and the closing one 8; with "a", "b" and the end that
    // makes 26. Characters inside tags keep a cursor, so positions in the source string stay valid
    // indices, but they add no width.
    ASSERT_EQ(tagged.cursors.size(), 26u);
    EXPECT_FLOAT_EQ(tagged.cursors.back().x, plain.cursors.back().x);
    ASSERT_EQ(tagged.glyphs.size(), 2u);
    EXPECT_TRUE(tagged.glyphs[0].tagColor);
    EXPECT_FLOAT_EQ(tagged.glyphs[0].color.r, 1);
    EXPECT_FLOAT_EQ(tagged.glyphs[0].color.g, 0);
    EXPECT_FALSE(tagged.glyphs[1].tagColor);
    // An unknown or unclosed tag is shown as written.
    EXPECT_EQ(layoutText("<size=3>x", settings_, r).glyphs.size(), 9u);
}

TEST_F(TextLayoutTest, NamedColoursColourTheirTextLikeTheirHexForm) {
    const Rect r{0, -100, 1000, 100};
    struct Case {
        const char* tag;
        float red, green, blue;
    } cases[] = {
        {"white", 1, 1, 1},
        {"red", 1, 0, 0},
        {"yellow", 1, 1, 0},
        {"orange", 1, 165 / 255.f, 0},
        {"black", 0, 0, 0},
        {"lightblue", 173 / 255.f, 216 / 255.f, 230 / 255.f},
        {"darkblue", 0, 0, 160 / 255.f},
    };
    for (const Case& c : cases) {
        // The "x" after the closing tag shows that the colour stops there; without it a colour
        // that ran on to the end would go unnoticed.
        TextLayout l = layoutText(std::string("<color=") + c.tag + ">9</color>x", settings_, r);
        ASSERT_EQ(l.glyphs.size(), 2u) << c.tag;  // the tags take no glyphs
        EXPECT_TRUE(l.glyphs[0].tagColor) << c.tag;
        EXPECT_NEAR(l.glyphs[0].color.r, c.red, 1e-4f) << c.tag;
        EXPECT_NEAR(l.glyphs[0].color.g, c.green, 1e-4f) << c.tag;
        EXPECT_NEAR(l.glyphs[0].color.b, c.blue, 1e-4f) << c.tag;
        EXPECT_NEAR(l.glyphs[0].color.a, 1, 1e-4f) << c.tag;
        EXPECT_FALSE(l.glyphs[1].tagColor) << c.tag;
    }
    // A name the text does not know, a name run on into other letters or an unclosed tag is shown as written.
    for (const char* text : {"<color=pink>9</color>", "<color=redd>9</color>", "<color=red"}) {
        TextLayout l = layoutText(text, settings_, r);
        // Had the tag been accepted, the first two strings would leave a single "9" to draw. More
        // than two glyphs means the tag's own characters are drawn, and the first of them, "<",
        // has no tag colour.
        EXPECT_GT(l.glyphs.size(), 2u) << text;
        EXPECT_FALSE(l.glyphs[0].tagColor) << text;
    }
    // Named and hex tags nest: the inner one holds until it closes.
    TextLayout nested = layoutText("<color=red>a<color=#00ff00>b</color>c</color>", settings_, r);
    ASSERT_EQ(nested.glyphs.size(), 3u);
    EXPECT_FLOAT_EQ(nested.glyphs[1].color.g, 1);
    // Closing the inner tag must bring back the red around it, not the default colour, so open
    // colours have to be remembered as a stack.
    EXPECT_FLOAT_EQ(nested.glyphs[2].color.r, 1);
    EXPECT_FLOAT_EQ(nested.glyphs[2].color.g, 0);
}

TEST_F(TextLayoutTest, LongTextWrapsAtSpacesAndTruncates) {
    settings_.fontSize = 20;
    const float lineH = settings_.font->lineHeight(20);
    // The height holds two and a half lines. A line that fits only in part is dropped, so two
    // remain, and fits tells the caller that text is missing.
    const Rect narrow{0, -lineH * 2.5f, 120, lineH * 2.5f};
    TextLayout l = layoutText("uno due tre quattro cinque sei", settings_, narrow);
    EXPECT_EQ(l.lines.size(), 2u);  // more lines are needed, two fit
    EXPECT_FALSE(l.fits);
    EXPECT_LE(l.size.x, 120.01f);
    // Lets lines run past the bottom of the rectangle; the width still wraps them, so the count
    // goes above two.
    settings_.verticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_GT(layoutText("uno due tre quattro cinque sei", settings_, narrow).lines.size(), 2u);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheLine) {
    const Rect r{-200, -50, 400, 100};
    struct Case {
        TextAnchor anchor;
        float expectedLeft;  // relative to the rectangle's left, as a fraction of the spare width
    } cases[] = {{TextAnchor::UpperLeft, 0}, {TextAnchor::MiddleCenter, 0.5f}, {TextAnchor::LowerRight, 1}};
    for (const Case& c : cases) {
        settings_.alignment = c.anchor;
        TextLayout l = layoutText("Ciao", settings_, r);
        // Expected positions come from the measured width, so the test holds for any font: the
        // centred line starts half the spare width in, the right-aligned one the whole of it.
        const float spare = r.width - l.size.x;
        EXPECT_NEAR(l.cursors[0].x, r.x + spare * c.expectedLeft, 0.01f) << static_cast<int>(c.anchor);
    }
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    settings_.bestFit = true;
    settings_.minSize = 8;
    settings_.maxSize = 80;
    struct Case {
        const char* text;
        Rect rect;
    } cases[] = {
        {"Livello completato!", {0, -60, 300, 60}},
        {"Una frase lunga che deve andare a capo più volte", {0, -200, 260, 200}},
        {"❤❤❤", {0, -500, 500, 500}},  // room for the largest size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextLayout l = layoutText(c.text, settings_, c.rect);
        EXPECT_TRUE(l.fits);
        // Laying the text out again at a fixed size checks the choice from outside: the chosen
        // size must fit and the next one up must not. bestFit has to be off, or the fixed size
        // would be searched for again.
        TextSettings fixed = settings_;
        fixed.bestFit = false;
        fixed.fontSize = l.fontSize;
        EXPECT_TRUE(layoutText(c.text, fixed, c.rect).fits);
        // At the maximum there is no larger size to try, and one more might well fit, so the
        // second check is skipped.
        if (l.fontSize < settings_.maxSize) {
            fixed.fontSize = l.fontSize + 1;
            EXPECT_FALSE(layoutText(c.text, fixed, c.rect).fits);
        }
    }
    EXPECT_EQ(layoutText("❤❤❤", settings_, cases[2].rect).fontSize, 80);
    // Nothing fits: the minimum size.
    EXPECT_EQ(layoutText("troppo testo qui", settings_, {0, -2, 5, 2}).fontSize, 8);
}

TEST_F(TextLayoutTest, LineSpacingSpreadsLines) {
    const Rect r{0, -500, 500, 500};
    TextLayout single = layoutText("a\nb", settings_, r);
    settings_.lineSpacing = 1.5f;
    TextLayout spaced = layoutText("a\nb", settings_, r);
    EXPECT_NEAR(spaced.lines[1].height, single.lines[1].height * 1.5f, 1e-3);
    // Cursor 2 is the "b" that starts the second line. Both differences are negative, since lines
    // go down, and the factor of 1.5 applies to the whole step between lines.
    EXPECT_NEAR(spaced.cursors[2].y - spaced.cursors[0].y, (single.cursors[2].y - single.cursors[0].y) * 1.5f, 1e-3);
}

TEST_F(TextLayoutTest, MissingFontLaysOutNothingWithoutCrashing) {
    settings_.font = nullptr;
    TextLayout l = layoutText("abc", settings_, {0, 0, 10, 10});
    // Three characters and the end still get their cursors without a font, so code that looks up a
    // cursor by character index stays in range.
    EXPECT_EQ(l.cursors.size(), 4u);
    EXPECT_TRUE(l.glyphs.empty());
}

}  // namespace
}  // namespace zv::test
