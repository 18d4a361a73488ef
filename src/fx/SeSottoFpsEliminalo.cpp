/*
 * Smooths the real frame time and despawns its object under the threshold.
 */
#include "fx/SeSottoFpsEliminalo.hpp"

#include <limits>

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "state/pool/ObjectPoolSystem.hpp"

namespace zv {

void SeSottoFpsEliminalo::update() {
    tempoFrameMedio += (Time::unscaledDeltaTime() - tempoFrameMedio) * 0.1f;
    // A zero average reads as an infinite rate, which avoids the division and despawns nothing.
    fps = tempoFrameMedio > 0 ? 1 / tempoFrameMedio : std::numeric_limits<float>::infinity();
    if (sogliaFps > fps) ObjectPoolSystem::Despawn(&gameObject());
}

}  // namespace zv
