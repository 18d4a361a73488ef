// Turns its object by a random angle in [0, 360] degrees about its current forward axis at every
// enabling, on top of the rotation it has then (two enablings add two angles). Draws from the shared
// generator without reseeding. An object the pool spawns is enabled before it is placed, so the
// spawn rotation replaces the turn.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class RotazioneRandom : public Component {
public:
    void onEnable() override;
};

}  // namespace zv
