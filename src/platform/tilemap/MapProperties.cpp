/*
 * Looks properties up by linear scan over two parallel lists.
 */
#include "platform/tilemap/MapProperties.hpp"

namespace zv {

bool MapProperties::has(std::string_view name) const {
    for (const auto& n : names)
        if (n == name) return true;
    return false;
}

std::string MapProperties::get(std::string_view name, std::string_view fallback) const {
    // Stops at the shorter list, so a name without a value yields the fallback although has finds
    // it.
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        if (names[i] == name) return values[i];
    return std::string(fallback);
}

void MapProperties::set(std::string name, std::string value) {
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        if (names[i] == name) {
            values[i] = std::move(value);
            return;
        }
    // Both lists grow together, which keeps their indices matched.
    names.push_back(std::move(name));
    values.push_back(std::move(value));
}

}  // namespace zv
