// The player's settings, in two places: the scene "Settaggi" (sound and music switches and
// volumes, difficulty, ship ahead of the finger, start mode, missile tutorial reset, reset of all
// progress, back button) and the in-level audio panel "CanvasAudio" (only the sound and music
// switches and volumes). Every control is found by name at start; the optional ones that a place
// lacks are skipped, a missing required one is logged and its handlers do nothing.
//
// The value-changed handlers are bound on the scene by method name and read the control's value
// from the control. They change the save record in memory only; the record is written by
// `indietro`, by `applicaDifficolta`, by a reset, or in a level by the HUD when it closes the
// panel. Volumes are linear 0..1 in the record and go to the mixer resource "AudioMixer" as
// 20·log10(v) decibels on "VolumeSuoni" / "VolumeMusica" (0 is silence).
//
// Main thread only; dialog answers arrive later from the scene's ModalPanel buttons.
#pragma once
#include <memory>

#include "platform/audio/AudioMixer.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "state/save/GestoreSalvataggi.hpp"
#include "state/scenes/ModalPanel.hpp"

namespace zv {

class Toggle;

class Settaggi : public Component {
public:
    // Found by name at every start ("SliderSuoni", "SliderMusica", "SliderDifficolta").
    Ref<Slider> sliderSuoni, sliderMusica, sliderDifficolta;
    // "AttivaSuoni", "AttivaMusica", "NaveAvantiDito", "AvviaInUltimoPianeta", "AvviaInLivInfinito".
    Ref<GameObject> toggleSuoni, toggleMusica, toggleNaveAvanti, toggleUltimoPianeta, toggleLivelloInfinito;
    // "OrigineAudioSuoni", "OrigineAudioMusica": the objects whose AudioSource the switches mute.
    Ref<GameObject> origineSuoni, origineMusica;
    Ref<GameObject> etichettaDifficolta;  // "EtichettaMsg"
    Ref<Button> bottoneIndietro, bottoneReset, bottoneResetTutorial;
    std::shared_ptr<AudioMixer> mixer;  // the resource "AudioMixer"
    // The scene's dialog, looked up when a question is first asked (a place that never asks one,
    // like the level's audio panel, needs none).
    Ref<ModalPanel> dialogo;
    std::shared_ptr<GestoreSalvataggi> salvataggi;
    float difficoltaIniziale = 1;  // difficulty slider value at the end of the last start
    bool interattivo = false;      // the switch handlers may change settings

    // Height of the dialog box of each question, in canvas units.
    static constexpr float kAltezzaCambioDifficolta = 323;
    static constexpr float kAltezzaReset = 261;

    // The engine's start (see `avvia`).
    void start() override;
    // After `inizializzaPannelloAudio` ran later than the engine's start, the next showing of the
    // panel makes the handlers live, as the engine's start would have.
    void onEnable() override;
    // Finds the controls, shows the record on them and makes the handlers live. Run by the
    // engine's start, by `inizializzaPannelloAudio` and by `resetProgressi`.
    void avvia();

    // Value-changed handlers (bound on the scene).
    void AggiornaSliderSuoni();
    void AggiornaSliderMusica();
    void spegni_Suoni();
    void spegni_Musica();
    void astronaveAvantiPollce();
    void AvviaDaUltimoPianeta();
    void AvviaDaLivelloInfinito();
    void aggiornaDifficolta();
    // Frame rate 30, for whichever event the scene binds it to.
    void RiduciFramerate();

    // Click listeners, added at the first start.
    void indietro();  // saves, then fades to "Start"
    void chiediReset();
    void resetTutorialRazzi();

    // The level's HUD calls this once at level start while "CanvasAudio" is active: applies the
    // stored switches and volumes to the level's sources and mixer and leaves the handlers quiet
    // until the engine's own start runs (when the player first opens the panel).
    void inizializzaPannelloAudio();

    // The difficulty of the slider position: 0 → 1 easy, 1 → 0 medium, 2 → 2 hard, else 1.
    static int difficoltaDaSlider(float valore);
    // The inverse: 1 easy → 0, 2 hard → 2, anything else → 1.
    static float sliderDaDifficolta(int difficolta);

    // Stores the slider's difficulty, writes the label and saves.
    void applicaDifficolta();
    // The tutorial reset button is usable (and looks so) exactly when `attivo`.
    void aggiornaBottoneTutorial(bool attivo);
    // Deletes the save, signs out of Play Games and shows the reset values.
    void resetProgressi();
    void confermaCambioDifficolta();
    void annullaCambioDifficolta();

private:
    void trovaControlli();
    void aggiungiAscoltatori();
    void mostraAvvio();
    void mostraImpostazioni();
    ModalPanel* pannelloDialogo();
    // Unmutes (and enables, if the scene's starter had switched it off) or mutes a source.
    static void attivaSorgente(GameObject* origine, bool attiva);
    // Record and mixer for one channel, from its slider.
    void applicaVolume(Slider* slider, float& volume, float& volumeSlider, const char* parametro);

    bool ascoltatoriAggiunti_ = false;
    bool avviatoDalMotore_ = false;
    bool avviaAlProssimoEnable_ = false;
    // The slider is being put back after a declined question: no new question for that move.
    bool ripristino_ = false;
};

}  // namespace zv
