/*
 * Polls a watch list at intervals and schedules the target's activation by name once no watched
 * reference resolves.
 */
#include "fx/AttivaDopoDistruzioneOggetti.hpp"

#include "platform/core/Time.hpp"

namespace zv {

void AttivaDopoDistruzioneOggetti::update() {
    GameObject* b = bersaglio.get();
    if (!b) return;
    const float dt = Time::deltaTime();
    if (tempoTrascorso <= intervallo) {
        tempoTrascorso += dt;
        return;
    }
    if (!b->activeSelf() && !osservati.empty()) {
        // Checked again next frame, without restarting the count, until all are gone.
        if (qualcunoEsiste()) return;
        invoke("attivaBersaglio", ritardo);
    }
    // Counts this frame toward the next interval. An active target or an empty watch list also
    // lands here, with nothing scheduled.
    tempoTrascorso = dt;
}

bool AttivaDopoDistruzioneOggetti::qualcunoEsiste() const {
    for (const Ref<GameObject>& o : osservati)
        if (o) return true;
    return false;
}

void AttivaDopoDistruzioneOggetti::attivaBersaglio() {
    if (GameObject* b = bersaglio.get()) b->setActive(true);
}

void AttivaDopoDistruzioneOggetti::OnDespawn() {
    cancelInvoke("attivaBersaglio");
}

}  // namespace zv
