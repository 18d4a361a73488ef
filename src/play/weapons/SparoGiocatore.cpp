/*
 * Counts two timers down while enabled and, whenever the shot timer runs out, puts the same shot
 * object back at the muzzle instead of creating a new one.
 */
#include "play/weapons/SparoGiocatore.hpp"

#include "fx/SorgenteSuoni.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "play/weapons/DotazioneCannone.hpp"

namespace zv {

void SparoGiocatore::start() {
    sorgente_ = sorgenteSuoni();
}

void SparoGiocatore::update() {
    // Both timers stand still while disabled, so a gun switched on again resumes mid-interval.
    if (!abilitato) return;
    tempoSparo -= Time::deltaTime();
    tempoSuono -= Time::deltaTime();
    if (tempoSparo <= 0) {
        tempoSparo = intervallo;
        offsetRuotato = offsetGirato(transform(), offsetSparo);
        if (GameObject* colpo = oggettoColpo.get())
            colpo->transform().setPosition(transform().position() + offsetRuotato);
    }
    suonaACadenza(tempoSuono, intervalloSuono, sorgente_, suonoSparo, volumeSuono);
}

}  // namespace zv
