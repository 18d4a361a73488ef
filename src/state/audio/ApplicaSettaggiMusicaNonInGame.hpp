// Applies the stored sound settings when a menu scene starts: the mixer's "VolumeSuoni" and
// "VolumeMusica" get the stored volumes in decibels (a volume of 0 is silence), and the audio
// sources of "OrigineAudioSuoni" and "OrigineAudioMusica" are enabled or disabled by the sound and
// music switches. It offers nothing to other code; what it applied stays readable in its fields.
#pragma once
#include <memory>

#include "platform/audio/AudioMixer.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "state/save/GestoreSalvataggi.hpp"

namespace zv {

class ApplicaSettaggiMusicaNonInGame : public Component {
public:
    std::shared_ptr<GestoreSalvataggi> salvataggi;  // the scene's, taken at start
    std::shared_ptr<AudioMixer> mixer;              // the resource "AudioMixer"
    Ref<GameObject> origineSuoni;                   // "OrigineAudioSuoni", when the scene has it
    Ref<GameObject> origineMusica;                  // "OrigineAudioMusica", when the scene has it
    float volumeSuoni = 0;                          // linear volumes applied
    float volumeMusica = 0;
    float decibelSuoni = 0;  // what the mixer was given
    float decibelMusica = 0;

    void start() override;
};

}  // namespace zv
