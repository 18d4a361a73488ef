// A soft additive glow around its object: `range` is the radius in world units, `intensity` scales
// the light's colour (0..1 is the usual range; the glow brightens what lies under it).
// Lights are drawn after the sprites of each camera.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/ActiveList.hpp"
#include "platform/render/DrawList.hpp"

namespace zv {

class Light2D : public Component {
public:
    Color color = Color::white();
    float intensity = 1;
    float range = 1;

    static const ActiveList<Light2D>& active();
    // The glow's quad; false when the light gives nothing (no range or no intensity).
    bool glow(DrawItem& out) const;

    ~Light2D() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace zv
