#include "app/Registration.hpp"

#include "app/DemoSpinner.hpp"
#include "platform/core/CoreTypes.hpp"
#include "platform/core/Engine.hpp"
#include "platform/services/ServicesSystem.hpp"

namespace zv::app {

void registerAllTypes() {
    registerCoreTypes();
    registerDemoTypes();
}

void installSystems(Engine& engine) {
    installServices(engine);
}

}  // namespace zv::app
