// Named paths: name -> ordered nodes in world units. The scene's path components register theirs while
// they live; followers look paths up by name. Main thread only.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.hpp"

namespace zv {

class PathRegistry {
public:
    // The process-wide registry; resetInstance() empties it (tests).
    static PathRegistry& instance();
    static void resetInstance();

    // Registers or replaces the path `name` (exact, case-sensitive). A path with no node is refused with
    // a logged warning and returns false.
    bool set(const std::string& name, std::vector<Vec3> nodes);
    bool remove(std::string_view name);
    void clear() { paths_.clear(); }

    // A copy of the nodes, or nullopt (nothing logged: the caller decides its fallback).
    std::optional<std::vector<Vec3>> find(std::string_view name) const;
    bool contains(std::string_view name) const { return paths_.find(name) != paths_.end(); }
    std::size_t size() const { return paths_.size(); }

private:
    std::map<std::string, std::vector<Vec3>, std::less<>> paths_;
};

}  // namespace zv
