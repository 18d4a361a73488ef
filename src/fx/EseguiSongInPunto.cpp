/*
 * Polls the camera's height and asks the sequencer for the song once the threshold is reached.
 */
#include "fx/EseguiSongInPunto.hpp"

#include <cmath>

#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "state/audio/PellowSequencerLoops.hpp"
#include "state/scenes/ApplicaAnimazione.hpp"

namespace zv {

Ref<Component> EseguiSongInPunto::gestore;

PellowSequencerLoops* EseguiSongInPunto::sequencer() const {
    GameObject* m = musica.get();
    return m ? m->getComponent<PellowSequencerLoops>() : nullptr;
}

void EseguiSongInPunto::start() {
    musica = GameObject::find("OrigineAudioMusica");
    camera = GameObject::find("Main Camera");
    if (!camera && Camera::main()) camera = &Camera::main()->gameObject();
    eseguito = false;
    if (PellowSequencerLoops* s = sequencer())
        s->caricaBrano(brano);
    else
        Log::warning("EseguiSongInPunto on \"" + name() + "\": no music sequencer on \"OrigineAudioMusica\"");
    GameObject* controller = GameObject::find("GameController");
    gestore = controller ? controller->getComponent("Gestore") : nullptr;
}

void EseguiSongInPunto::update() {
    if (nonInInfinito) {
        Component* g = gestore.get();
        auto infinito = ApplicaAnimazione::modalitaInfinita;
        // Leaves before any time is added, so the check timer stands still in the endless mode.
        if (g && infinito && infinito(*g)) return;
    }
    tempoTrascorso += Time::deltaTime();
    if (tempoTrascorso < intervallo) return;
    // Keeps the remainder for an even rhythm: with 0.25 as interval and 0.6 accumulated, one check
    // runs and 0.1 carries over. An interval of 0 is handled apart, as fmod by zero gives NaN.
    tempoTrascorso = intervallo > 0 ? std::fmod(tempoTrascorso, intervallo) : 0.0f;

    if (eseguito || altezza == 0 || !camera) return;
    if (camera->transform().position().y < altezza) return;
    // Set before the sequencer is looked up, so a missing one uses up the single attempt too.
    eseguito = true;
    if (PellowSequencerLoops* s = sequencer()) s->suonaBrano(brano, false, false);
}

}  // namespace zv
