/*
 * Draws the review service's notice as a banner while the service reports it showing, and keeps no
 * timer of its own.
 */
#include "platform/services/ReviewNoticeOverlay.hpp"

#include <algorithm>

#include "platform/render/Screen.hpp"
#include "platform/services/Services.hpp"
#include "platform/ui/Gui.hpp"

namespace zv {

void ReviewNoticeOverlay::onGui() {
    ReviewService& review = Services::review();
    if (!review.noticeShowing()) return;

    // Laid out for the 540 x 960 picture and scaled with the screen's height.
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    const float unit = h / 960.f;
    // On a 540 x 960 screen this is x 32.4, y 800, 475.2 wide and 88 high, which leaves 72 free
    // below it.
    const Rect banner{w * 0.06f, h - 160 * unit, w * 0.88f, 88 * unit};
    Gui::fillRect(banner, {0.05f, 0.05f, 0.1f, 0.88f});

    GuiStyle style;
    style.fontSize = std::max(1, static_cast<int>(20 * unit + 0.5f));
    style.alignment = TextAnchor::MiddleCenter;
    style.wordWrap = true;
    const float pad = 16 * unit;
    Gui::label({banner.x + pad, banner.y, banner.width - 2 * pad, banner.height}, review.noticeText(), style);
}

}  // namespace zv
