/*
 * Multiplies the random turn on the left of the current rotation, so its axis is read in world
 * space.
 */
#include "fx/RotazioneRandom.hpp"

#include "platform/core/Random.hpp"
#include "platform/core/Transform.hpp"

namespace zv {

void RotazioneRandom::onEnable() {
    Transform& t = transform();
    const float angolo = Random::range(0.0f, 360.0f);
    t.setRotation(Quat::angleAxis(angolo, t.forward()) * t.rotation());
}

}  // namespace zv
