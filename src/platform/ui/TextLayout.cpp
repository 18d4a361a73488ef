/*
 * Turns UTF-8 text into placed glyphs and cursor positions in stages: decode to code points, parse
 * tags into styled items, break the items into lines at one font size, then align the lines in the
 * rectangle. Best fit repeats the line breaking at smaller sizes. Each stage keeps one item per
 * code point, tags included, so an index into the decoded text is also an index into items,
 * advances and cursors.
 */
#include "platform/ui/TextLayout.hpp"

#include <algorithm>
#include <cmath>
#include "platform/ui/Font.hpp"

namespace zv {
namespace {

// One code point with its resolved style. Characters of a recognised tag stay as items with tag
// set: they take no width and draw nothing but keep the indices aligned.
struct Item {
    char32_t cp = 0;
    bool tag = false;
    bool bold = false, italic = false;
    bool tagColor = false;
    Color color;
};

// The range includes the newline or the spaces that end the line, so consecutive lines cover all
// items without gaps.
struct Line {
    int first = 0, end = 0;  // item range [first, end)
    float width = 0;         // without trailing spaces
};

// Reads count / 2 pairs of hex digits; the caller checks that they lie inside s. Six digits leave
// alpha at 255: "ff8000" gives 255, 128, 0, 255. On a bad digit out is untouched.
bool hexColor(const std::u32string& s, std::size_t from, std::size_t count, Color& out) {
    int v[4] = {255, 255, 255, 255};
    for (std::size_t i = 0; i < count / 2; ++i) {
        int n = 0;
        for (std::size_t k = 0; k < 2; ++k) {
            char32_t c = s[from + i * 2 + k];
            int d = (c >= '0' && c <= '9')   ? int(c - '0')
                    : (c >= 'a' && c <= 'f') ? int(c - 'a' + 10)
                    : (c >= 'A' && c <= 'F') ? int(c - 'A' + 10)
                                             : -1;
            if (d < 0) return false;
            n = n * 16 + d;
        }
        v[i] = n;
    }
    out = Color::rgba8(v[0], v[1], v[2], v[3]);
    return true;
}

bool startsWith(const std::u32string& s, std::size_t at, std::u32string_view what) {
    // compare shortens the range at the end of s, so a cut-off tag is unequal rather than read out
    // of bounds.
    return s.compare(at, what.size(), what) == 0;
}

// The colour names rich text knows, lower case as they are written in the tag.
struct NamedColor {
    std::u32string_view name;
    int r, g, b;
};
constexpr NamedColor kNamedColors[] = {
    {U"aqua", 0, 255, 255},    {U"black", 0, 0, 0},           {U"blue", 0, 0, 255},       {U"brown", 165, 42, 42},
    {U"cyan", 0, 255, 255},    {U"darkblue", 0, 0, 160},      {U"fuchsia", 255, 0, 255},  {U"green", 0, 128, 0},
    {U"grey", 128, 128, 128},  {U"lightblue", 173, 216, 230}, {U"lime", 0, 255, 0},       {U"magenta", 255, 0, 255},
    {U"maroon", 128, 0, 0},    {U"navy", 0, 0, 128},          {U"olive", 128, 128, 0},    {U"orange", 255, 165, 0},
    {U"purple", 128, 0, 128},  {U"red", 255, 0, 0},           {U"silver", 192, 192, 192}, {U"teal", 0, 128, 128},
    {U"white", 255, 255, 255}, {U"yellow", 255, 255, 0},
};

// Length of a named colour tag ("<color=red>") starting at `at`, 0 when there is none there.
std::size_t namedColorTag(const std::u32string& s, std::size_t at, Color& out) {
    constexpr std::u32string_view open = U"<color=";
    for (const NamedColor& c : kNamedColors) {
        const std::size_t close = at + open.size() + c.name.size();
        // Requiring '>' right after the name rejects longer words that merely begin with a known
        // colour.
        if (close < s.size() && s[close] == U'>' && s.compare(at + open.size(), c.name.size(), c.name) == 0) {
            out = Color::rgba8(c.r, c.g, c.b, 255);
            return close + 1 - at;
        }
    }
    return 0;
}

// Items for every code point, with the styles the tags give them.
std::vector<Item> parse(const std::u32string& s, const TextSettings& st) {
    std::vector<Item> items;
    items.reserve(s.size());
    int bold = 0, italic = 0;
    // The bottom entry is a base that closing tags cannot pop, so back() is valid and a size above
    // 1 means a colour tag is open.
    std::vector<Color> colors{Color::white()};
    auto push = [&](char32_t cp, bool tag) {
        // Counting the open tags lets them nest: in "<b><b>x</b>y" the y is still bold.
        items.push_back({cp, tag, st.bold || bold > 0, st.italic || italic > 0, colors.size() > 1, colors.back()});
    };
    for (std::size_t i = 0; i < s.size();) {
        std::size_t len = 0;
        if (st.richText && s[i] == U'<') {
            if (startsWith(s, i, U"<b>"))
                ++bold, len = 3;
            else if (startsWith(s, i, U"</b>") && bold > 0)
                --bold, len = 4;
            else if (startsWith(s, i, U"<i>"))
                ++italic, len = 3;
            else if (startsWith(s, i, U"</i>") && italic > 0)
                --italic, len = 4;
            else if (startsWith(s, i, U"</color>") && colors.size() > 1)
                colors.pop_back(), len = 8;
            else if (startsWith(s, i, U"<color=#")) {
                for (std::size_t digits : {6u, 8u}) {
                    Color c;
                    // "<color=#" is 8 characters, so the '>' must stand at i + 8 + digits;
                    // "<color=#ff0000>" gives len 15.
                    if (i + 8 + digits < s.size() && s[i + 8 + digits] == U'>' && hexColor(s, i + 8, digits, c)) {
                        colors.push_back(c);
                        len = 9 + digits;
                        break;
                    }
                }
            } else if (startsWith(s, i, U"<color=")) {
                Color c;
                if ((len = namedColorTag(s, i, c)) > 0) colors.push_back(c);
            }
        }
        // An unknown tag, or a closing tag with nothing open, has len 0 and is shown as ordinary
        // text, starting with its '<'.
        if (len == 0) {
            push(s[i], false);
            ++i;
            continue;
        }
        for (std::size_t k = 0; k < len; ++k) push(s[i + k], true);
        i += len;
    }
    return items;
}

// The outcome of breaking the text at one font size. An item's advance includes the kerning
// towards the glyph before it, and is 0 for tags and newlines.
struct Pass {
    int size = 0;
    std::vector<float> advance;  // per item
    std::vector<Line> lines;
    float lineHeight = 0;
    float width = 0;
};

Pass breakLines(const std::vector<Item>& items, const TextSettings& st, int size, float maxWidth) {
    Pass p;
    p.size = size;
    Font& font = *st.font;
    p.lineHeight = font.lineHeight(size, st.bold) * st.lineSpacing;
    p.advance.resize(items.size(), 0);
    char32_t prev = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        // A tag leaves prev alone, so two letters with a tag between them are still kerned.
        if (it.tag || it.cp == U'\n') continue;
        float k = prev ? font.kerning(prev, it.cp, size, it.bold) : 0;
        p.advance[i] = font.glyph(it.cp, size, it.bold, it.italic).advance + k;
        prev = it.cp;
    }
    const bool wrap = st.horizontalOverflow == HorizontalWrapMode::Wrap && maxWidth > 0;
    // Width of [a, b) up to its last visible character; spaces inside count, trailing ones do not,
    // so they cannot push centred or right-aligned text aside.
    auto measure = [&](int a, int b) {
        float w = 0, trimmed = 0;
        for (int i = a; i < b; ++i) {
            w += p.advance[i];
            if (!items[i].tag && items[i].cp != U' ') trimmed = w;
        }
        return trimmed;
    };
    int start = 0, lastBreak = -1;
    float pen = 0;
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < n; ++i) {
        const Item& it = items[i];
        if (!it.tag && it.cp == U'\n') {
            p.lines.push_back({start, i + 1, measure(start, i)});
            start = i + 1, lastBreak = -1, pen = 0;
            continue;
        }
        if (!it.tag && it.cp == U' ') {
            // A space does not start a new line itself; it may hang past the edge and marks where
            // the next word can be split off.
            lastBreak = i;
            pen += p.advance[i];
            continue;
        }
        // With width 50 and advances of 10, "aaa bbb" overflows at its second b: the cut falls
        // after the space, the first line measures 30, and the b already passed is carried over.
        // Requiring i > start gives a line at least one item, so a glyph wider than the rectangle
        // cannot stall the loop.
        if (wrap && pen + p.advance[i] > maxWidth + 0.01f && i > start) {
            int cut = lastBreak >= start ? lastBreak + 1 : i;  // after the space, or inside a long word
            p.lines.push_back({start, cut, measure(start, cut)});
            start = cut, lastBreak = -1;
            pen = 0;
            for (int k = start; k < i; ++k) pen += p.advance[k];
        }
        pen += p.advance[i];
    }
    // Added even when empty, so empty text has one line and text ending in a newline gets a blank
    // last line.
    p.lines.push_back({start, n, measure(start, n)});
    for (const Line& l : p.lines) p.width = std::max(p.width, l.width);
    return p;
}

