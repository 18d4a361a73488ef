/*
 * Fires pooled shots on a countdown once its start-up has run. `onEnable` and `start` both lead to
 * `avvio`, and two flags let only the first of them through; it caches the scene objects and sets
 * `pronto`, at once or by timer. From then on `update` asks `puoSparare` each frame, and `spara`
 * spawns the shot, adjusts it and counts it towards the limit.
 */
#include "play/weapons/ModuloSparo.hpp"

#include "fx/RisorseFx.hpp"
#include "fx/SorgenteSuoni.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "play/enemies/MoveForward.hpp"
#include "play/enemies/ScalaTempoLivello.hpp"
#include "play/level/Gestore.hpp"
#include "play/level/QuantiOggettiIstanzEffettivi.hpp"
#include "play/pickups/GestoreComboESpeciali.hpp"
#include "play/player/GestioneBarraEnergia.hpp"
#include "play/player/SparoAttivo.hpp"
#include "play/weapons/DotazioneCannone.hpp"
#include "state/pool/ObjectPoolSystem.hpp"

namespace zv {

void ModuloSparo::onEnable() {
    if (!avviato_ && !inAttesa_) avvio();
}

void ModuloSparo::start() {
    if (!avviato_ && !inAttesa_) avvio();
}

void ModuloSparo::avvio() {
    if (avvioRitardato) {
        inAttesa_ = true;
        invoke("avvioDopoRitardo", 1);
        return;
    }
    avviato_ = true;
    if (Transform* padre = transform().parent()) portatore = &padre->gameObject();
    sorgente_ = sorgenteSuoni();
    gestore_ = gestoreDelLivello();
    canvasWorld_ = GameObject::find("CanvasWorld");
    combo_ = GestoreComboESpeciali::diScena();
    offsetSparo = {0, altezzaBocca, 0};
    if (alternaSprite)
        if (GameObject* m = modelloSparo.get())
            if (auto* sr = m->getComponent<SpriteRenderer>()) primoSprite = sr->sprite;
    // With an interval of 0.25 s the gun becomes ready after 0.25 s. The shot countdown does not
    // run meanwhile, so if it still stands at 0 the first shot leaves at the next update that may
    // fire.
    if (attesaIniziale)
        invoke("diventaPronto", intervallo);
    else
        pronto = true;
}

void ModuloSparo::diventaPronto() {
    pronto = true;
}

void ModuloSparo::OnDespawn() {
    cancelInvoke();
    // Cleared together with the timer: left set, it would block `avvio` at the next enabling.
    inAttesa_ = false;
}

void ModuloSparo::avvioDopoRitardo() {
    inAttesa_ = false;
    // Cleared before `avvio` is called again, or the start-up would be put off by another second
    // without end.
    avvioRitardato = false;
    colpiMassimi = 0;
    avvio();
}

bool ModuloSparo::puoSparare() const {
    if (GameObject* p = portatore.get())
        if (auto* flag = p->getComponent<SparoAttivo>(); flag && !flag->attivo) return false;
    if (!pronto || gameObject().layer() == kStratoParteRaccoglibile || !modelloSparo) return false;
    const Gestore* g = gestore_.get();
    return !(g && g->minigiocoAttivo);
}

void ModuloSparo::update() {
    if (avvioRitardato) return;
    // The limit switches the gun off from the next frame on; this frame's step still runs.
    if (colpiMassimi > 0 && colpiSparati == colpiMassimi) {
        colpiSparati = 0;
        setEnabled(false);
    }
    // A gun that may not fire also stops its countdowns, which later go on from the same values.
    if (!puoSparare()) return;
    tempoSparo -= Time::deltaTime();
    tempoSuono -= Time::deltaTime();
    if (tempoSparo <= 0) spara();
    suonaACadenza(tempoSuono, intervalloSuono, sorgente_, suonoSparo, volumeSuono);
}

// The index is drawn from [0, count - 1), so the last entry of a list of two or more never comes up.
// Kept as the game has always drawn it.
float ModuloSparo::prossimoIntervallo() {
    if (intervalliCasuali.empty()) return intervallo;
    riseminaDaOrologio();
    const int i = Random::range(0, static_cast<int>(intervalliCasuali.size()) - 1);
    intervallo = intervalliCasuali[static_cast<std::size_t>(i)];
    return intervallo;
}

void ModuloSparo::spara() {
    // Set before the spawn, so a failed one waits a whole interval rather than trying again every
    // frame.
    tempoSparo = prossimoIntervallo();
    offsetRuotato = offsetGirato(transform(), offsetSparo);
    const Vec3 bocca = transform().position() + offsetRuotato;
    GameObject* sparo = ObjectPoolSystem::Spawn(modelloSparo.get(), bocca, transform().rotation());
    ultimoSparo = sparo;
    if (!sparo) return;
    if (agganciaSparo) aggancia(*sparo);
    ++colpiSparati;
    restituisciEnergia();
    if (velocitaSparo != 0)
        if (auto* mover = sparo->getComponent<MoveForward>()) mover->velocitaMin = mover->velocitaMax = velocitaSparo;
    if (alternaSprite) alterna(*sparo);
    QuantiOggettiIstanzEffettivi::censisci(modelloSparo.get(), gestore_.get());
    // Written again as the last step, after any re-parenting, so the shot ends up at the muzzle.
    sparo->transform().setPosition(bocca);
}

void ModuloSparo::aggancia(GameObject& sparo) {
    if (sottoIlModulo) {
        sparo.transform().setParent(&transform(), true);
    } else {
        // Looked up again in case the canvas was not found at start-up; without it the shot keeps
        // the parent it has.
        if (!canvasWorld_) canvasWorld_ = GameObject::find("CanvasWorld");
        if (GameObject* cw = canvasWorld_.get()) sparo.transform().setParent(&cw->transform(), true);
    }
}

void ModuloSparo::restituisciEnergia() {
    const GestoreComboESpeciali* combo = combo_.get();
    // With 10 to give back over 4 shots, each shot returns 2.5. A gun without a limit has no count
    // to divide by and returns nothing.
    if (colpiMassimi <= 0 || !combo || combo->energiaRestituita <= 0) return;
    if (!barraEnergia_) barraEnergia_ = GestioneBarraEnergia::diScena();
    if (GestioneBarraEnergia* barra = barraEnergia_.get())
        barra->modificaEnergia(false, static_cast<float>(combo->energiaRestituita) / static_cast<float>(colpiMassimi));
}

void ModuloSparo::alterna(GameObject& sparo) {
    // The flag starts false, so the first shot takes the template's sprite and the second the
    // other one.
    if (auto* sr = sparo.getComponent<SpriteRenderer>()) sr->sprite = spriteAlternato ? secondoSprite : primoSprite;
    spriteAlternato = !spriteAlternato;
}

}  // namespace zv
