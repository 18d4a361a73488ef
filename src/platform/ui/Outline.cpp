/*
 * Passes Shadow's addCopies four diagonal offsets, one for each pairing of signs.
 */
#include "platform/ui/Outline.hpp"

#include "platform/ui/Graphic.hpp"

namespace zv {

void Outline::apply(UiMesh& mesh, std::size_t count) const {
    const Vec2 d = effectDistance;
    addCopies(mesh, count, {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}});
}

}  // namespace zv
