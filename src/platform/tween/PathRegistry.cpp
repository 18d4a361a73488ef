/*
 * Keeps a list of weak references in registration order and searches it linearly by name. Dead
 * references are tolerated by each reader and cleared out whenever a path is added or removed.
 */
#include "platform/tween/PathRegistry.hpp"

#include <algorithm>

#include "platform/core/ProcessState.hpp"

namespace zv {

namespace {
PathRegistry& slot() {
    static PathRegistry registry;
    // A local static, so the reset hook is added once, on the first use of the registry.
    [[maybe_unused]] static const bool resettable = addProcessReset("PathRegistry", [] { registry.clear(); });
    return registry;
}
}  // namespace

PathRegistry& PathRegistry::instance() {
    return slot();
}

void PathRegistry::resetInstance() {
    slot().clear();
}

void PathRegistry::add(TweenPath& path) {
    std::erase_if(paths_, [](const Ref<TweenPath>& p) { return !p; });
    if (std::find(paths_.begin(), paths_.end(), &path) == paths_.end()) paths_.emplace_back(&path);
}

void PathRegistry::remove(const TweenPath& path) {
    std::erase_if(paths_, [&path](const Ref<TweenPath>& p) { return !p || p.get() == &path; });
}

// The pointer is borrowed: it is good only while the path object lives.
const TweenPath* PathRegistry::find(std::string_view name) const {
    for (const Ref<TweenPath>& p : paths_)
        if (const TweenPath* path = p.get(); path && path->pathName == name) return path;
    return nullptr;
}

std::optional<std::vector<Vec3>> PathRegistry::nodes(std::string_view name) const {
    if (const TweenPath* path = find(name)) return path->nodes;
    return std::nullopt;
}

// Counts instead of using the list's size, since dead references may still be in it.
std::size_t PathRegistry::size() const {
    return static_cast<std::size_t>(
        std::count_if(paths_.begin(), paths_.end(), [](const Ref<TweenPath>& p) { return bool(p); }));
}

}  // namespace zv
