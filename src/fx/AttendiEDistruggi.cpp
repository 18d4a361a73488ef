/*
 * Counts game time up to the wait fixed in start, then moves the object each frame until it is
 * deep enough to remove.
 */
#include "fx/AttendiEDistruggi.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "state/pool/ObjectPoolSystem.hpp"

namespace zv {

void AttendiEDistruggi::start() {
    attesaEffettiva = attesa > 0 ? attesa : static_cast<float>(attesaIntera);
}

void AttendiEDistruggi::update() {
    const float dt = Time::deltaTime();
    tempoTrascorso += dt;
    if (tempoTrascorso < attesaEffettiva) return;
    Transform& t = transform();
    if (t.position().z > profonditaUscita) t.setPosition(t.position() - t.rotation() * Vec3{0, 0, velocitaVolo * dt});
    // The position is read again after the move, so an object crossing the limit is removed in
    // that same frame.
    if (t.position().z > profonditaUscita) return;
    tempoTrascorso = 0;
    if (!usaPool) {
        destroy(&gameObject());
        return;
    }
    t.setPosition({0, 0, 0});
    ObjectPoolSystem::Despawn(&gameObject());
}

}  // namespace zv
