/*
 * Copies the first count quads once per offset, recoloured, and puts the copies ahead of the
 * originals so they are drawn underneath.
 */
#include "platform/ui/Shadow.hpp"

#include <vector>
#include "platform/ui/Graphic.hpp"

namespace zv {

void Shadow::addCopies(UiMesh& mesh, std::size_t count, const std::vector<Vec2>& offsets) const {
    // Gathered separately because inserting into mesh.quads while reading it would shift the quads
    // still to be copied.
    std::vector<UiQuad> copies;
    copies.reserve(count * offsets.size());
    for (Vec2 d : offsets)
        for (std::size_t i = 0; i < count; ++i) {
            UiQuad q = mesh.quads[i];
            for (Vec2& p : q.p) p += d;
            Color c = effectColor;
            if (useGraphicAlpha) c.a *= q.color.a;
            q.color = c;
            copies.push_back(std::move(q));
        }
    mesh.quads.insert(mesh.quads.begin(), copies.begin(), copies.end());
}

void Shadow::apply(UiMesh& mesh, std::size_t count) const {
    addCopies(mesh, count, {effectDistance});
}

}  // namespace zv
