#include "app/Registration.hpp"

#include "app/DemoSpinner.hpp"
#include "platform/core/CoreTypes.hpp"
#include "platform/core/Engine.hpp"
#include "platform/services/ServicesSystem.hpp"
#include "platform/tween/TweenTypes.hpp"
#include "state/StateTypes.hpp"

namespace zv::app {

void registerAllTypes() {
    registerCoreTypes();
    registerDemoTypes();
    registerTweenTypes();
    registerStateTypes();
}

void installSystems(Engine& engine) {
    installServices(engine);
    installState(engine);
}

}  // namespace zv::app
