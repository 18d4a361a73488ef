/*
 * Keeps the stored flag and the graphic's enabled state in step, and reapplies the flag on enable.
 */
#include "platform/ui/Toggle.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/Graphic.hpp"

namespace zv {

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn_ = on;
    showGraphic();
}

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    setIsOnWithoutNotify(on);
    // Flag and graphic are already updated, so a handler reads the new state.
    onValueChanged.invoke(on);
}

void Toggle::onPointerClick(const PointerEventData&) {
    if (live()) setIsOn(!isOn_);
}

void Toggle::onEnable() {
    Selectable::onEnable();
    showGraphic();
}

void Toggle::showGraphic() {
    if (Graphic* g = graphic.get()) g->setEnabled(isOn_);
}

}  // namespace zv
