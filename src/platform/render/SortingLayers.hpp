// Named sorting layers, drawn in the order of the list (the first is the farthest back).
// The list is "Default" unless data defines one: assets/Resources/Config/SortingLayers.json,
// {"layers": ["Sfondo", "Default", ...]}, read when the render system starts. A name not in the
// list sorts as "Default", with one warning per name.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zv {

class SortingLayers {
public:
    static void define(std::vector<std::string> names);
    // Reads the optional settings file; keeps the current list when it is absent or broken (logged).
    static void loadSettings();
    static const std::vector<std::string>& names();
    // Position in the list of a layer name (what the renderer sorts by).
    static int order(std::string_view name);
};

}  // namespace zv
