// The level's start delay: `secondi` seconds of game time after start it lifts the thumb's drag
// block (InputManager.trascinamentoBloccato on "Pollice"), which the level manager sets when the
// level is built. It is the only thing that lifts that block at level start. Without "Pollice" or
// its InputManager the miss is logged and nothing is lifted.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"

namespace zv {

class InputManager;

class AttivaComandiDopoTotSec : public Component {
public:
    float secondi = 0;
    Ref<InputManager> inputPollice;

    void sbloccaComandi();

    void start() override;
};

}  // namespace zv
