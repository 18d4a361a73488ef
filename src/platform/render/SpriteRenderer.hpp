// Draws a sprite at its object's transform: position, the full rotation (a z turn rotates it, an x
// or y turn squashes it, both faces shown) and the scale up the hierarchy. The colour multiplies
// the sprite (alpha included); flips mirror it about its pivot.
#pragma once
#include <memory>

#include "platform/core/Math.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/Sprite.hpp"

namespace zv {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;  // null: nothing drawn
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    Rect bounds() const override;
    void collect(std::vector<DrawItem>& out, std::uint64_t serial) const override;
};

}  // namespace zv
