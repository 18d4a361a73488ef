#include "play/enemies/GuardaCentro.hpp"

#include <cmath>

#include "platform/core/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"

namespace zv {

namespace {
constexpr float kGradiPerRadiante = 57.29577951f;
constexpr float kLunghezzaMinima = 0.00001f;
}  // namespace

void GuardaCentro::start() {
    camera = Camera::main();
}

// Keeps x, y and w of the rotation and drops its z part, which takes the tilt about z away.
void GuardaCentro::raddrizza() {
    Quat q = transform().rotation();
    q.z = 0;
    transform().setRotation(q);
}

void GuardaCentro::guardaCentro() {
    if (!rotazioneAttiva) {
        raddrizza();
        return;
    }
    if (!camera) camera = Camera::main();
    Camera* cam = camera.get();
    if (!cam) return;
    // Whole pixels, as the screen centre is an integer division of the screen size.
    const float cx = static_cast<float>(Screen::width() / 2), cy = static_cast<float>(Screen::height() / 2);
    centro = cam->screenToWorldPoint({cx, cy, 0});
    const Vec3 verso = centro - transform().position();
    const float lunghezza = verso.length();
    direzione = lunghezza > kLunghezzaMinima ? verso / lunghezza : Vec3::zero();
    angolo = std::atan2(direzione.y, direzione.x) * kGradiPerRadiante - 90;
    if (limitaAngolo) angolo = limita(angolo);
    // A turn of up to 180 degrees per call always reaches the target, so the target is taken at once.
    transform().setRotation(Quat::angleAxis(angolo, {0, 0, 1}));
}

float GuardaCentro::limita(float a) const {
    if (std::fabs(transform().position().x - centro.x) <= kZonaMorta) return 0;
    if (a <= -kAngoloMassimo) return -kAngoloMassimo;
    if (a >= kAngoloMassimo) return kAngoloMassimo;
    return a;
}

}  // namespace zv
