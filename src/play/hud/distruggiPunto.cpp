/*
 * Adds up frame time until `durata` is reached, then offers the popup to the pool and destroys it
 * only if `Despawn` returns false.
 */
#include "play/hud/distruggiPunto.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Time.hpp"
#include "state/pool/ObjectPoolSystem.hpp"

namespace zv {

void distruggiPunto::update() {
    trascorso += Time::deltaTime();
    if (trascorso < durata) return;
    trascorso = 0;
    if (!ObjectPoolSystem::Despawn(&gameObject())) gameObject().scene().destroy(&gameObject());
}

}  // namespace zv
