/*
 * Polls a cached particle system against the game clock to remove finished effects.
 */
#include "fx/AutoDistruzParticella.hpp"

#include "platform/core/Time.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "play/level/UtilitaOggetti.hpp"

namespace zv {

void AutoDistruzParticella::start() {
    sistema = getComponent<ParticleSystem>();
}

void AutoDistruzParticella::update() {
    const ParticleSystem* ps = sistema.get();
    if (!ps || Time::time() <= prossimoControllo) return;
    // Moves one step per check: from 0 at clock 3.5, four checks bring it to 4.
    prossimoControllo += intervallo;
    if (!ps->isAlive()) UtilitaOggetti::DistruggiOggetto(&gameObject(), false, false);
}

}  // namespace zv
