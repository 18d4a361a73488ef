/*
 * Schedules Autodistruzione by name when enabled and cancels it by the same name on despawn.
 */
#include "play/level/Distruggiti.hpp"

#include "platform/anim/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "play/level/UtilitaOggetti.hpp"

namespace zv {

void Distruggiti::onEnable() {
    if (ritardo > 0) invoke("Autodistruzione", ritardo);
}

void Distruggiti::OnDespawn() {
    // The string must match the one given to invoke.
    cancelInvoke("Autodistruzione");
}

void Distruggiti::Autodistruzione() {
    if (auto* animatore = getComponent<Animator>()) animatore->setEnabled(true);
    UtilitaOggetti::DistruggiOggetto(&gameObject(), false, false);
}

}  // namespace zv
