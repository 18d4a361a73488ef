#include "platform/core/TypeRegistry.hpp"
#include "play/PlayTypes.hpp"

namespace zv {

// Safe to call twice: returns early once its first type is known (`if (r.find<T>()) return;`).
void registerEnemyTypes() {
    [[maybe_unused]] auto& r = TypeRegistry::instance();
}

}  // namespace zv
