#include "app/Registration.hpp"

#include "app/DemoSpinner.hpp"
#include "platform/core/CoreTypes.hpp"

namespace zv::app {

void registerAllTypes() {
    registerCoreTypes();
    registerDemoTypes();
}

}  // namespace zv::app
