// What renderers hand to the render system each frame: textured quads in world units, each with
// the keys it is sorted by (sorting layer, order in layer, then depth, farther first).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Texture.hpp"

namespace zv {

class Sprite;

struct DrawVertex {
    Vec2 position;  // world units
    Vec2 uv;        // 0..1 across the texture, v down
    Color color;
};

struct DrawItem {
    int layer = 0;
    int order = 0;
    float z = 0;
    std::uint64_t serial = 0;  // ties keep the order in which renderers were enabled
    std::shared_ptr<Texture> texture;
    TextureVariant variant = TextureVariant::Normal;
    BlendMode blend = BlendMode::Alpha;
    DrawVertex v[4];  // counter-clockwise from the bottom-left, before any turn
};

struct DrawKey {
    int layer = 0;
    int order = 0;
    std::uint64_t serial = 0;
};

// Placement of a quad: a point, a full rotation and a scale, as a transform gives them. A turn about
// x or y shows as a squash of the picture (its far side is drawn too).
struct Placement {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
};

// A sprite's quad with the material applied to the colour and to the texture variant. False (nothing
// added) when the sprite has no texture.
bool addSpriteQuad(std::vector<DrawItem>& out, const DrawKey& key, const Sprite& sprite, const Placement& at,
                   bool flipX, bool flipY, Color color, const Material& material);
// The world-space box around a sprite so placed.
Rect spriteBounds(const Sprite& sprite, const Placement& at);

}  // namespace zv
