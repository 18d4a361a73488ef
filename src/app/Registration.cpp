#include "app/Registration.hpp"

#include "app/DemoSpinner.hpp"
#include "platform/core/CoreTypes.hpp"
#include "platform/core/Engine.hpp"
#include "platform/services/ServicesSystem.hpp"
#include "platform/tween/TweenTypes.hpp"

namespace zv::app {

void registerAllTypes() {
    registerCoreTypes();
    registerDemoTypes();
    registerTweenTypes();
}

void installSystems(Engine& engine) {
    installServices(engine);
}

}  // namespace zv::app
