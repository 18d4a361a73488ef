// A scroll position 0..1 with a handle `size` (0..1 of the track) that can be dragged. setValue
// clamps; onValueChanged(value) runs synchronously, only on a change. handleRect is the handle
// child whose anchors the scrollbar drives.
#pragma once
#include "platform/ui/Selectable.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/UiEvent.hpp"

namespace zv {

class Scrollbar : public Selectable {
public:
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    float size() const { return size_; }
    void setSize(float s);

    int pointerEvents() const override { return Selectable::pointerEvents() | BeginDrag | Drag; }
    void onPointerDown(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onEnable() override;

private:
    void moveTo(const PointerEventData& e);
    void updateVisuals();
    float value_ = 0;
    float size_ = 0.2f;
};

}  // namespace zv