bool fits(const Pass& p, const TextSettings& st, const Rect& rect) {
    if (p.lineHeight * static_cast<float>(p.lines.size()) > rect.height + 0.01f) return false;
    // Wrapped text is judged by height alone; the small tolerance absorbs float rounding.
    return st.horizontalOverflow == HorizontalWrapMode::Wrap || p.width <= rect.width + 0.01f;
}

}  // namespace

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        // The lead byte's high bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot start a sequence.
        const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < n;
        // The mask keeps the lead byte's payload. E2 82 AC starts with 2, then becomes 130 and
        // finally 8364, which is U+20AC.
        char32_t cp = ok ? (extra == 0 ? c : (c & (0x3F >> extra))) : 0;
        for (int k = 1; ok && k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Skips just one byte after an error, so a valid character right behind a broken
            // sequence is still decoded.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

TextLayout layoutText(const std::string& text, const TextSettings& st, const Rect& rect) {
    TextLayout out;
    const std::u32string cps = decodeUtf8(text);
    if (!st.font) {
        // Without a font there are no lines or glyphs, but cursors keeps its characters + 1
        // entries, at the top-left corner.
        out.cursors.assign(cps.size() + 1, Vec2{rect.x, rect.yMax()});
        return out;
    }
    const std::vector<Item> items = parse(cps, st);
    Pass pass;
    if (st.bestFit) {
        // Keeps lo at 1 or more and hi no lower than lo, so the loop below makes at least one pass
        // even with swapped limits.
        const int lo = std::max(1, std::min(st.minSize, st.maxSize)), hi = std::max(lo, st.maxSize);
        for (int s = hi; s >= lo; --s) {
            pass = breakLines(items, st, s, rect.width);
            // Goes from large to small and stops at the first size that fits; the smallest is kept
            // even if it does not, and out.fits then reports that.
            if (s == lo || fits(pass, st, rect)) break;
        }
    } else {
        pass = breakLines(items, st, std::max(1, st.fontSize), rect.width);
    }
    out.fontSize = pass.size;
    out.fits = fits(pass, st, rect);

    std::size_t shown = pass.lines.size();
    if (st.verticalOverflow == VerticalWrapMode::Truncate)
        shown = std::min(
            shown, static_cast<std::size_t>(std::floor((rect.height + 0.01f) / std::max(pass.lineHeight, 1e-4f))));
    const float blockH = pass.lineHeight * static_cast<float>(shown);
    const int a = static_cast<int>(st.alignment);
    // Relies on TextAnchor counting row by row from the upper left: 5 gives column 2 and row 1,
    // the right edge at middle height.
    const int column = a % 3, row = a / 3;
    float top = row == 0 ? rect.yMax() : row == 1 ? rect.center().y + blockH / 2 : rect.y + blockH;

    out.cursors.assign(items.size() + 1, Vec2{rect.x, top});
    Font& font = *st.font;
    Vec2 end{rect.x, top};
    for (std::size_t li = 0; li < shown; ++li) {
        const Line& line = pass.lines[li];
        float x = column == 0 ? rect.x : column == 1 ? rect.center().x - line.width / 2 : rect.xMax() - line.width;
        const float lineTop = top - pass.lineHeight * static_cast<float>(li);
        out.lines.push_back({line.first, pass.lineHeight, lineTop});
        float pen = x;
        for (int i = line.first; i < line.end; ++i) {
            out.cursors[i] = {pen, lineTop};
            const Item& it = items[i];
            if (!it.tag && it.cp != U'\n' && it.cp != U' ') {
                // Subtracting the font's own advance recovers the kerning added in breakLines,
                // which shifts the glyph itself; the first item of a line is not shifted.
                float k = (i > line.first && pass.advance[i] > 0)
                              ? pass.advance[i] - font.glyph(it.cp, pass.size, it.bold, it.italic).advance
                              : 0;
                out.glyphs.push_back(
                    {it.cp, {pen + k, lineTop}, pass.advance[i], it.bold, it.italic, it.tagColor, it.color});
            }
            if (it.cp != U'\n' || it.tag) pen += pass.advance[i];
        }
        end = {pen, lineTop};
        out.size.x = std::max(out.size.x, line.width);
    }
    // Fills the entry after the last character and those of lines cut off by truncation, so a
    // cursor in hidden text rests at the end of the last shown line, or at the starting corner
    // when no line is shown.
    for (std::size_t i = shown ? static_cast<std::size_t>(pass.lines[shown - 1].end) : 0; i <= items.size(); ++i)
        out.cursors[i] = end;
    out.size.y = blockH;
    return out;
}

}  // namespace zv
