/*
 * Keeps the controls, the in-memory save record and the audio output in step. A start copies the
 * record onto the controls and then sets interattivo; from then on a handler reads its own control
 * and writes the record, and for sound also the AudioSource or the mixer. Setting a control from
 * code can run the same handler, so interattivo and ripristino_ tell the program's own moves from
 * the player's. A difficulty change or a reset may pass through the dialog, whose answer continues
 * the work in a later call.
 */
#include "screens/Settaggi.hpp"

#include <array>
#include <string>

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/data/Resources.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/services/PlayGamesClient.hpp"
#include "platform/services/Services.hpp"
#include "platform/ui/Outline.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "screens/CollegaPulsante.hpp"
#include "state/audio/PellowSequencerLoops.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/scenes/AvviaDissolvenza.hpp"

namespace zv {
namespace {

// An empty reference and an object without a Toggle both give null, so callers need one test for
// either case.
Toggle* interruttore(const Ref<GameObject>& go) {
    return go ? go->getComponent<Toggle>() : nullptr;
}

// A missing toggle reads as off. The two start-mode handlers rely on this when they test the pair.
bool acceso(const Ref<GameObject>& go) {
    Toggle* t = interruttore(go);
    return t && t->isOn();
}

void accendi(const Ref<GameObject>& go, bool on) {
    if (Toggle* t = interruttore(go)) t->setIsOn(on);
}

// Gives an empty Ref when the object is not found or lacks the component, which is how optional
// controls end up being skipped.
template <class T>
Ref<T> componenteDi(std::string_view nome) {
    GameObject* go = GameObject::find(nome);
    return Ref<T>(go ? go->getComponent<T>() : nullptr);
}

}  // namespace

// The comparisons are exact, which suits a slider that moves in whole steps; a value between
// steps, such as 1.5, falls through to 1 (easy).
int Settaggi::difficoltaDaSlider(float valore) {
    if (valore == 0) return 1;
    if (valore == 1) return 0;
    if (valore == 2) return 2;
    return 1;
}

// Positions 0, 1 and 2 survive a round trip through both functions. An unexpected stored value
// does not: 5 shows as position 1, and the applicaDifficolta call in avvia then stores 0 (medium)
// in its place.
float Settaggi::sliderDaDifficolta(int difficolta) {
    if (difficolta == 1) return 0;
    if (difficolta == 2) return 2;
    return 1;
}

// The flag notes that the engine's one start is used up; inizializzaPannelloAudio reads it to
// decide who makes the handlers live later.
void Settaggi::start() {
    avviatoDalMotore_ = true;
    avvia();
}

void Settaggi::onEnable() {
    if (!avviaAlProssimoEnable_) return;
    // The controls were found and shown by the preparation; only the handlers wake up. (The
    // children are not active yet while this runs, so nothing could be found again here.)
    avviaAlProssimoEnable_ = false;
    interattivo = true;
}

void Settaggi::trovaControlli() {
    sliderSuoni = componenteDi<Slider>("SliderSuoni");
    sliderMusica = componenteDi<Slider>("SliderMusica");
    sliderDifficolta = componenteDi<Slider>("SliderDifficolta");
    toggleSuoni = GameObject::find("AttivaSuoni");
    toggleMusica = GameObject::find("AttivaMusica");
    toggleNaveAvanti = GameObject::find("NaveAvantiDito");
    toggleUltimoPianeta = GameObject::find("AvviaInUltimoPianeta");
    toggleLivelloInfinito = GameObject::find("AvviaInLivInfinito");
    origineSuoni = GameObject::find("OrigineAudioSuoni");
    origineMusica = GameObject::find("OrigineAudioMusica");
    etichettaDifficolta = GameObject::find("EtichettaMsg");
    bottoneIndietro = componenteDi<Button>("Indietro");
    bottoneReset = componenteDi<Button>("ButtonReset");
    bottoneResetTutorial = componenteDi<Button>("ButtonResetTutorialRazzi");

    // Collects the missing names first so that one log line reports them together, for example
    // "SliderSuoni", "SliderMusica". The difficulty, start-mode and button controls are not
    // checked, since the audio panel does without them.
    std::string mancanti;
    auto richiesto = [&](bool presente, const char* nome) {
        if (!presente) mancanti += std::string(mancanti.empty() ? "" : ", ") + "\"" + nome + "\"";
    };
    richiesto(static_cast<bool>(sliderSuoni), "SliderSuoni");
    richiesto(static_cast<bool>(sliderMusica), "SliderMusica");
    richiesto(interruttore(toggleSuoni) != nullptr, "AttivaSuoni");
    richiesto(interruttore(toggleMusica) != nullptr, "AttivaMusica");
    richiesto(origineSuoni && origineSuoni->getComponent<AudioSource>(), "OrigineAudioSuoni");
    richiesto(origineMusica && origineMusica->getComponent<AudioSource>(), "OrigineAudioMusica");
    if (!mancanti.empty()) Log::error("Settaggi: the scene lacks " + mancanti + "; those settings are left alone");
}

// avvia runs again after a reset of progress. Without the flag the buttons would gain a second
// listener and one click would run its action twice.
void Settaggi::aggiungiAscoltatori() {
    if (ascoltatoriAggiunti_) return;
    ascoltatoriAggiunti_ = true;
    auto collegaBottone = [this](const Ref<Button>& b, void (Settaggi::*azione)()) {
        if (b) collega(b->onClick, *this, azione);
    };
    collegaBottone(bottoneIndietro, &Settaggi::indietro);
    collegaBottone(bottoneReset, &Settaggi::chiediReset);
    collegaBottone(bottoneResetTutorial, &Settaggi::resetTutorialRazzi);
}

// The controls have to be found before the record can be shown on them, and interattivo comes
// after the showing so that a first start does not count as input. Without a save manager the
// method stops early and leaves interattivo as it was.
void Settaggi::avvia() {
    Time::setTargetFrameRate(60);
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    if (!salvataggi) {
        Log::error("Settaggi: no save manager in this scene; the settings cannot be shown or changed");
        return;
    }
    trovaControlli();
    aggiungiAscoltatori();
    // The button is usable when there is something to undo, that is, when the player has asked not
    // to see the missile tutorial again.
    if (bottoneResetTutorial) aggiornaBottoneTutorial(salvataggi->record.nonMostrarePiuTutorialMissili);
    mixer = Resources::load<AudioMixer>("AudioMixer");
    if (!mixer) Log::error("Settaggi: no mixer \"AudioMixer\"; the volumes are stored but not heard");

    mostraAvvio();
    mostraImpostazioni();

    if (sliderDifficolta) {
        sliderDifficolta->setValue(sliderDaDifficolta(salvataggi->record.difficolta));
        // This is the position a declined question goes back to. The call after it also saves, so
        // a start in a place with the difficulty slider writes the record.
        difficoltaIniziale = sliderDifficolta->value();
        applicaDifficolta();
    }
    interattivo = true;

    PlayGamesClient& giochi = Services::playGames();
    giochi.configure();
    giochi.activate();
}

// The two toggles work as a pair, so if either is missing neither is touched.
void Settaggi::mostraAvvio() {
    if (!toggleUltimoPianeta || !toggleLivelloInfinito) return;
    for (const Ref<GameObject>& t : {toggleUltimoPianeta, toggleLivelloInfinito})
        if (Transform* sfondo = t->transform().find("Background")) sfondo->gameObject().setActive(true);
    switch (salvataggi->record.TipoAvvio) {
        case 2:
            accendi(toggleLivelloInfinito, true);
            break;
        case 1:
            accendi(toggleUltimoPianeta, true);
            break;
        default:
            // After a reset the pair must show the normal start too, not what it showed before.
            accendi(toggleUltimoPianeta, false);
            accendi(toggleLivelloInfinito, false);
            break;
    }
}

void Settaggi::mostraImpostazioni() {
    // A reference to the live record, not a copy: a handler set off by one of the lines below
    // writes to the same fields that are being read here.
    const Persistenti& r = salvataggi->record;
    accendi(toggleSuoni, r.attivaSuoni);
    accendi(toggleMusica, r.attivaMusiche);
    accendi(toggleNaveAvanti, r.astronaveAvantiDito);
    if (sliderSuoni) sliderSuoni->setValue(r.volumeSuoni);
    if (sliderMusica) sliderMusica->setValue(r.volumeMusiche);
}

void Settaggi::applicaDifficolta() {
    if (!salvataggi || !sliderDifficolta) return;
    const int d = difficoltaDaSlider(sliderDifficolta->value());
    salvataggi->record.difficolta = d;
    if (Text* etichetta = etichettaDifficolta ? etichettaDifficolta->getComponent<Text>() : nullptr) {
        // Easy (d = 1) is the default; medium and hard replace both key and colour. Slider
        // position 2, for instance, gives d = 2 and the hard text in red.
        const char* chiave = "Settaggi.DifficoltaBase";
        Color colore{0, 1, 0, 1};
        if (d == 0) {
            chiave = "Settaggi.DifficoltaMedio";
            colore = Color{1, 0.92156863f, 0.015686275f, 1};
        } else if (d == 2) {
            chiave = "Settaggi.DifficoltaDifficile";
            colore = Color{1, 0, 0, 1};
        }
        etichetta->text = "'" + Localization::instance().get(chiave) + "'";
        etichetta->color = colore;
    }
    salvataggi->salva();
}

void Settaggi::aggiornaDifficolta() {
    // The start shows the stored difficulty and applies it itself: that is no change to ask about.
    if (!interattivo || !salvataggi || !sliderDifficolta) return;
    // The flag is taken and cleared up front, so it excuses one change and not the next.
    const bool tornaIndietro = ripristino_;
    ripristino_ = false;
    Persistenti& r = salvataggi->record;
    const int d = difficoltaDaSlider(sliderDifficolta->value());
    const bool pianeta1Giocato = r.punteggioPianeta(true, 1) >= 1;
    if (r.tuttiGiocatiADifficolta(d)) {
        // A logged-in player who has scored on planet 1 is asked first, and the record keeps the
        // old difficulty until the answer comes. Logged out, the same move sets cambiataDifficolta
        // and is applied at once. With planet 1 unplayed there is neither question nor mark.
        r.cambiataDifficolta = false;
    } else if (r.LoggatoGplay && pianeta1Giocato && !tornaIndietro) {
        if (ModalPanel* panel = pannelloDialogo()) {
            panel->domanda(Localization::instance().get("MsgBox.ResetProgGioco"), "",
                           guardato(*this, &Settaggi::confermaCambioDifficolta),
                           guardato(*this, &Settaggi::annullaCambioDifficolta), kAltezzaCambioDifficolta);
            return;
        }
        // Without a dialog nobody can agree to lose the results: the slider goes back.
        annullaCambioDifficolta();
        return;
    } else if (pianeta1Giocato) {
        r.cambiataDifficolta = true;
    }
    applicaDifficolta();
}

void Settaggi::confermaCambioDifficolta() {
    if (!salvataggi) return;
    // Clearing comes before applicaDifficolta because that call saves: one write then holds both
    // the cleared progress and the new difficulty.
    salvataggi->record.azzeraProgressi();
    applicaDifficolta();
}

void Settaggi::annullaCambioDifficolta() {
    if (!sliderDifficolta) return;
    // Putting the old value back must not ask the same question again.
    ripristino_ = sliderDifficolta->value() != difficoltaIniziale;
    sliderDifficolta->setValue(difficoltaIniziale);
    // Cleared here as well, in case the move ran no handler to use the flag up. Left set, it would
    // let the player's next change through without a question.
    ripristino_ = false;
}

// Switching off mutes the source but leaves it enabled.
void Settaggi::attivaSorgente(GameObject* origine, bool attiva) {
    AudioSource* sorgente = origine ? origine->getComponent<AudioSource>() : nullptr;
    if (!sorgente) return;
    sorgente->mute = !attiva;
    // A menu scene's starter switches a silenced source off altogether; turning it on brings it back.
    if (attiva && !sorgente->enabled()) sorgente->setEnabled(true);
}

// The two float references point into the record, so this writes both stored volumes of the
// channel. A slider at 0.5 stores 0.5 twice and sends about -6 dB to the mixer; without a mixer
// the storing still happens.
void Settaggi::applicaVolume(Slider* slider, float& volume, float& volumeSlider, const char* parametro) {
    if (!slider) return;
    volume = volumeSlider = slider->value();
    if (mixer) mixer->setFloat(parametro, PellowSequencerLoops::decibel(slider->value()));
}

void Settaggi::spegni_Suoni() {
    if (!interattivo || !salvataggi || !interruttore(toggleSuoni)) return;
    salvataggi->record.attivaSuoni = acceso(toggleSuoni);
    if (!origineSuoni) return;
    attivaSorgente(origineSuoni.get(), salvataggi->record.attivaSuoni);
    // Turning sound back on also sends the slider's present value to the mixer. The music switch
    // below changes the mute alone.
    if (salvataggi->record.attivaSuoni) AggiornaSliderSuoni();
}

void Settaggi::spegni_Musica() {
    if (!interattivo || !salvataggi || !interruttore(toggleMusica)) return;
    salvataggi->record.attivaMusiche = acceso(toggleMusica);
    attivaSorgente(origineMusica.get(), salvataggi->record.attivaMusiche);
}

void Settaggi::AggiornaSliderSuoni() {
    if (!salvataggi) return;
    Persistenti& r = salvataggi->record;
    // Holds back when the handlers are quiet and sound is on; with sound off the slider's value is
    // stored even then.
    if (!interattivo && r.attivaSuoni) return;
    applicaVolume(sliderSuoni.get(), r.volumeSuoni, r.volumeSuoniSlider, "VolumeSuoni");
}

void Settaggi::AggiornaSliderMusica() {
    if (!salvataggi) return;
    Persistenti& r = salvataggi->record;
    if (!interattivo && r.attivaMusiche) return;
    applicaVolume(sliderMusica.get(), r.volumeMusiche, r.volumeMusicheSlider, "VolumeMusica");
}

// There is no interattivo test here: if showing the record runs this handler, it stores back the
// value just shown.
void Settaggi::astronaveAvantiPollce() {
    if (!salvataggi || !interruttore(toggleNaveAvanti)) return;
    salvataggi->record.astronaveAvantiDito = acceso(toggleNaveAvanti);
}

void Settaggi::AvviaDaUltimoPianeta() {
    if (!salvataggi) return;
    if (acceso(toggleUltimoPianeta)) {
        // TipoAvvio is set while this toggle is on and before the other goes off. If that runs the
        // other handler, it finds this toggle still on and leaves the 1 in place; 0 is stored when
        // both are off.
        salvataggi->record.TipoAvvio = 1;
        accendi(toggleLivelloInfinito, false);
    }
    if (!acceso(toggleUltimoPianeta) && !acceso(toggleLivelloInfinito)) salvataggi->record.TipoAvvio = 0;
}

void Settaggi::AvviaDaLivelloInfinito() {
    if (!salvataggi) return;
    if (acceso(toggleLivelloInfinito)) {
        salvataggi->record.TipoAvvio = 2;
        accendi(toggleUltimoPianeta, false);
    }
    if (!acceso(toggleUltimoPianeta) && !acceso(toggleLivelloInfinito)) salvataggi->record.TipoAvvio = 0;
}

// Lasts until the next avvia, which asks for 60 again.
void Settaggi::RiduciFramerate() {
    Time::setTargetFrameRate(30);
}

void Settaggi::aggiornaBottoneTutorial(bool attivo) {
    if (!bottoneResetTutorial) return;
    GameObject& bottone = bottoneResetTutorial->gameObject();
    if (Transform* t = bottone.transform().find("Text")) {
        const float x = attivo ? 1.0f : 0.5f;
        if (Text* testo = t->gameObject().getComponent<Text>()) testo->color = Color{x, x, x, 1};
        if (Outline* bordo = t->gameObject().getComponent<Outline>()) bordo->setEnabled(attivo);
    }
    // Disables the Button component, not its object, so the greyed text stays visible.
    bottoneResetTutorial->setEnabled(attivo);
}

void Settaggi::resetTutorialRazzi() {
    if (!salvataggi) return;
    salvataggi->record.nonMostrarePiuTutorialMissili = false;
    aggiornaBottoneTutorial(false);
}

// The panel found is kept for later questions; if there was none, the next question looks again.
ModalPanel* Settaggi::pannelloDialogo() {
    if (!dialogo) dialogo = Ref<ModalPanel>(ModalPanel::Instance());
    return dialogo.get();
}

void Settaggi::chiediReset() {
    ModalPanel* panel = pannelloDialogo();
    if (!panel) return;
    // The empty braces stand for the declining answer: nothing has been changed yet, so there is
    // nothing to undo.
    panel->domanda(Localization::instance().get("MsgBox.Messaggio2"), "", guardato(*this, &Settaggi::resetProgressi),
                   {}, kAltezzaReset);
}

void Settaggi::resetProgressi() {
    if (!salvataggi) return;
    salvataggi->azzera();
    // Read after azzera, so signing out depends on the login flag still being set in the record at
    // this point.
    if (salvataggi->record.LoggatoGplay) {
        salvataggi->record.LoggatoGplay = false;
        Services::playGames().signOut();
        // Also where no difficulty control saves during the start below.
        salvataggi->salva();
    }
    // Shows the reset values on the controls and takes a new starting position for the difficulty
    // slider.
    avvia();
}

void Settaggi::indietro() {
    if (salvataggi) salvataggi->salva();
    AvviaDissolvenza::Dissolvi("Start", Color{0, 0, 0, 1}, 4, 0.5f);
}

void Settaggi::inizializzaPannelloAudio() {
    avvia();
    // Has to follow avvia, which has just set it to true.
    interattivo = false;
    // When the engine's own start has already run it will not run again: the next showing of the
    // panel makes the handlers live instead.
    avviaAlProssimoEnable_ = avviatoDalMotore_;
    if (!salvataggi) return;
    const Persistenti& r = salvataggi->record;
    auto applica = [&](const Ref<GameObject>& origine, bool attiva, const Ref<Slider>& slider, const char* parametro) {
        attivaSorgente(origine.get(), attiva);
        // A channel that is switched off is muted and its mixer level is left as it was.
        if (attiva && mixer && slider) mixer->setFloat(parametro, PellowSequencerLoops::decibel(slider->value()));
    };
    applica(origineSuoni, r.attivaSuoni, sliderSuoni, "VolumeSuoni");
    applica(origineMusica, r.attivaMusiche, sliderMusica, "VolumeMusica");
    // The mixer has already been given the volumes shown by avvia. Moving the sliders now, with
    // interattivo false, does not send a switched-on channel to the mixer again.
    if (sliderSuoni) sliderSuoni->setValue(r.volumeSuoniSlider);
    if (sliderMusica) sliderMusica->setValue(r.volumeMusicheSlider);
}

}  // namespace zv
