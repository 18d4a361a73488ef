/*
 * Copies the owner's pose onto the object in `scia`, doing nothing while that reference is empty.
 */
#include "play/level/AggiungiScia.hpp"

#include "platform/core/Transform.hpp"

namespace zv {

void AggiungiScia::update() {
    GameObject* s = scia.get();
    if (!s) return;
    s->transform().setPosition(transform().position());
    s->transform().setRotation(transform().rotation());
}

}  // namespace zv
