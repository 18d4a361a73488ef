/*
 * Passes each frame's unscaled time to Services::pump, so time scaling neither slows nor stops the
 * review notice.
 */
#include "platform/services/ServicesSystem.hpp"

#include "platform/services/Services.hpp"

namespace zv {

void ServicesSystem::beginFrame() {
    Services::pump(Time::unscaledDeltaTime());
}

void installServices(Engine& engine) {
    if (!engine.system<ServicesSystem>()) engine.addSystem(std::make_unique<ServicesSystem>());
}

}  // namespace zv
