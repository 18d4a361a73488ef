/*
 * Counts down to the next bullet and fires when the player can be hit and lies in the cone. A
 * separate timer flips silenzio, which stops update before anything else, the countdown included.
 * The timer belongs to the enabled state: start arms it the first time, onEnable on later
 * activations, and onDisable cancels it.
 */
#include "play/enemies/SparoNemico.hpp"

#include <cmath>

#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"
#include "play/enemies/ScalaTempoLivello.hpp"
#include "play/level/Gestore.hpp"
#include "play/level/QuantiOggettiIstanzEffettivi.hpp"
#include "play/weapons/DotazioneCannone.hpp"
#include "play/weapons/GestoreDannoSparo.hpp"
#include "state/pool/ObjectPoolSystem.hpp"

namespace zv {

void SparoNemico::start() {
    avviato_ = true;
    giocatore = GameObject::findWithTag("Player");
    gestore_ = gestoreDelLivello();
    if (periodoAlternanza > 0) invoke("alternaFuoco", periodoAlternanza);
}

void SparoNemico::onEnable() {
    // Before start has run there is nothing to do here; without this check the first activation
    // would arm the timer twice, once here and once in start.
    if (!avviato_ || periodoAlternanza <= 0) return;
    silenzio = false;
    invoke("alternaFuoco", periodoAlternanza);
}

void SparoNemico::onDisable() {
    cancelInvoke("alternaFuoco");
}

void SparoNemico::alternaFuoco() {
    silenzio = !silenzio;
    invoke("alternaFuoco", periodoAlternanza);
}

bool SparoNemico::inCono(const Transform& tiratore, Vec3 punto, float ampiezza) const {
    if (sempreInCono) return true;
    const Vec3 s = tiratore.position();
    // atan2 measures from the x axis while the gun faces its up axis, hence the 90; negative
    // angles also gain a full turn, hence 270. A gun turned 180 with the player straight below has
    // a = -90 and b = -90 - 180 + 270 = 0, the centre of the cone.
    const float a = std::atan2(punto.y - s.y, punto.x - s.x) * kRad2Deg;
    const float z = math::repeat(tiratore.eulerAngles().z, 360);
    float b = a >= 0 ? a - z - 90 : a - z + 270;
    if (b < -180) b += 360;
    return -ampiezza / 2 <= b && b <= ampiezza / 2;
}

void SparoNemico::update() {
    if (silenzio) return;
    tempoSparo -= Time::deltaTime();
    const GameObject* g = giocatore.get();
    if (!g || g->layer() != kStratoGiocatore) return;
    if (tempoSparo > 0 || !bersaglioVisibile(*g)) return;
    if (!inCono(transform(), g->transform().position(), cono)) return;
    // Set rather than added to, because the countdown may be far below zero after a long wait;
    // adding would release a burst of bullets.
    tempoSparo = intervallo;
    spara();
}

bool SparoNemico::bersaglioVisibile(const GameObject& g) const {
    const auto* sr = g.getComponent<SpriteRenderer>();
    return sr && sr->enabled();
}

void SparoNemico::spara() {
    const Vec3 bocca = transform().position() + offsetGirato(transform(), offsetSparo);
    GameObject* sparo = ObjectPoolSystem::Spawn(modelloSparo.get(), bocca, transform().rotation());
    ultimoSparo = sparo;
    if (!sparo) return;
    // Written on every spawn, since a bullet reused from the pool may still carry another gun's
    // damage.
    if (auto* d = sparo->getComponent<GestoreDannoSparo>()) d->danno = dannoNemico();
    QuantiOggettiIstanzEffettivi::censisci(modelloSparo.get(), gestore_.get());
}

float SparoNemico::dannoNemico() const {
    const auto* n = getComponentInParent<GestoreDannoNemici>();
    return n ? n->danno : 1;
}

}  // namespace zv
