/*
 * Fires pooled shots on a countdown: update runs the timers, spara places a shot at the turned
 * muzzle and seguiQuestoCannone ties it to the gun when asked. start has to run before the first
 * shot, since it builds `offsetSparo` from the two muzzle fields.
 */
#include "play/weapons/SparoGiocatoreSupplementari.hpp"

#include "fx/SorgenteSuoni.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "play/enemies/MoveForward.hpp"
#include "play/enemies/ScalaTempoLivello.hpp"
#include "play/level/Gestore.hpp"
#include "play/level/QuantiOggettiIstanzEffettivi.hpp"
#include "play/weapons/DotazioneCannone.hpp"
#include "state/pool/ObjectPoolSystem.hpp"

namespace zv {

void SparoGiocatoreSupplementari::start() {
    sorgente_ = sorgenteSuoni();
    gestore_ = gestoreDelLivello();
    offsetSparo = {latoBocca, altezzaBocca, 0};
}

void SparoGiocatoreSupplementari::update() {
    if (gameObject().layer() == kStratoParteRaccoglibile || !modelloSparo || !abilitato) return;
    // Both timers stand still while the gun is off, so enabling it again resumes the wait where it
    // stopped.
    tempoSparo -= Time::deltaTime();
    tempoSuono -= Time::deltaTime();
    if (tempoSparo <= 0) spara();
    suonaACadenza(tempoSuono, intervalloSuono, sorgente_, suonoSparo, volumeSuono);
}

void SparoGiocatoreSupplementari::spara() {
    // Refilled in full, not added to, so one update fires one shot at most: with 0.25 s, a timer
    // at -0.1 goes back to 0.25. A failed spawn waits the full interval too.
    tempoSparo = intervallo;
    offsetRuotato = offsetGirato(transform(), offsetSparo);
    const Vec3 bocca = transform().position() + offsetRuotato;
    GameObject* sparo = ObjectPoolSystem::Spawn(modelloSparo.get(), bocca, transform().rotation());
    ultimoSparo = sparo;
    if (!sparo) return;
    if (seguiCannone) seguiQuestoCannone(*sparo);
    QuantiOggettiIstanzEffettivi::censisci(modelloSparo.get(), gestore_.get());
    // Repeats the spawn position once parenting is done, so the shot starts at the muzzle.
    sparo->transform().setPosition(bocca);
}

// The shot is still placed and the gun still sounds when the scene has no object of the gun's name:
// it is then parented under the gun itself.
void SparoGiocatoreSupplementari::seguiQuestoCannone(GameObject& sparo) {
    if (auto* mover = sparo.getComponent<MoveForward>()) {
        mover->nomeBersaglio = gameObject().name();
        mover->bloccaX = bloccaX;
        mover->bloccaY = bloccaY;
    }
    GameObject* padre = GameObject::find(gameObject().name());
    sparo.transform().setParent(padre ? &padre->transform() : &transform(), true);
}

}  // namespace zv
