/*
 * Measures the thumb once, then clamps its position to the camera's screen after the frame's
 * updates, moving the linked object along when the top edge pushes back.
 */
#include "play/player/PolliceConfini.hpp"

#include "platform/core/Transform.hpp"
#include "play/player/MisuraSprite.hpp"

namespace zv {

void PolliceConfini::start() {
    if (GameObject* s = oggettoSprite.get())
        dimensione = dimensioneSpriteScalata(*s, transform().lossyScale(), dimensione);
}

LimitiSchermo PolliceConfini::calcolaLimiti() const {
    return LimitiSchermo::dellaCameraPrincipale().value_or(limiti);
}

void PolliceConfini::lateUpdate() {
    const auto schermo = LimitiSchermo::dellaCameraPrincipale();
    // Without a camera the thumb and the last `limiti` stay as they are.
    if (!schermo) return;
    limiti = *schermo;
    Vec3 p = transform().position();
    const float w = dimensione.x, h = dimensione.y;
    if (p.y > limiti.alto - h / 2) {
        p.y = limiti.alto - h / 2;
        // Top 5 and height 1 put the thumb at 4.5 and the linked object at 3.5, keeping its x.
        if (GameObject* c = oggettoCollegato.get())
            c->transform().setPosition({c->transform().position().x, p.y - h, 0});
    }
    if (p.y < limiti.basso + h / 2) p.y = limiti.basso + h / 2;
    if (p.x > limiti.destra - w / 2) p.x = limiti.destra - w / 2;
    if (p.x < limiti.sinistra + w / 2) p.x = limiti.sinistra + w / 2;
    transform().setPosition(p);
}

}  // namespace zv
