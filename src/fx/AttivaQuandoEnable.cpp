/*
 * Mirrors its object's enabling and disabling onto a separate particle object.
 */
#include "fx/AttivaQuandoEnable.hpp"

#include "platform/particles/ParticleSystem.hpp"

namespace zv {

void AttivaQuandoEnable::onEnable() {
    GameObject* p = particellare.get();
    if (!p) return;
    p->setActive(true);
    if (auto* ps = p->getComponent<ParticleSystem>()) {
        // A system already playing is stopped first, so that play begins a new run instead of
        // continuing the old one.
        if (ps->isPlaying()) ps->stop();
        ps->play();
    }
}

void AttivaQuandoEnable::onDisable() {
    GameObject* p = particellare.get();
    if (!p) return;
    if (auto* ps = p->getComponent<ParticleSystem>()) ps->stop();
    p->setActive(false);
}

}  // namespace zv
