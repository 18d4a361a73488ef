// A UI label: UTF-8 text laid out in the RectTransform (see TextLayout for tags, wrapping, best fit
// and truncation) and drawn with its font's glyphs, rasterised at the size it shows on screen.
// Sizes and layout read-back are in canvas units. A text without a font uses "Fonts/DejaVuSans".
#pragma once
#include <memory>
#include <string>
#include "platform/ui/Graphic.hpp"
#include "platform/ui/TextLayout.hpp"

namespace zv {

class Font;

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Text : public Graphic {
public:
    std::string text;
    std::shared_ptr<Font> font;
    int fontSize = 14;
    float lineSpacing = 1;
    FontStyle fontStyle = FontStyle::Normal;
    bool supportRichText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    // The layout for the current text, settings and rectangle (recomputed only when one changed):
    // cursors (characters + 1 entries, top-left of each character relative to the pivot), lines
    // with their heights, and the size best fit chose.
    const TextLayout& layout();
    int lineCount() { return static_cast<int>(layout().lines.size()); }
    // The text's size with no wrapping, at fontSize (canvas units).
    Vec2 preferredSize();

protected:
    void fill(UiMesh& out) override;

private:
    TextSettings settings();
    TextLayout cached_;
    std::string cachedText_;
    TextSettings cachedSettings_;
    Rect cachedRect_{};
    bool cacheValid_ = false;
};

}  // namespace zv
