/*
 * Keeps three flags, interactable, hovered and pressed, and derives the tint from them again after
 * each pointer, enable or interactable change.
 */
#include "platform/ui/Selectable.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/Graphic.hpp"

namespace zv {

Graphic* Selectable::tintTarget() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return getComponent<Graphic>();
}

void Selectable::setInteractable(bool on) {
    interactable_ = on;
    // A press held while the control is switched off is forgotten; switching it back on needs a
    // new press.
    if (!on) pressed_ = false;
    applyTint();
}

void Selectable::applyTint() {
    Graphic* g = tintTarget();
    if (!g) return;
    // The order is the priority: disabled hides pressed, and pressed hides hovered.
    if (!interactable_)
        g->setTint(disabledColor);
    else if (pressed_)
        g->setTint(pressedColor);
    else if (hovered_)
        g->setTint(highlightedColor);
    else
        g->setTint(normalColor);
}

void Selectable::onPointerEnter(const PointerEventData&) {
    hovered_ = true;
    applyTint();
}

void Selectable::onPointerExit(const PointerEventData&) {
    hovered_ = false;
    applyTint();
}

void Selectable::onPointerDown(const PointerEventData&) {
    pressed_ = live();
    applyTint();
}

void Selectable::onPointerUp(const PointerEventData&) {
    pressed_ = false;
    applyTint();
}

void Selectable::onEnable() {
    applyTint();
}

void Selectable::onDisable() {
    // Cleared here so that no stale hover or press shows after the control is enabled again.
    hovered_ = pressed_ = false;
    applyTint();
}

}  // namespace zv
