/*
 * Converts world points to viewport coordinates through the main camera, looked up on each call,
 * and compares them with the range 0 to 1.
 */
#include "state/screen/VisibilitaViewport.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/Camera.hpp"

namespace zv {

bool VisibilitaViewport::OggettoVisibile(const GameObject& oggetto) {
    Vec3 p = oggetto.transform().position();
    return PuntoVisibile(p.x, p.y);
}

bool VisibilitaViewport::PuntoVisibile(float x, float y) {
    const Camera* c = Camera::main();
    if (!c) return true;
    Vec3 v = c->worldToViewportPoint({x, y, 0});
    // Being a negated test, it counts a NaN coordinate, which fails every comparison, as visible.
    return !(v.x < 0 || v.x > 1 || v.y > 1 || v.y < 0);
}

bool VisibilitaViewport::ParticellaSopraVista(const Particle& particella) {
    const Camera* c = Camera::main();
    if (!c) return false;
    return c->worldToViewportPoint({particella.position.x, particella.position.y, 0}).y > 1;
}

}  // namespace zv
