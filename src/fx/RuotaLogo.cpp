/*
 * Adds a world-space turn each frame: 0.02 s of game time gives 1 degree.
 */
#include "fx/RuotaLogo.hpp"

#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"

namespace zv {

void RuotaLogo::update() {
    transform().rotate(Vec3{0, kGradiAlSecondo * Time::deltaTime(), 0}, Space::World);
}

}  // namespace zv
