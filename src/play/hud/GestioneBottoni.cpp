/*
 * Connects the HUD's buttons to its panels and to the quit question. Start collects the
 * references, puts the panels in their closed state and attaches the handlers; after that
 * everything happens in response to clicks or to mostraTutorialRazzi. Which panel is open is not
 * stored but read from the panels' own active state, so a panel closed by other code is noticed at
 * once.
 */
#include "play/hud/GestioneBottoni.hpp"

#include <string>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/localization/Localization.hpp"
#include "play/level/Gestore.hpp"
#include "screens/CollegaPulsante.hpp"
#include "screens/Settaggi.hpp"
#include "state/audio/PellowSequencerLoops.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/save/GestoreSalvataggi.hpp"
#include "state/scenes/AvviaDissolvenza.hpp"

namespace zv {

// Searches on every call and caches nothing, so the result belongs to the scene loaded at that
// moment.
GestioneBottoni* GestioneBottoni::diScena() {
    GameObject* canvas = GameObject::find("CanvasScreen");
    return canvas ? canvas->getComponent<GestioneBottoni>() : nullptr;
}

void GestioneBottoni::start() {
    dialogo = ModalPanel::Instance();
    if (GameObject* gc = GameObject::find("GameController")) gestore = gc->getComponent<Gestore>();
    if (!gestore) Log::error("GestioneBottoni: no level manager on \"GameController\"");
    accendiESpegni("ModalPanel");
    legenda = accendiESpegni("Legenda");
    tutorialRazzi = accendiESpegni("IstruzRazzi");
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    // Needs both tutorialRazzi and salvataggi, so it has to follow the two assignments above.
    preparaTutorial();
    musica = GameObject::find("OrigineAudioMusica");
    if (!musica) Log::error("GestioneBottoni: no \"OrigineAudioMusica\"; the music will not fade on quitting");
    preparaAudio();
    collegaPulsanti();
}

GameObject* GestioneBottoni::accendiESpegni(const char* nome) {
    Transform* t = transform().find(nome);
    if (!t) {
        Log::error(std::string("GestioneBottoni: \"CanvasScreen\" has no \"") + nome + "\"");
        return nullptr;
    }
    // Ends switched off whatever state the panel had in the scene, so the level begins with it
    // closed.
    t->gameObject().setActive(true);
    t->gameObject().setActive(false);
    return &t->gameObject();
}

void GestioneBottoni::preparaTutorial() {
    if (salvataggi && salvataggi->record.nonMostrarePiuTutorialMissili)
        if (GameObject* t = tutorialRazzi.get()) {
            destroy(t);
            // Clears the reference together with the object, so mostraTutorialRazzi finds no panel
            // even if the record's flag is changed later in the level.
            tutorialRazzi.reset();
        }
}

// The panel's Settaggi finds its controls by name among the active objects, so the panel is on
// while it takes the saved settings.
void GestioneBottoni::preparaAudio() {
    Transform* t = transform().find("CanvasAudio");
    if (!t) {
        Log::error("GestioneBottoni: \"CanvasScreen\" has no \"CanvasAudio\"");
        return;
    }
    GameObject& pannello = t->gameObject();
    // Stored before the Settaggi check, so a panel without that component can still be opened and
    // closed.
    pannelloAudio = &pannello;
    pannello.setActive(true);
    if (auto* settaggi = pannello.getComponent<Settaggi>())
        settaggi->inizializzaPannelloAudio();
    else
        Log::error("GestioneBottoni: \"CanvasAudio\" has no Settaggi; the audio settings are not applied");
    pannello.setActive(false);
}

void GestioneBottoni::collegaPulsanti() {
    struct Collegamento {
        // Refers to the member itself; the table is used only inside this function, so the
        // references cannot outlive the component. The field's name is kept beside it for the log.
        const Ref<Button>& bottone;
        const char* campo;
        void (GestioneBottoni::*azione)();
    };
    const Collegamento collegamenti[] = {
        {bottoneMenu, "bottoneMenu", &GestioneBottoni::chiediUscita},
        {bottoneAudio, "bottoneAudio", &GestioneBottoni::apriAudio},
        {bottoneChiudiAudio, "bottoneChiudiAudio", &GestioneBottoni::chiudiAudio},
        {bottoneLegenda, "bottoneLegenda", &GestioneBottoni::apriLegenda},
        {bottoneChiudiLegenda, "bottoneChiudiLegenda", &GestioneBottoni::chiudiLegenda}};
    for (const Collegamento& c : collegamenti) {
        if (Button* b = c.bottone.get())
            collega(b->onClick, *this, c.azione);
        else
            Log::error(std::string("GestioneBottoni: no button in ") + c.campo + "; that button does nothing");
    }
}

// A null panel counts as closed, so one that is missing from the canvas does not block the others
// from opening.
bool GestioneBottoni::aperto(const Ref<GameObject>& pannello) {
    const GameObject* p = pannello.get();
    return p && p->activeSelf();
}

bool GestioneBottoni::dialogoAperto() const {
    // The ModalPanel component and the box it shows are separate: having the component does not
    // mean that a question is up, only its pannello being active does.
    const ModalPanel* d = dialogo.get();
    return d && aperto(d->pannello);
}

void GestioneBottoni::mostraSopra(const Ref<GameObject>& pannello) {
    GameObject* p = pannello.get();
    if (!p) return;
    p->transform().setAsLastSibling();
    p->setActive(true);
}

void GestioneBottoni::chiediUscita() {
    if (aperto(pannelloAudio) || aperto(legenda)) return;
    ModalPanel* d = dialogo.get();
    // The dialog taken at start may have been missing or destroyed since, so it is looked up once
    // more; if there is still none, the click has no effect.
    if (!d) d = ModalPanel::Instance();
    if (!d) return;
    dialogo = d;
    d->domanda(Localization::instance().get("MsgBox.Messaggio1"), "domanda",
               guardato(*this, &GestioneBottoni::esciAlMenu), guardato(*this, &GestioneBottoni::nonUscire),
               kAltezzaDomanda);
}

void GestioneBottoni::esciAlMenu() {
    // The time scale is global rather than part of the level, so a pause or slow motion in force
    // is undone before leaving.
    Time::setTimeScale(1);
    // A missing music object and one without a sequencer both end up as null here and share one
    // message; the scene change below goes ahead in either case.
    if (auto* sequencer = musica ? musica->getComponent<PellowSequencerLoops>() : nullptr)
        sequencer->sfuma();
    else
        Log::error("GestioneBottoni: no music sequencer on \"OrigineAudioMusica\"; the music is not faded");
    AvviaDissolvenza::Dissolvi("Start", Color{0, 0, 0, 1}, 4, 0.5f);
}

// Stays as an empty method because the question is given a handler for each of its two answers.
void GestioneBottoni::nonUscire() {}

void GestioneBottoni::apriAudio() {
    if (aperto(legenda) || dialogoAperto()) return;
    mostraSopra(pannelloAudio);
}

void GestioneBottoni::chiudiAudio() {
    // Saving does not depend on the panel: the record is written even if the panel is gone, and
    // the panel is hidden even if there is no record.
    if (salvataggi) salvataggi->salva();
    if (GameObject* p = pannelloAudio.get()) p->setActive(false);
}

void GestioneBottoni::apriLegenda() {
    if (aperto(pannelloAudio) || dialogoAperto()) return;
    mostraSopra(legenda);
}

void GestioneBottoni::chiudiLegenda() {
    if (GameObject* p = legenda.get()) p->setActive(false);
}

void GestioneBottoni::mostraTutorialRazzi() {
    // Read at each call, so a choice made during the level counts immediately, while
    // preparaTutorial reads the record only at start.
    if (salvataggi && salvataggi->record.nonMostrarePiuTutorialMissili) return;
    if (GameObject* t = tutorialRazzi.get()) t->setActive(true);
}

}  // namespace zv
