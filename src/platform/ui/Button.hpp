// A pressable control. onClick runs when a press and its release both land on the button while it
// is interactable, or when press() is called (which ignores the pointer but not interactable).
#pragma once
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiEvent.hpp"

namespace zv {

class Button : public Selectable {
public:
    UiEvent<> onClick;

    void press();
    int pointerEvents() const override { return Selectable::pointerEvents() | Click; }
    void onPointerClick(const PointerEventData&) override { press(); }
};

}  // namespace zv
