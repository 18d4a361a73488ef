/*
 * Keeps the enabled lights in a shared live list and builds the additive glow of each as an
 * upright square centred on its object.
 */
#include "platform/render/Light2D.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Texture.hpp"

namespace zv {
const ActiveList<Light2D>& Light2D::active() {
    return LiveInstances<Light2D>::list();
}

Light2D::~Light2D() {
    LiveInstances<Light2D>::leave(this);
}

void Light2D::onEnable() {
    LiveInstances<Light2D>::join(this);
}
void Light2D::onDisable() {
    LiveInstances<Light2D>::leave(this);
}

bool Light2D::glow(DrawItem& out) const {
    if (range <= 0 || intensity <= 0) return false;
    out.texture = Texture::glow();
    if (!out.texture) return false;
    const Vec3 p = transform().position();
    out.z = p.z;
    out.blend = BlendMode::Additive;
    out.variant = TextureVariant::Normal;
    // Intensity scales only the alpha, capped at 1: alpha 0.5 with intensity 3 gives 1, and
    // raising it further changes nothing.
    const Color c{color.r, color.g, color.b, std::clamp(color.a * intensity, 0.0f, 1.0f)};
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const Vec2 off[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 4; ++i) out.v[i] = {p.xy() + off[i] * range, uv[i], c};
    return true;
}

}  // namespace zv
