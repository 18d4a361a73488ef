/*
 * Moves a ball by setting its velocity directly at each stage and lets physics carry it in
 * between. onEnable starts a chain of timers, iniziaIngresso then fineIngresso, and onDisable cuts
 * it. Once in play, fixedUpdate rescues a stalled ball, while onCollisionEnter2D steers it and
 * notices when the paddle has gone.
 */
#include "play/minigames/PallinaFisica.hpp"

#include <cmath>

#include "fx/RisorseFx.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Text.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "play/minigames/GestioneStanghetta.hpp"
#include "state/scenes/ApplicaAnimazione.hpp"

namespace zv {

// A pooled ball comes back with the timers of its last life cancelled and starts over here, so
// every spawn enters the same way.
void PallinaFisica::onEnable() {
    if (!stanghetta) stanghetta = GestioneStanghetta::paletta();
    if (!sorgenteSuoni)
        if (GameObject* s = GameObject::find("OrigineAudioSuoni")) sorgenteSuoni = s->getComponent<AudioSource>();
    corpo = getComponent<Rigidbody2D>();
    uscitaPrevista = false;
    // The last life may have ended during the entry, with the collider still off.
    collider(true);
    riseminaDaOrologio();
    // The draw only picks left or right. At 4 per axis the speed is about 5.66.
    impostaVelocita(Random::range(0, 2) == 0 ? Vec2{velocita, -velocita} : Vec2{-velocita, -velocita});
    // With the defaults the entry starts 0.5 s after the spawn and ends at 2.5 s.
    invoke("iniziaIngresso", attesaIngresso);
}

void PallinaFisica::onDisable() {
    // A timer left pending could otherwise fire in the ball's next life.
    cancelInvoke();
}

void PallinaFisica::iniziaIngresso() {
    collider(false);
    impostaVelocita({velocitaIngresso, -velocitaIngresso});
    invoke("fineIngresso", durataIngresso);
}

void PallinaFisica::fineIngresso() {
    collider(true);
    impostaVelocita({velocita, -velocita});
}

void PallinaFisica::fixedUpdate() {
    const auto* c = getComponent<CircleCollider2D>();
    Rigidbody2D* rb = corpo.get();
    // The collider test keeps this relaunch out of the entry phase.
    if (rb && c && c->enabled() && rb->velocity().length() < velocitaMinima) impostaVelocita({velocita, -velocita});
}

void PallinaFisica::onCollisionEnter2D(Collision2D& collisione) {
    GameObject* paletta = stanghetta.get();
    // The flag lets only the first such contact start the fade timer.
    if (!uscitaPrevista && paletta && !paletta->activeInHierarchy()) {
        uscitaPrevista = true;
        invoke("sfumaPallina", attesaUscita);
    }
    Rigidbody2D* rb = corpo.get();
    const std::string& nome = collisione.bodyObject().name();
    if (rb && collisione.collider) {
        const Vec2 v = rb->velocity();
        if (nome == "PlayerShip") {
            const float larghezza = collisione.collider->bounds().width;
            const float f = larghezza > 0
                                ? (transform().position().x - collisione.collider->transform().position().x) / larghezza
                                : 0;
            // Normalizing keeps the speed at 5.5 with the defaults, wherever the ball strikes. On
            // a paddle 2 wide, a hit 0.5 right of centre gives f = 0.25 and a velocity of about
            // (1.33, 5.34).
            impostaVelocita(Vec2{f, 1}.normalized() * (velocita + spintaPaletta));
        } else if (nome == "MuroDx" || nome == "MuroSx") {
            // The push follows the present direction, and zero counts as upward, so a perfectly
            // flat run is broken too.
            if (std::fabs(v.y) <= sogliaVerticale) rb->addForce({0, v.y >= 0 ? spinta : -spinta});
        } else if (nome == "MuroUp" || text::contains(nome, "Mattoncino")) {
            if (std::fabs(v.x) <= sogliaOrizzontale) rb->addForce({v.x >= 0 ? spinta : -spinta, 0});
        }
    }
    AudioSource* s = sorgenteSuoni.get();
    if (s && s->enabled() && suonoRimbalzo) s->playOneShot(suonoRimbalzo, volumeRimbalzo);
}

void PallinaFisica::sfumaPallina() {
    if (!gameObject().activeInHierarchy()) return;
    if (auto* a = getComponent<ApplicaAnimazione>()) a->Riproduci("Sfumatura2", false, false);
}

void PallinaFisica::impostaVelocita(Vec2 v) {
    if (Rigidbody2D* rb = corpo.get()) rb->setVelocity(v);
}

void PallinaFisica::collider(bool acceso) {
    if (auto* c = getComponent<CircleCollider2D>()) c->setEnabled(acceso);
}

}  // namespace zv
