#include "play/player/AvvicinaComponenti.hpp"

#include <cmath>

#include "fx/RuotaZ.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"

namespace zv {

namespace {
// Rounding half to even, at `decimali` decimals.
float arrotonda(float v, int decimali) {
    const float scala = decimali == 1 ? 10.f : 100.f;
    return std::nearbyint(v * scala) / scala;
}
}  // namespace

void AvvicinaComponenti::onEnable() {
    arrivato = false;
    const Vec3 locale = transform().localPosition();
    if (casa.x == 0 && casa.y == 0) casa = {locale.x, locale.y};
    if (daDestra)
        partenza = {casa.x + distanza, casa.y, 0};
    else if (daSinistra)
        partenza = {casa.x - distanza, casa.y, 0};
    else if (daSopra)
        partenza = {casa.x, casa.y + distanza, 0};
    else if (daSotto)
        partenza = {casa.x, casa.y - distanza, 0};
    transform().setLocalPosition(partenza);
    rotazioneIniziale = transform().localRotation();
}

void AvvicinaComponenti::update() {
    if (arrivato) return;
    const Vec3 locale = transform().localPosition();
    residuo = {casa.x - locale.x, casa.y - locale.y, 0 - locale.z};
    // The part moves until the arrival test below passes. A 0.1-unit stop measured between its world
    // position and its local home would freeze it halfway whenever its path crosses that point, and
    // one measured in local space would stop it short of the rounding that ends the slide.
    transform().translate(residuo * (rapidita * Time::deltaTime()), Space::World);
    if (aCasa()) arriva();
}

bool AvvicinaComponenti::aCasa() const {
    const Vec3 locale = transform().localPosition();
    if (daDestra || daSinistra) return arrotonda(locale.x, 2) == arrotonda(casa.x, 2);
    if (daSopra) return arrotonda(locale.y, 2) == arrotonda(casa.y, 2);
    if (daSotto) return arrotonda(locale.y, 1) == arrotonda(casa.y, 1);
    return false;
}

void AvvicinaComponenti::arriva() {
    if (auto* ruota = getComponent<RuotaZ>(); ruota && ruota->enabled()) {
        ruota->setEnabled(false);
        transform().setLocalRotation(rotazioneIniziale);
    }
    arrivato = true;
}

}  // namespace zv
