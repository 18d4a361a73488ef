// When enabled, overrides two numbers of the ship's current model: its forward distance and its top
// margin (and the thumb's copy of the forward distance). `astronave` is "PlayerShip" when empty.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"

namespace zv {

class ModificatoreAstronave : public Component {
public:
    Ref<GameObject> astronave;
    float distanzaAvanti = 0.8f;
    float margineSuperiore = 0;

    void onEnable() override;
};

}  // namespace zv
