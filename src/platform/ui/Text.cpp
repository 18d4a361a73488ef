/*
 * Gathers the public fields into TextSettings, has layoutText place the glyphs and caches the
 * outcome, then turns each placed glyph into a textured quad. Layout works in canvas units; only
 * fill() deals in pixels.
 */
#include "platform/ui/Text.hpp"

#include <cmath>
#include "platform/core/GameObject.hpp"
#include "platform/ui/Font.hpp"
#include "platform/ui/RectTransform.hpp"

namespace zv {

TextSettings Text::settings() {
    // The default is stored in the field, so fill() can use font once layout() has run.
    if (!font) font = Font::defaultFont();
    TextSettings s;
    s.font = font;
    s.fontSize = fontSize;
    s.lineSpacing = lineSpacing;
    s.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    s.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    s.richText = supportRichText;
    s.alignment = alignment;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.bestFit = resizeTextForBestFit;
    s.minSize = resizeTextMinSize;
    s.maxSize = resizeTextMaxSize;
    return s;
}

const TextLayout& Text::layout() {
    const TextSettings s = settings();
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    // The fields are public and have no setters to mark a change, so the inputs are compared by
    // value on each call.
    if (!cacheValid_ || s != cachedSettings_ || r != cachedRect_ || text != cachedText_) {
        cached_ = layoutText(text, s, r);
        cachedSettings_ = s;
        cachedRect_ = r;
        cachedText_ = text;
        cacheValid_ = true;
    }
    return cached_;
}

Vec2 Text::preferredSize() {
    TextSettings s = settings();
    s.bestFit = false;
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    // Bypasses the cache, which belongs to the real rectangle.
    return layoutText(text, s, Rect{0, -1e6f, 1e6f, 1e6f}).size;
}

void Text::fill(UiMesh& out) {
    const TextLayout& l = layout();
    if (!font || l.fontSize <= 0) return;
    // Size 14 at pixelScale 1.5 rasterises at 21 pixels; each pixel is then 14 / 21 units, so a
    // picture 12 pixels wide covers 8 units.
    const int raster = std::max(1, static_cast<int>(std::lround(static_cast<float>(l.fontSize) * out.pixelScale)));
    const float unitsPerPixel = static_cast<float>(l.fontSize) / static_cast<float>(raster);
    for (const LaidGlyph& g : l.glyphs) {
        const GlyphPicture& pic = font->picture(g.cp, raster, g.bold, g.italic);
        if (!pic.texture) continue;
        const float w = static_cast<float>(pic.width) * unitsPerPixel,
                    h = static_cast<float>(pic.height) * unitsPerPixel;
        // A colour tag replaces the label's red, green and blue, but the label's alpha still fades
        // it.
        Color c = g.tagColor ? Color{g.color.r, g.color.g, g.color.b, g.color.a * color.a} : color;
        out.addRect({g.topLeft.x, g.topLeft.y - h, w, h}, c, pic.texture);
    }
}

}  // namespace zv
