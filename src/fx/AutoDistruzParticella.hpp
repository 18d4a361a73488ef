// Removes a finished particle effect: every `intervallo` seconds of the game clock it checks its
// object's particle system and, once no particle is left and nothing is emitting, hands the object
// to UtilitaOggetti::DistruggiOggetto (back to its pool, or destroyed). The next check time
// advances from its previous value and survives pool reuse, so an effect that starts late checks
// every frame until it has caught up with the clock.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/particles/ParticleSystem.hpp"

namespace zv {

class AutoDistruzParticella : public Component {
public:
    Ref<ParticleSystem> sistema;
    float prossimoControllo = 0;  // game-clock seconds
    float intervallo = 1;

    void start() override;
    void update() override;
};

}  // namespace zv
