// The custom properties of one map object as texts, as the editor wrote them (a tile object's tile
// properties under the object's own). The default property holder of a map template's objects.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.hpp"

namespace zv {

class MapProperties : public Component {
public:
    // Parallel lists, in the object's property order (tile properties first, then its own).
    std::vector<std::string> names;
    std::vector<std::string> values;

    bool has(std::string_view name) const;
    // The property's text, or `fallback` when it is absent.
    std::string get(std::string_view name, std::string_view fallback = {}) const;
    void set(std::string name, std::string value);
};

}  // namespace zv
