#include "fx/FxTypes.hpp"

#include "fx/Buffer.hpp"
#include "platform/core/TypeRegistry.hpp"

namespace zv {

void registerFxTypes() {
    auto& r = TypeRegistry::instance();
    if (r.find<Buffer>()) return;
    r.add<Buffer>("Buffer").field("numeroPrecarica", &Buffer::numeroPrecarica);
}

}  // namespace zv
