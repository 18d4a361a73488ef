#include "platform/tween/PathRegistry.hpp"

#include "platform/core/Log.hpp"

namespace zv {

namespace {
PathRegistry& slot() {
    static PathRegistry registry;
    return registry;
}
}  // namespace

PathRegistry& PathRegistry::instance() { return slot(); }

void PathRegistry::resetInstance() { slot().clear(); }

bool PathRegistry::set(const std::string& name, std::vector<Vec3> nodes) {
    if (nodes.empty()) {
        Log::warning("Path " + name + " has no nodes and is not registered");
        return false;
    }
    paths_[name] = std::move(nodes);
    return true;
}

bool PathRegistry::remove(std::string_view name) {
    const auto it = paths_.find(name);
    if (it == paths_.end()) return false;
    paths_.erase(it);
    return true;
}

std::optional<std::vector<Vec3>> PathRegistry::find(std::string_view name) const {
    const auto it = paths_.find(name);
    if (it == paths_.end()) return std::nullopt;
    return it->second;
}

}  // namespace zv
