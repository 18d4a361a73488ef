// Lays a text out in a rectangle: rich-text tags, "\n" breaks, word wrapping, alignment, line
// spacing, best fit and vertical truncation. Units are the rectangle's (canvas units); y grows up.
//
// Rich text: <b>..</b>, <i>..</i> and <color=#rrggbb>..</color> (or #rrggbbaa), nestable; a tag that
// is not one of these, or is not closed properly, shows as plain text. Characters are the Unicode
// code points of the source string, tags included: a tag's characters take no room and sit at the
// cursor where the tag stands.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "platform/core/Math.hpp"

namespace zv {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    std::shared_ptr<Font> font;
    int fontSize = 14;
    float lineSpacing = 1;
    bool bold = false, italic = false;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool bestFit = false;
    int minSize = 10, maxSize = 40;
    bool operator==(const TextSettings&) const = default;
};

struct LaidGlyph {
    char32_t cp = 0;
    Vec2 topLeft;  // of the glyph's cell (line top), rect units relative to the pivot
    float advance = 0;
    bool bold = false, italic = false;
    bool tagColor = false;  // a <color> tag gives `color`; otherwise the text's own colour applies
    Color color;
};

struct LineInfo {
    int startChar = 0;  // index into the characters
    float height = 0;   // line height, rect units
    float topY = 0;     // relative to the pivot
};

struct TextLayout {
    int fontSize = 0;               // the size used (best fit's pick)
    std::vector<Vec2> cursors;      // characters + 1 entries: top-left of each character, then the end
    std::vector<LineInfo> lines;    // the lines shown (truncated lines are not counted)
    std::vector<LaidGlyph> glyphs;  // what is drawn
    Vec2 size;                      // width of the widest line, height of the lines shown
    bool fits = true;               // every line fitted the rectangle
};

// Code points of a UTF-8 string; invalid bytes become U+FFFD.
std::u32string decodeUtf8(const std::string& text);

// `rect` is the rectangle relative to the pivot (x, y the lower-left corner).
TextLayout layoutText(const std::string& text, const TextSettings& settings, const Rect& rect);

}  // namespace zv
