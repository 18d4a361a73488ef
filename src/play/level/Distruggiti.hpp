// Timed self-removal: each time the object is enabled with `ritardo` > 0, Autodistruzione runs that
// many seconds of game time later (enables the object's animator, then destroys it or gives it back
// to its pool). A pooled object that goes back to the pool before then has the pending removal
// cancelled, so it cannot strike the object's next life.
#pragma once
#include "state/pool/PoolableComponent.hpp"

namespace zv {

class Distruggiti : public PoolableComponent {
public:
    float ritardo = 0;

    void Autodistruzione();

    void onEnable() override;
    void OnDespawn() override;
};

}  // namespace zv
