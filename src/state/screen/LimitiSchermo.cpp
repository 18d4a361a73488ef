/*
 * Derives the four edges from two opposite screen corners converted to world space.
 */
#include "state/screen/LimitiSchermo.hpp"

#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"

namespace zv {

LimitiSchermo LimitiSchermo::daCamera(const Camera& camera) {
    Vec3 bassoSinistra = camera.screenToWorldPoint({0, 0, 0});
    Vec3 altoDestra =
        camera.screenToWorldPoint({static_cast<float>(Screen::width()), static_cast<float>(Screen::height()), 0});
    // Two corners describe the whole view only while the camera is not rotated.
    LimitiSchermo l;
    l.sinistra = bassoSinistra.x;
    l.destra = altoDestra.x;
    l.basso = bassoSinistra.y;
    l.alto = altoDestra.y;
    return l;
}

std::optional<LimitiSchermo> LimitiSchermo::dellaCameraPrincipale() {
    const Camera* c = Camera::main();
    // daCamera() takes a reference, so the null case has to end here.
    if (!c) return std::nullopt;
    return daCamera(*c);
}

}  // namespace zv
