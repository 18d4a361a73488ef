// Switches the music to another song once the main camera has climbed to `altezza` (world units),
// checked every `intervallo` seconds of scaled time: a level changes its music at a point of its
// map (before the boss, say). The song goes through the sequencer on "OrigineAudioMusica", which
// pre-loads it at start; the switch happens at most once per component life, even when the song
// cannot be loaded.
//
// The endless-mode query is the level manager's, installed once for every height trigger in
// `ApplicaAnimazione::modalitaInfinita`; `gestore` is the "Gestore" component of "GameController",
// taken at each start (null outside level scenes, where the level never counts as endless).
#pragma once
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"

namespace zv {

class PellowSequencerLoops;

class EseguiSongInPunto : public Component {
public:
    // Set on the object.
    std::string brano;           // resource path of the song's text list; the sequencer may replace it by a random pick
    float altezza = 0;           // camera y at which the song changes; 0 = never
    float intervallo = 0.25f;    // seconds between two height checks
    bool nonInInfinito = false;  // nothing happens in the endless mode

    // Running state.
    Ref<GameObject> camera;  // "Main Camera"
    Ref<GameObject> musica;  // "OrigineAudioMusica"
    bool eseguito = false;
    float tempoTrascorso = 0;

    static Ref<Component> gestore;

    void start() override;
    void update() override;

private:
    PellowSequencerLoops* sequencer() const;
};

}  // namespace zv
