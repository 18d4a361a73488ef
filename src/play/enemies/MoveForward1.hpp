// A simpler forward mover for object templates: along its own up axis at a speed drawn once at start
// (times the level's `Gestore.scalaTempo`), plus `deriva` units per second along world y (not
// scaled). An object on layer 11 (fixed objects) never moves.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class MoveForward1 : public Component {
public:
    float velocitaMin = 5;
    float velocitaMax = 5;
    float velocita = 0;
    float deriva = 0;

    void start() override;
    void update() override;
};

}  // namespace zv
