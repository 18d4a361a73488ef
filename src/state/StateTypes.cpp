#include "state/StateTypes.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "state/ObjectPoolSystem.hpp"
#include "state/PoolableComponent.hpp"

namespace zv {

void registerStateTypes() {
    auto& r = TypeRegistry::instance();
    if (r.find<PoolableComponent>()) return;
    r.add<PoolableComponent>("PoolableComponent");
}

void installState(Engine& engine) { ObjectPoolSystem::installSceneHook(engine); }

}  // namespace zv
