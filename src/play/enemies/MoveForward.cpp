/*
 * Draws a speed and looks up its references in start, then in update passes three gates in order
 * (stopped camera, delay, fixed layer) before adding one step along the object's up axis. The
 * stepped position goes through seguiBersaglio, which may replace x or y with the target's, so the
 * object is placed once per frame.
 */
#include "play/enemies/MoveForward.hpp"

#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "play/enemies/ScalaTempoLivello.hpp"
#include "play/level/CameraMovement.hpp"
#include "play/level/Gestore.hpp"
#include "play/weapons/SparoGiocatoreSupplementari.hpp"

namespace zv {

namespace {
constexpr int kStratoFisso = 11;
}

void MoveForward::start() {
    gestore = gestoreDelLivello();
    velocita = Random::range(velocitaMin, velocitaMax) * scalaTempoLivello(gestore.get());
    if (GameObject* cam = GameObject::find("Main Camera")) camera = cam->getComponent<CameraMovement>();
    if (seguiNave) {
        if (Gestore* g = gestore.get()) bersaglio = g->astronave;
    } else if (!nomeBersaglio.empty()) {
        bersaglio = GameObject::find(nomeBersaglio);
    }
}

void MoveForward::update() {
    if (fermaConCamera)
        if (CameraMovement* cam = camera.get(); cam && cam->velocita == 0) return;
    // Time left over when the delay ends is dropped: with ritardo 0.5 and frames of 0.2 s the
    // object waits at 0.2 and 0.4 and takes one normal step at 0.6.
    if (ritardo > 0) {
        tempoAtteso += Time::deltaTime();
        if (tempoAtteso < ritardo) return;
        ritardo = 0;
        tempoAtteso = 0;
    }
    if (gameObject().layer() == kStratoFisso) return;
    const Vec3 passo = transform().rotation() * Vec3{0, velocita * Time::deltaTime(), 0};
    transform().setPosition(seguiBersaglio(transform().position() + passo));
}

// Only an object that is not turned about z follows; a supplementary gun as target adds its muzzle.
Vec3 MoveForward::seguiBersaglio(Vec3 nuova) const {
    GameObject* b = bersaglio.get();
    // This z is a quaternion component, not degrees: a 90 degree turn about z gives about 0.71.
    if (!b || transform().rotation().z != 0) return nuova;
    Vec3 punto = b->transform().position();
    if (auto* cannone = b->getComponent<SparoGiocatoreSupplementari>()) {
        punto.x += cannone->offsetRuotato.x;
        punto.y += cannone->offsetRuotato.y;
    }
    if (bloccaY) nuova.y = punto.y;
    if (bloccaX) nuova.x = punto.x;
    return nuova;
}

}  // namespace zv
