/*
 * Keeps the parent found at start but looks up its damage handler at each hit; without parent or
 * handler the hit is dropped.
 */
#include "fx/InoltraCollisione.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"

namespace zv {

void InoltraCollisione::start() {
    Transform* p = transform().parent();
    padre = p ? &p->gameObject() : nullptr;
}

void InoltraCollisione::onParticleCollision(GameObject& altro) {
    GameObject* p = padre.get();
    if (auto* nemico = p ? p->getComponent<GestoreDannoNemici>() : nullptr) nemico->inoltraColpo(altro);
}

}  // namespace zv
