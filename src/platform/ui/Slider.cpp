/*
 * Keeps a value in a range and maps it to a fraction that drives the fill and handle anchors.
 * Pointer input runs the other way, from track fraction to value, and ends in setValue, where the
 * change check and the notification sit.
 */
#include "platform/ui/Slider.hpp"

#include <algorithm>
#include <cmath>
#include "platform/core/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/SliderTrack.hpp"

namespace zv {

float Slider::clampValue(float v) const {
    if (std::isnan(v)) v = minValue;
    // maxValue may be below minValue, and std::clamp needs its limits in order.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clampValue(v);
    updateVisuals();
}

void Slider::setValue(float v) {
    const float next = clampValue(v);
    // Compares the clamped value, so pushing past an end already reached notifies nobody.
    if (next == value_) return;
    setValueWithoutNotify(next);
    onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // This works for a falling range too: from 10 to 0, value 2.5 gives -7.5 / -10 = 0.75.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::setNormalizedValue(float t) {
    setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.f, 1.f));
}

void Slider::onEnable() {
    Selectable::onEnable();
    // The limits are public fields that can change without touching value_, so it is fitted to
    // them again here, without a notification.
    setValueWithoutNotify(value_);
}

void Slider::onPointerDown(const PointerEventData& e) {
    Selectable::onPointerDown(e);
    moveTo(e);
}

void Slider::onDrag(const PointerEventData& e) {
    moveTo(e);
}

void Slider::moveTo(const PointerEventData& e) {
    if (!live()) return;
    // The track is the handle's parent, else the fill's, else the slider itself.
    RectTransform* track = handleRect ? handleRect->parentRect() : fillRect ? fillRect->parentRect() : nullptr;
    if (!track) track = getComponent<RectTransform>();
    if (!track) return;
    if (const auto t = SliderTrack::position(*track, e.position, direction)) setNormalizedValue(*t);
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    const bool vertical = SliderTrack::vertical(direction);
    const bool reverse = SliderTrack::reversed(direction);
    // Writes one axis and leaves the other anchor component alone. Reversed at t 0.25, the fill
    // spans 0.75 to 1 and the handle sits at 0.75.
    auto set = [vertical](Vec2& v, float x) { (vertical ? v.y : v.x) = x; };
    if (RectTransform* f = fillRect.get()) {
        set(f->anchorMin, reverse ? 1 - t : 0);
        set(f->anchorMax, reverse ? 1 : t);
    }
    if (RectTransform* h = handleRect.get()) {
        set(h->anchorMin, reverse ? 1 - t : t);
        set(h->anchorMax, reverse ? 1 - t : t);
    }
}

}  // namespace zv
