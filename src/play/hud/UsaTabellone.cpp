/*
 * Takes a message from text to exit. `mostraMessaggio` fills the widget, puts a state name in
 * `animazioneInAttesa` and starts a timer; `avviaAnimazione` plays that name, and `FineAnimazione`
 * clears the widget. `alternanza` carries the choice of animation over to the next message.
 */
#include "play/hud/UsaTabellone.hpp"

#include "fx/SorgenteSuoni.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Text.hpp"
#include "platform/ui/Text.hpp"
#include "play/level/Gestore.hpp"
#include "state/scenes/ApplicaAnimazione.hpp"

namespace zv {

Text* UsaTabellone::widget() const {
    return getComponentInChildren<Text>(true);
}

void UsaTabellone::start() {
    sorgenteSuoni = zv::sorgenteSuoni();
    GameObject* gc = GameObject::find("GameController");
    gestore = gc ? gc->getComponent<Gestore>() : nullptr;
}

void UsaTabellone::mostraMessaggio(const std::string& t, std::int32_t cue, bool alternativa, bool forzato) {
    // With no manager found, a win cannot be seen and every message passes.
    if (!forzato && gestore && gestore->livelloVinto) return;
    testo = t;
    if (Text* w = widget()) {
        w->text = text::replaceAll(t, "<br>", "\n");
        w->setEnabled(true);
    }
    // Returns before `suona`, so the cue of a forced message is ignored.
    if (forzato) {
        alternanza = true;
        animazioneInAttesa = animazioneForzata;
        invoke("avviaAnimazione", ritardo);
        return;
    }
    // From the start, ordinary messages run A, B, A. An alternative one in between sets the flag,
    // so the next ordinary one is B whatever came before.
    if (alternativa) {
        alternanza = true;
        animazioneInAttesa = animazioneAlternativa;
    } else if (alternanza) {
        alternanza = false;
        animazioneInAttesa = animazioneB;
    } else {
        alternanza = true;
        animazioneInAttesa = animazioneA;
    }
    invoke("avviaAnimazione", ritardo);
    suona(cue);
}

// `clip` points at the member instead of copying it. Null means a cue without a sound; the second
// test catches a cue whose clip was not set.
void UsaTabellone::suona(std::int32_t cue) {
    const std::shared_ptr<AudioClip>* clip = cue == 5 ? &suono5 : cue == 4 ? &suono4 : cue == 3 ? &suono3 : nullptr;
    AudioSource* s = sorgenteSuoni.get();
    if (!clip || !*clip || !s || !s->enabled()) return;
    s->playOneShot(*clip, volume);
}

void UsaTabellone::nascondiTesto() {
    if (Text* w = widget()) w->setEnabled(false);
}

void UsaTabellone::FineAnimazione() {
    if (Text* w = widget()) {
        w->text.clear();
        w->setEnabled(false);
    }
}

// The name is read when the timer fires. With `ritardo` 0.5, an A message at 0 s and a B message
// at 0.2 s play B at 0.5 s and B again at 0.7 s.
void UsaTabellone::avviaAnimazione() {
    if (auto* anim = getComponent<ApplicaAnimazione>())
        anim->Riproduci(animazioneInAttesa, true, false);
    else
        Log::error("UsaTabellone: \"" + gameObject().name() + "\" has no ApplicaAnimazione");
}

bool UsaTabellone::animazioneInCorso() const {
    auto* anim = getComponent<Animator>();
    if (!anim) return false;
    const AnimatorStateInfo st = anim->currentState(1);
    return st.length > st.normalizedTime;
}

UsaTabellone* UsaTabellone::diScena() {
    GameObject* go = GameObject::find("Tabellone");
    UsaTabellone* t = go ? go->getComponent<UsaTabellone>() : nullptr;
    if (!t) Log::error("UsaTabellone: no \"Tabellone\" with a message board in the scene");
    return t;
}

}  // namespace zv
