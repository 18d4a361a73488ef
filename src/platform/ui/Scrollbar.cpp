/*
 * Holds a clamped position and handle size and shows them by writing the handle's anchors along
 * the direction's axis. Presses and drags become a track position through SliderTrack and go
 * through setValue, so they notify just as code does.
 */
#include "platform/ui/Scrollbar.hpp"

#include <algorithm>
#include <cmath>
#include "platform/core/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/SliderTrack.hpp"

namespace zv {
namespace {
// NaN counts as 0.
float clamp01(float v) {
    // std::clamp would let NaN through, and a NaN value_ would differ from itself in setValue and
    // notify on each call.
    return std::isnan(v) ? 0 : std::clamp(v, 0.f, 1.f);
}
}  // namespace

void Scrollbar::setValueWithoutNotify(float v) {
    value_ = clamp01(v);
    updateVisuals();
}

void Scrollbar::setValue(float v) {
    const float before = value_;
    setValueWithoutNotify(v);
    if (value_ != before) onValueChanged.invoke(value_);
}

void Scrollbar::setSize(float s) {
    size_ = clamp01(s);
    updateVisuals();
}

void Scrollbar::onEnable() {
    Selectable::onEnable();
    updateVisuals();
}

void Scrollbar::onPointerDown(const PointerEventData& e) {
    Selectable::onPointerDown(e);
    moveTo(e);
}

void Scrollbar::onDrag(const PointerEventData& e) {
    moveTo(e);
}

void Scrollbar::moveTo(const PointerEventData& e) {
    if (!live()) return;
    RectTransform* track = handleRect ? handleRect->parentRect() : nullptr;
    if (!track) track = getComponent<RectTransform>();
    if (!track) return;
    if (const auto t = SliderTrack::position(*track, e.position, direction, size_)) setValue(*t);
}

void Scrollbar::updateVisuals() {
    RectTransform* h = handleRect.get();
    if (!h) return;
    const bool vertical = SliderTrack::vertical(direction);
    const float t = SliderTrack::reversed(direction) ? 1 - value_ : value_;
    // Value 0.5 with size 0.2 gives anchors 0.4 to 0.6; at value 1 the handle ends exactly at 1.
    const float lo = t * (1 - size_), hi = lo + size_;
    (vertical ? h->anchorMin.y : h->anchorMin.x) = lo;
    (vertical ? h->anchorMax.y : h->anchorMax.x) = hi;
}

}  // namespace zv
