#include "platform/tween/TweenTypes.hpp"

#include "platform/core/TypeRegistry.hpp"
#include "platform/tween/TweenPath.hpp"
#include "platform/tween/TweenRunner.hpp"

namespace zv {

void registerTweenTypes() {
    auto& r = TypeRegistry::instance();
    if (r.find<TweenPath>()) return;
    r.add<TweenPath>("TweenPath").field("pathName", &TweenPath::pathName).field("nodes", &TweenPath::nodes);
    // Added at run time only; registered so that cloning a moving object does not drop it with an error.
    r.add<TweenRunner>("TweenRunner");
}

}  // namespace zv
