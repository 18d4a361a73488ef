// The music loop sequencer, on the scene's music source object ("OrigineAudioMusica"). A song is a
// text resource of loop lines, "<clip>|<repeat count>" separated by line feeds, with no empty line
// (not even a line feed after the last one); the clips are the audio resources in the song's own
// folder, stereo at 44100 Hz. A loaded song is expanded and concatenated into one stereo clip
// ("Combine"), cached under the name it was asked for, and played (looping or not) on the audio
// source beside the sequencer, at once or after `ritardoAvvio` seconds of scaled time.
//
// The music volume lives in the mixer resource "AudioMixer" as "VolumeMusica", in decibels: the
// fade-out lowers it from the stored slider volume by 0.4 (linear) per second of scaled time, and a
// stop sets it back to that stored volume.
//
// Creation (awake) takes the scene's save manager, the own AudioSource (add it before the
// sequencer, or it is looked up again at each use), the mixer, pre-loads `branoIniziale` and
// `secondoBrano` and, with `avviaSubito`, starts `branoIniziale` after the delay.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Component.hpp"
#include "state/save/GestoreSalvataggi.hpp"

namespace zv {

class PellowSequencerLoops : public Component {
public:
    // One loop line of a song.
    struct Loop {
        std::shared_ptr<AudioClip> clip;  // null when the resource was not found
        int Ripetizione = 0;              // 0 or less: the loop is left out
    };
    // A cached song: the name it was asked for, its loops and their concatenation (null when no
    // loop gave a sample).
    struct Brano {
        std::string nome;
        std::vector<Loop> loops;
        std::shared_ptr<AudioClip> clip;
    };

    // The scene's save manager, shared by every sequencer; it gives the stored music slider volume.
    // Taken again at each creation (null in a scene without "GameController": the default record's
    // volume is used then).
    static std::shared_ptr<GestoreSalvataggi> salvataggi;

    // Set on the scene.
    std::string branoIniziale;  // song loaded at creation
    bool avviaSubito = false;   // play `branoIniziale` (delayed) at creation
    bool inLoop = false;        // the source loops the song
    float ritardoAvvio = 0;     // seconds of scaled time before a delayed start
    bool casuale = false;       // every load picks a random song of `candidati` instead
    std::vector<std::string> candidati;
    std::string secondoBrano;  // a second song pre-loaded at creation, when not empty

    // Running state.
    Ref<AudioSource> sorgente;
    std::shared_ptr<AudioMixer> mixer;
    float attesaCorrente = 0;   // delay of the pending start, seconds
    std::string branoCorrente;  // none at first
    std::string branoScelto;    // the song chosen by the last play request
    bool inSfumatura = false;
    float volumeSfumatura = 0;                            // linear music volume while fading out
    std::vector<Brano> brani;                             // the cache; scanned in order, first match wins
    std::vector<std::shared_ptr<AudioClip>> clipEspanse;  // the expanded loop list of the last song built

    // Linear volume (0..1) as the mixer's decibels: 20·log10(v); 0 or less is minus infinity
    // (silence).
    static float decibel(float lineare);

    // Loads the song `nome` (a resource path; a trailing ".txt" is dropped) into the cache. With
    // `casuale` and candidates, `nome` is first replaced by a random candidate (the generator is
    // reseeded from the wall-clock millisecond), and the caller sees the pick. A song that cannot be
    // read (missing, an empty line, a line without "|", a count that is not a number) is logged as an
    // error and not cached. A song already cached under the same name is not built again.
    void caricaBrano(std::string& nome);

    // Stops what plays (ending a fade), loads `nome` when it is not the current song, and schedules
    // `avvia` (at once, or after `ritardoAvvio` when `ritardato`) with the first cached song whose
    // name contains `nome` (an empty name matches the first song). `mantieni` keeps the current song
    // and restarts it. Nothing is scheduled when no cached song matches.
    void suonaBrano(std::string nome, bool mantieni, bool ritardato);

    // Starts the fade-out from the stored slider volume; a call while a fade runs changes nothing.
    void sfuma();
    void sfumaAlias();
    // Stops the music and sets "VolumeMusica" back to the stored slider volume.
    void ferma();
    // Timed call: plays the source when it is enabled (a music switch that is off disables it).
    void avvia();

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    AudioSource* fonte();
    AudioMixer* mescolatore();
    float volumeSalvato() const;
    void impostaVolumeMusica(float lineare);
    // The song's loops; false (with the reason in `errore`) when the song cannot be read.
    static bool leggiLoops(const std::string& percorso, std::vector<Loop>& loops, std::string& errore);
    std::shared_ptr<AudioClip> costruisciClip(const Brano& brano);
    static std::shared_ptr<AudioClip> unisciClip(const std::vector<std::shared_ptr<AudioClip>>& clips);
};

}  // namespace zv
