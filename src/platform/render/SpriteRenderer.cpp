/*
 * Shows a single sprite: with none set, collect adds nothing and bounds is a zero-sized box at the
 * position; otherwise both work from placement().
 */
#include "platform/render/SpriteRenderer.hpp"

#include "platform/core/Transform.hpp"

namespace zv {

Rect SpriteRenderer::bounds() const {
    if (!sprite) {
        Vec3 p = transform().position();
        return {p.x, p.y, 0, 0};
    }
    return spriteBounds(*sprite, placement());
}

void SpriteRenderer::collect(std::vector<DrawItem>& out, std::uint64_t serial) const {
    if (!sprite) return;
    addSpriteQuad(out, key(serial), *sprite, placement(), flipX, flipY, color, effectiveMaterial());
}

}  // namespace zv
