/*
 * Acts on the engine's unload notice, while the scene can still be searched for its manager;
 * installa looks for an existing hook before adding one.
 */
#include "play/level/RipristinoTempo.hpp"

#include <memory>

#include "platform/core/Time.hpp"
#include "play/level/Gestore.hpp"

namespace zv {

void RipristinoTempo::sceneUnloading() {
    Engine* e = Engine::instance();
    if (e && e->scene().findObjectOfType<Gestore>(true)) Time::setTimeScale(1);
}

void RipristinoTempo::installa(Engine& engine) {
    if (!engine.system<RipristinoTempo>()) engine.addSystem(std::make_unique<RipristinoTempo>());
}

}  // namespace zv
