// An on/off control. A click flips isOn; onValueChanged(isOn) runs synchronously inside setIsOn,
// only when the value really changes (bound handlers first, then code listeners). The optional
// `graphic` (a checkmark) is shown while on.
#pragma once
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiEvent.hpp"

namespace zv {

class Toggle : public Selectable {
public:
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    int pointerEvents() const override { return Selectable::pointerEvents() | Click; }
    void onPointerClick(const PointerEventData&) override;
    void onEnable() override;

private:
    void showGraphic();
    bool isOn_ = true;
};

}  // namespace zv
