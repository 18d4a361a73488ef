#include "platform/ui/Scrollbar.hpp"

#include "platform/core/GameObject.hpp"
#include <algorithm>
#include <cmath>
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiSystem.hpp"

namespace zv {

void Scrollbar::setValueWithoutNotify(float v) {
    value_ = std::isnan(v) ? 0 : std::clamp(v, 0.f, 1.f);
    updateVisuals();
}

void Scrollbar::setValue(float v) {
    const float before = value_;
    setValueWithoutNotify(v);
    if (value_ != before) onValueChanged.invoke(value_);
}

void Scrollbar::setSize(float s) {
    size_ = std::isnan(s) ? 0 : std::clamp(s, 0.f, 1.f);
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

void Scrollbar::onDrag(const PointerEventData& e) { moveTo(e); }

void Scrollbar::moveTo(const PointerEventData& e) {
    if (!live()) return;
    RectTransform* track = handleRect ? handleRect->parentRect() : nullptr;
    if (!track) track = getComponent<RectTransform>();
    if (!track) return;
    auto local = UiSystem::screenToLocal(*track, e.position);
    if (!local) return;
    const Rect r = track->rect();
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const float length = (vertical ? r.height : r.width) * (1 - size_);
    const float start = (vertical ? r.y : r.x) + (vertical ? r.height : r.width) * size_ / 2;
    float t = length > 0 ? ((vertical ? local->y : local->x) - start) / length : 0;
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
    setValue(t);
}

void Scrollbar::updateVisuals() {
    RectTransform* h = handleRect.get();
    if (!h) return;
    const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    const bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const float t = reverse ? 1 - value_ : value_;
    const float lo = t * (1 - size_), hi = lo + size_;
    (vertical ? h->anchorMin.y : h->anchorMin.x) = lo;
    (vertical ? h->anchorMax.y : h->anchorMax.x) = hi;
}

}  // namespace zv
