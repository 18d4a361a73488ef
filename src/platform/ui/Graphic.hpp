// Base of everything a canvas draws (Image, Text): a colour, whether it catches the pointer, and
// the quads it shows, in its RectTransform's local units. Selectables tint it through setTint (the
// tint multiplies the colour, so animating the colour and highlighting do not fight).
// Shadow and Outline components on the same object add offset copies of its quads underneath.
#pragma once
#include <memory>
#include <vector>
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/Texture.hpp"

namespace zv {

class RectTransform;

struct UiQuad {
    std::shared_ptr<Texture> texture;  // null: plain colour
    Vec2 p[4];                         // local units, counter-clockwise from the bottom-left
    Vec2 uv[4];                        // 0..1 across the texture, v down
    Color color;
};

struct UiMesh {
    float pixelScale = 1;  // device pixels per local unit, for pictures that rasterise (text)
    std::vector<UiQuad> quads;
    // An axis-aligned quad; `uv` is the texture part as (u0, v0, u1, v1), v0 at the top.
    void addRect(const Rect& r, Color c, std::shared_ptr<Texture> texture = nullptr, Rect uv = {0, 0, 1, 1});
};

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Color tint() const { return tint_; }
    void setTint(Color c) { tint_ = c; }

    // This frame's quads with the effects and the tint applied.
    void collect(UiMesh& out);
    // Whether a local point (relative to the pivot) hits this graphic.
    virtual bool hitTest(Vec2 local) const;

protected:
    // The graphic's own quads, colour applied.
    virtual void fill(UiMesh& out) = 0;

private:
    Color tint_ = Color::white();
};

}  // namespace zv
