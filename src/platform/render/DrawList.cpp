/*
 * Turns a placed sprite into a quad that can be sorted and drawn, or into its world-space box.
 * Both start from the same four corners, which are scaled, rotated and moved in that order; the
 * quad adds texture coordinates, colour and sort keys. Corner i and texture coordinate i belong
 * together, so the two arrays must keep the same order.
 */
#include "platform/render/DrawList.hpp"

#include "platform/render/Sprite.hpp"

namespace zv {
namespace {

// Corners of the sprite in world units: bottom-left, bottom-right, top-right, top-left.
void corners(const Sprite& s, const Placement& at, bool flipX, bool flipY, Vec2 out[4]) {
    Rect b = s.bounds();
    float l = b.xMin(), r = b.xMax(), bo = b.yMin(), t = b.yMax();
    // Mirrors about the sprite's local origin, not its middle: edges -1 and 3 become -3 and 1. The
    // swap that goes with the negation keeps l the smaller one, so the corner order holds.
    if (flipX) std::swap(l, r), l = -l, r = -r;
    if (flipY) std::swap(bo, t), bo = -bo, t = -t;
    const Vec3 local[4] = {{l, bo, 0}, {r, bo, 0}, {r, t, 0}, {l, t, 0}};
    for (int i = 0; i < 4; ++i) {
        Vec3 w = at.position + at.rotation * Vec3::scale(local[i], at.scale);
        out[i] = w.xy();
    }
}

}  // namespace

bool addSpriteQuad(std::vector<DrawItem>& out, const DrawKey& key, const Sprite& sprite, const Placement& at,
                   bool flipX, bool flipY, Color color, const Material& material) {
    if (!sprite.texture) return false;
    DrawItem item;
    item.layer = key.layer;
    item.order = key.order;
    item.z = at.position.z;
    item.serial = key.serial;
    item.texture = sprite.texture;
    item.blend = material.blend;
    Color c;
    if (material.shader == MaterialShader::Silhouette) {
        item.variant = TextureVariant::White;
        c = {material.color.r, material.color.g, material.color.b, color.a * material.color.a};
    } else {
        c = color * material.color;
    }
    Vec2 pos[4];
    corners(sprite, at, flipX, flipY, pos);
    const float tw = static_cast<float>(sprite.texture->width()), th = static_cast<float>(sprite.texture->height());
    float u0 = sprite.rect.xMin() / tw, u1 = sprite.rect.xMax() / tw;
    // v runs down the texture, so the quad's bottom row takes yMax: a rect from 32 to 64 in a
    // texture 128 high gives v0 = 0.5 and v1 = 0.25.
    float v0 = sprite.rect.yMax() / th, v1 = sprite.rect.yMin() / th;  // bottom row, top row
    // A flip mirrors the corners, so the picture's own left stays with the mirrored left corner.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (int i = 0; i < 4; ++i) item.v[i] = {pos[i], uv[i], c};
    out.push_back(std::move(item));
    return true;
}

// Measures the unflipped sprite; a turned one gets the upright box around its four corners.
Rect spriteBounds(const Sprite& sprite, const Placement& at) {
    Vec2 p[4];
    corners(sprite, at, false, false, p);
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace zv
