// Tells on which sides a sprite has completely left the main camera's screen rectangle, optionally
// with the top edge lowered by `margineAlto`. A plain object owned by the component that asks (the
// off-screen removal); it keeps the inputs and result of its last test for that owner to read.
//
// Every test recomputes the rectangle from the camera (it scrolls every frame). Without a main camera
// the rectangle is unbounded, so nothing counts as off screen; an object without a sprite renderer is
// tested as a point at its position. Both are logged once per instance.
#pragma once
#include "platform/core/Math.hpp"
#include "state/screen/EsitoConfini.hpp"
#include "state/screen/LimitiSchermo.hpp"

namespace zv {

class GameObject;

class ControlloConfiniSchermo {
public:
    Vec2 dimensioneSprite;  // world-space width and height of the last tested sprite's bounds
    LimitiSchermo limiti;   // rectangle of the last test
    Vec3 posizione;         // world position of the last tested object
    float margineAlto = 0;  // world units the top edge is lowered by; negative raises it
    EsitoConfini esito;     // flags of the last test

    // The main camera's screen rectangle with margineAlto taken off `alto`.
    LimitiSchermo CalcolaLimiti();
    // Measures `oggetto`'s sprite renderer and position against CalcolaLimiti(), stores all of it
    // above and returns the flags (the stored copy).
    EsitoConfini Verifica(const GameObject& oggetto);

private:
    bool segnalatoSenzaCamera_ = false;
    bool segnalatoSenzaSprite_ = false;
};

}  // namespace zv
