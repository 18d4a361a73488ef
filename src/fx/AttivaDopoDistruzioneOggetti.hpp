// Switches `bersaglio` on `ritardo` seconds of game time after every object of `osservati` is
// gone. The check runs about every `intervallo` seconds; once it has begun it repeats every frame
// while some watched object still exists, and while the activation is pending each later check
// schedules it again (the first one switches the target on, the later ones find it on). An empty
// watch list never switches the target on. Pending activations are dropped when a pooled object
// goes back to its pool.
#pragma once
#include <vector>

#include "platform/core/GameObject.hpp"
#include "state/pool/PoolableComponent.hpp"

namespace zv {

class AttivaDopoDistruzioneOggetti : public PoolableComponent {
public:
    Ref<GameObject> bersaglio;
    float ritardo = 2;
    std::vector<Ref<GameObject>> osservati;
    float tempoTrascorso = 0;
    float intervallo = 1;

    void attivaBersaglio();

    void update() override;
    void OnDespawn() override;

private:
    bool qualcunoEsiste() const;
};

}  // namespace zv
