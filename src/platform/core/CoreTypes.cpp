#include "platform/core/CoreTypes.hpp"

#include "platform/core/Transform.hpp"
#include "platform/core/TypeRegistry.hpp"

namespace zv {

void registerCoreTypes() {
    auto& r = TypeRegistry::instance();
    if (r.find<Transform>()) return;
    // Position, rotation and scale are read from the node itself; the type is registered so that
    // data may name it and references may point at it.
    r.add<Transform>("Transform");
}

}  // namespace zv
