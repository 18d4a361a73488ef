// Transform lookups the engine's path search does not cover.
#pragma once
#include <string_view>

namespace zv {

class Transform;

class EstensioniTransform {
public:
    // The first descendant named exactly `nome`: a direct child first, then each child's subtree in
    // order, inactive objects included. Null when there is none.
    static Transform* TrovaFiglioProfondo(const Transform& padre, std::string_view nome);
};

}  // namespace zv
