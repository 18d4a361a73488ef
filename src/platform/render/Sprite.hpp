// A picture cut from an atlas: a rectangle of a texture, its pivot and its pixels per world unit.
//
// Atlases are "<atlas>.png" plus "<atlas>.json" under assets/Resources:
//   {"image": "<atlas>.png", "pixelsPerUnit": 100,
//    "sprites": [{"name": "Nave1", "x": 0, "y": 0, "w": 96, "h": 96, "pivot": [0.5, 0.5]}]}
// x, y, w, h are pixels from the image's top-left; the pivot is normalised with (0, 0) at the
// sprite's bottom-left (default the centre). Data names a sprite "<atlas>/<name>"
// (Resources::load<Sprite>("sprites/Nave1")) and a whole sheet by the atlas path
// (Resources::loadAll<Sprite>("sprites"), in the file's order). A lone "<name>.png" is a sprite of
// the whole image, pivot in the centre, 100 pixels per unit. Loading the atlas path with load<Sprite>
// gives its first sprite.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/data/Resources.hpp"
#include "platform/render/Texture.hpp"

namespace zv {

class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100;

    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;               // pixels, from the image's top-left
    Vec2 pivot{0.5f, 0.5f};  // normalised, (0, 0) bottom-left
    float pixelsPerUnit = kDefaultPixelsPerUnit;

    // Size in world units at scale 1.
    Vec2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // Local bounds in world units, relative to the pivot.
    Rect bounds() const {
        Vec2 s = size();
        return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    }
};

// Reads an atlas description; `folder` holds the image. Entries with a bad rectangle are logged and
// clamped to the image, entries without a name are skipped. Empty (logged) for an unreadable atlas.
std::vector<std::shared_ptr<Sprite>> loadAtlas(const std::filesystem::path& jsonFile);

// Registers the sprite loader with Resources (idempotent).
void registerSpriteLoader();

// "<atlas>/<name>" names a sprite inside an atlas file, which the generic loader cannot resolve.
template <>
ResourceTraits<Sprite>::Handle Resources::load<Sprite>(std::string_view path);

}  // namespace zv
