// Switches a list of objects on at start, or `ritardo` seconds of game time after start and again
// `ritardo` seconds after every later enabling of its own object (a newer enabling replaces a
// pending activation). With `ritardo` 0 the list comes on once, at start. Its timer is dropped
// when a pooled object goes back to its pool.
#pragma once
#include <vector>

#include "platform/core/GameObject.hpp"
#include "state/pool/PoolableComponent.hpp"

namespace zv {

// Sets every live object of the list active or inactive, in order.
void impostaAttivi(const std::vector<Ref<GameObject>>& oggetti, bool attivi);

class AbilitaOggetti : public PoolableComponent {
public:
    std::vector<Ref<GameObject>> oggetti;
    float ritardo = 0;  // seconds

    void attiva();

    void start() override;
    void onEnable() override;
    void OnDespawn() override;
};

}  // namespace zv
