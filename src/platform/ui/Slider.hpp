// A value between minValue and maxValue, set by code or by pressing and dragging along the slider.
// setValue clamps (and rounds with wholeNumbers); onValueChanged(value) runs synchronously, only
// when the stored value changes. fillRect (stretched from the start to the value) and handleRect
// (placed at the value) are children whose anchors the slider drives.
#pragma once
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiEvent.hpp"

namespace zv {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v);
    void setValueWithoutNotify(float v);
    // 0..1 between minValue and maxValue.
    float normalizedValue() const;
    void setNormalizedValue(float t);

    int pointerEvents() const override { return Selectable::pointerEvents() | BeginDrag | Drag; }
    void onPointerDown(const PointerEventData& e) override;
    void onDrag(const PointerEventData& e) override;
    void onEnable() override;

private:
    float clampValue(float v) const;
    void moveTo(const PointerEventData& e);
    void updateVisuals();
    float value_ = 0;
};

}  // namespace zv
