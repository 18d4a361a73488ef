// The map's default texts: the map name and the caption of the first level.
#pragma once
#include <string_view>

namespace zv {

struct ValoriPredefinitiMappa {
    static const std::string_view nomeMappa;
    static const std::string_view testoLivello;
};

}  // namespace zv
