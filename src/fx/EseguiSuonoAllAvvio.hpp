// Plays `clip` once as a one-shot on the sound source ("OrigineAudioSuoni"), `ritardo` seconds of
// scaled time after its object becomes active, and again after every enabling (a pooled effect
// sounds once per spawn). The countdown is tested before the frame's time is added, so even with
// `ritardo` 0 the sound comes in the second frame after the enabling. A disabled sound source (the
// sound switch is off) or no clip keeps it silent; a missing source is looked up again and the
// countdown restarts.
#pragma once
#include <memory>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Component.hpp"

namespace zv {

class EseguiSuonoAllAvvio : public Component {
public:
    // Set on the object.
    std::shared_ptr<AudioClip> clip;
    float volume = 1;   // scale of the one-shot
    float ritardo = 0;  // seconds

    // Running state.
    Ref<AudioSource> sorgente;
    bool suonato = false;      // played since the last enabling
    float tempoTrascorso = 0;  // seconds since the last enabling

    void suona();

    void start() override;
    void onEnable() override;
    void update() override;
};

}  // namespace zv
