/*
 * Counts up to the delay, then sounds the clip once per enabling.
 */
#include "fx/EseguiSuonoAllAvvio.hpp"

#include "fx/SorgenteSuoni.hpp"
#include "platform/core/Time.hpp"

namespace zv {

void EseguiSuonoAllAvvio::start() {
    tempoTrascorso = 0;
    suonato = false;
    sorgente = sorgenteSuoni();
}

void EseguiSuonoAllAvvio::onEnable() {
    tempoTrascorso = 0;
    suonato = false;
}

void EseguiSuonoAllAvvio::update() {
    if (suonato) return;
    if (tempoTrascorso > ritardo) {
        // Must precede suona: when the source is missing, suona calls start, which clears this
        // flag again so that a later frame retries.
        suonato = true;
        suona();
        tempoTrascorso = 0;
    }
    tempoTrascorso += Time::deltaTime();
}

void EseguiSuonoAllAvvio::suona() {
    AudioSource* s = sorgente.get();
    if (!s) {
        start();
        return;
    }
    if (s->isActiveAndEnabled() && clip) s->playOneShot(clip, volume);
}

}  // namespace zv
