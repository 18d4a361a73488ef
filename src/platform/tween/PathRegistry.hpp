// Named paths: the lookup the scene's TweenPath components join while they are enabled. Followers and
// point queries find paths here by name. Main thread only.
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/core/Object.hpp"
#include "platform/tween/TweenPath.hpp"

namespace zv {

class PathRegistry {
public:
    // The process-wide registry; resetInstance() empties it (tests).
    static PathRegistry& instance();
    static void resetInstance();

    // Appends `path` (once: adding it again keeps its place). The registry holds it weakly: a path
    // destroyed without leaving is skipped. Its name and nodes are read at each lookup, so later
    // edits show.
    void add(TweenPath& path);
    void remove(const TweenPath& path);
    void clear() { paths_.clear(); }

    // Of the registered paths with exactly this name (case-sensitive), the one registered first; null
    // when none. Nothing is logged: the caller decides its fallback.
    const TweenPath* find(std::string_view name) const;
    // A copy of that path's nodes, or nullopt.
    std::optional<std::vector<Vec3>> nodes(std::string_view name) const;
    // Live registered paths.
    std::size_t size() const;

private:
    std::vector<Ref<TweenPath>> paths_;
};

}  // namespace zv
