/*
 * Copies the sound settings from the save record, or from a default record, into the mixer and the
 * two audio sources, once at start. PellowSequencerLoops writes the same "VolumeMusica" parameter
 * from the slider volume, so the later write stands.
 */
#include "state/audio/ApplicaSettaggiMusicaNonInGame.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Log.hpp"
#include "platform/data/Resources.hpp"
#include "state/audio/PellowSequencerLoops.hpp"
#include "state/save/DichiarazionePersistenti.hpp"

namespace zv {

namespace {

// A missing object is passed over silently, while an object without an AudioSource is logged.
void abilitaSorgente(GameObject* origine, bool attiva) {
    if (!origine) return;
    if (auto* sorgente = origine->getComponent<AudioSource>())
        sorgente->setEnabled(attiva);
    else
        Log::warning("\"" + origine->name() + "\" has no AudioSource to switch");
}

}  // namespace

void ApplicaSettaggiMusicaNonInGame::start() {
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    mixer = Resources::load<AudioMixer>("AudioMixer");
    origineSuoni = GameObject::find("OrigineAudioSuoni");
    origineMusica = GameObject::find("OrigineAudioMusica");
    // Without a save manager the defaults apply, as on a first start.
    const Persistenti predefinito;
    // Binds without a copy; the salvataggi member keeps the record alive meanwhile.
    const Persistenti& record = salvataggi ? salvataggi->record : predefinito;

    volumeSuoni = record.volumeSuoni;
    volumeMusica = record.volumeMusiche;
    // For example, a volume of 0.5 becomes about -6 dB, and 1 becomes 0 dB.
    decibelSuoni = PellowSequencerLoops::decibel(volumeSuoni);
    decibelMusica = PellowSequencerLoops::decibel(volumeMusica);
    if (mixer) {
        mixer->setFloat("VolumeSuoni", decibelSuoni);
        mixer->setFloat("VolumeMusica", decibelMusica);
    }
    abilitaSorgente(origineSuoni.get(), record.attivaSuoni);
    abilitaSorgente(origineMusica.get(), record.attivaMusiche);
}

}  // namespace zv
