// A message board: a HUD text that enters and leaves with an animation ("Tabellone" under
// "CanvasScreen"; the slot panel has its own on "PunteggioTab"). The object carries an
// `ApplicaAnimazione` with its Animator, and the text widget in a child.
//
// `mostraMessaggio` shows the text at once ("<br>" becomes a line break) and plays an animation
// `ritardo` seconds (game time) later: ordinary messages alternate `animazioneA` / `animazioneB`
// from the level's start; the alternative and the forced forms play their own state and make the
// next ordinary message use B. Once the level is won only forced messages get through. The board's
// animations raise `FineAnimazione` when a message has left.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class AudioSource;
class Gestore;

class UsaTabellone : public Component {
public:
    // Set on the scene.
    float ritardo = 0;  // seconds between the text and its animation
    std::shared_ptr<AudioClip> suono3, suono4, suono5;
    float volume = 1;
    std::string animazioneA, animazioneB, animazioneAlternativa, animazioneForzata;

    std::string testo;        // the last text received, "<br>" unchanged
    bool alternanza = false;  // false: the next ordinary message plays A; true: B
    std::string animazioneInAttesa;

    // Found at start.
    Ref<AudioSource> sorgenteSuoni;
    Ref<Gestore> gestore;

    void start() override;

    // Cue 3, 4 or 5 plays `suono3`..`suono5` (ordinary messages only, and only with the sound
    // switch on); any other cue plays nothing.
    void mostraMessaggio(const std::string& t, std::int32_t cue, bool alternativa, bool forzato);
    // Hides the text widget; the text stays.
    void nascondiTesto();
    // Animation event: the text emptied and hidden.
    void FineAnimazione();
    // By timer: plays `animazioneInAttesa` as it is when the timer runs (forced restart, forward).
    // Later messages do not cancel a pending start.
    void avviaAnimazione();
    // The current state of the animator's layer 1 has not played through yet.
    bool animazioneInCorso() const;

    // The board of the scene's "Tabellone"; null, logged, when there is none.
    static UsaTabellone* diScena();

private:
    class Text* widget() const;
    void suona(std::int32_t cue);
};

}  // namespace zv
