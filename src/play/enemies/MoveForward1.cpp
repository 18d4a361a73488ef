/*
 * Draws a speed at start and adds one step per frame, without the delay, camera or target handling
 * of MoveForward.
 */
#include "play/enemies/MoveForward1.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "play/enemies/ScalaTempoLivello.hpp"

namespace zv {

void MoveForward1::start() {
    velocita = Random::range(velocitaMin, velocitaMax) * scalaTempoLivello(gestoreDelLivello());
}

void MoveForward1::update() {
    if (gameObject().layer() == 11) return;
    const float dt = Time::deltaTime();
    Vec3 p = transform().position() + transform().rotation() * Vec3{0, velocita * dt, 0};
    // Added after the rotation, so the drift ignores the facing: deriva -2 over 0.5 s lowers the
    // object by 1 unit.
    if (deriva != 0) p.y += deriva * dt;
    transform().setPosition(p);
}

}  // namespace zv
