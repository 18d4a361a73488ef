// Base of the controls (Button, Toggle, Slider, Scrollbar, Dropdown): the interactable switch and
// the colour tint of the target graphic (by default the Graphic on the same object) for the
// normal, highlighted (pointer over), pressed and disabled states. Tints change at once.
// A control that is not interactable still catches the pointer (nothing under it gets the touch)
// but does not react.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/PointerHandler.hpp"

namespace zv {

class Graphic;

class Selectable : public Component, public PointerHandler {
public:
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    bool isPressed() const { return pressed_; }
    bool isHighlighted() const { return hovered_; }
    Graphic* tintTarget() const;

    int pointerEvents() const override { return Enter | Exit | Down | Up; }
    void onPointerEnter(const PointerEventData&) override;
    void onPointerExit(const PointerEventData&) override;
    void onPointerDown(const PointerEventData&) override;
    void onPointerUp(const PointerEventData&) override;
    void onEnable() override;
    void onDisable() override;

protected:
    // Whether the control reacts now: interactable and running.
    bool live() const { return interactable_ && isActiveAndEnabled(); }
    void applyTint();

private:
    bool interactable_ = true;
    bool hovered_ = false, pressed_ = false;
};

}  // namespace zv
