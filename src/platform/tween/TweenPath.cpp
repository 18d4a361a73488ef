/*
 * Puts the path in the registry on enable and takes it out on disable.
 */
#include "platform/tween/TweenPath.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/tween/PathRegistry.hpp"

namespace zv {

void TweenPath::onEnable() {
    // Checked only on enable: a name or nodes filled in later take effect at the next enable.
    if (pathName.empty()) {
        Log::warning("Path on \"" + gameObject().name() + "\" has no name and is not registered");
        return;
    }
    if (nodes.empty()) {
        Log::warning("Path \"" + pathName + "\" on \"" + gameObject().name() + "\" has no nodes and is not registered");
        return;
    }
    PathRegistry::instance().add(*this);
}

void TweenPath::onDisable() {
    PathRegistry::instance().remove(*this);
}

}  // namespace zv
