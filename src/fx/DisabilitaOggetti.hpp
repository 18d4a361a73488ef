// Switches a list of objects off at start, or `ritardo` seconds of game time after start and after
// every later enabling of its own object. Unlike AbilitaOggetti an enabling adds a deactivation
// without cancelling one already pending, so the earliest pending one comes first. Its timers are
// dropped when a pooled object goes back to its pool.
#pragma once
#include <vector>

#include "platform/core/GameObject.hpp"
#include "state/pool/PoolableComponent.hpp"

namespace zv {

class DisabilitaOggetti : public PoolableComponent {
public:
    std::vector<Ref<GameObject>> oggetti;
    float ritardo = 0;  // seconds

    void disattiva();

    void start() override;
    void onEnable() override;
    void OnDespawn() override;
};

}  // namespace zv
