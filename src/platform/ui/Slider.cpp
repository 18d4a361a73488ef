#include "platform/ui/Slider.hpp"

#include "platform/core/GameObject.hpp"
#include <algorithm>
#include <cmath>
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiSystem.hpp"

namespace zv {

float Slider::clampValue(float v) const {
    if (std::isnan(v)) v = minValue;
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clampValue(v);
    updateVisuals();
}

void Slider::setValue(float v) {
    const float next = clampValue(v);
    if (next == value_) return;
    setValueWithoutNotify(next);
    onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * std::clamp(t, 0.f, 1.f)); }

void Slider::onEnable() {
    Selectable::onEnable();
    setValueWithoutNotify(value_);
}

void Slider::onPointerDown(const PointerEventData& e) {
    Selectable::onPointerDown(e);
    moveTo(e);
}

void Slider::onDrag(const PointerEventData& e) { moveTo(e); }

void Slider::moveTo(const PointerEventData& e) {
    if (!live()) return;
    // The track is the handle's parent, else the fill's, else the slider itself.
    RectTransform* track = handleRect ? handleRect->parentRect() : fillRect ? fillRect->parentRect() : nullptr;
    if (!track) track = getComponent<RectTransform>();
    if (!track) return;
    auto local = UiSystem::screenToLocal(*track, e.position);
    if (!local) return;
    const Rect r = track->rect();
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    float t = vertical ? (r.height > 0 ? (local->y - r.y) / r.height : 0) : (r.width > 0 ? (local->x - r.x) / r.width : 0);
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
    setNormalizedValue(t);
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    auto set = [axis](Vec2& v, float x) { (axis ? v.y : v.x) = x; };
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
