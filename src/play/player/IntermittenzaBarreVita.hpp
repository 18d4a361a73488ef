// On "CanvasScreen": while `lampeggia` is set (the slot machine's exit), the energy bar
// "CanvasScreen/BarraEnergia" is shown and hidden in turn every 0.1 s of unscaled time, so it
// blinks while the game is paused too; once cleared, a hidden bar is shown again.
#pragma once

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class GameObject;

class IntermittenzaBarreVita : public Component {
public:
    bool lampeggia = false;
    float timer = 0.2f;
    Ref<GameObject> barra;  // found at start

    void start() override;
    void update() override;
};

}  // namespace zv
