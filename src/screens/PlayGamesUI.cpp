/*
 * Runs the sign-in screen from the save record: caption, colours and button handlers follow its
 * `LoggatoGplay` flag. `start` loads the record first, then wires the buttons and paints them. A
 * press on the sign-in button goes through `premutoAccesso`, which asks a question or calls
 * `accedi`; the platform's answer arrives in `esitoAccesso`, which updates the flag, the caption
 * and the loading object.
 */
#include "screens/PlayGamesUI.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/services/DeviceInfo.hpp"
#include "platform/services/Services.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/Text.hpp"
#include "screens/CollegaPulsante.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/save/GestoreSalvataggi.hpp"
#include "state/scenes/AvviaDissolvenza.hpp"
#include "state/scenes/ModalPanel.hpp"

namespace zv {

namespace {

const Color kAttivo{0, 1, 0, 1};
const Color kSpento{0.5f, 0.5f, 0.5f, 1};
const Color kRosso{1, 0, 0, 1};

// Gives null for an unset button or an absent child; `colora` skips null, so an incomplete scene
// only loses some colouring.
GameObject* figlio(const Ref<Button>& bottone, int indice) {
    if (!bottone) return nullptr;
    Transform* t = bottone->transform().child(indice);
    return t ? &t->gameObject() : nullptr;
}

void colora(const Ref<GameObject>& go, Color colore) {
    if (Graphic* g = go ? go->getComponent<Graphic>() : nullptr) g->color = colore;
}

}  // namespace

void PlayGamesUI::start() {
    PlayGamesClient& client = Services::playGames();
    client.configure();
    client.activate();

    GameObject* canvas = GameObject::find("Canvas");
    Transform* load = canvas ? canvas->transform().find("Load") : nullptr;
    caricamento = load ? &load->gameObject() : nullptr;
    if (!caricamento) Log::error("PlayGamesUI: \"Canvas\"/\"Load\" is missing");
    dialogo = ModalPanel::Instance();
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    if (salvataggi) {
        // Must come before the `loggato()` calls below, which choose the first caption and colours
        // from the record.
        salvataggi->carica();
        // Written only while the flag is still unset, so opening the screen again costs no save.
        if (!salvataggi->record.GplayGiaChiesto) {
            salvataggi->record.GplayGiaChiesto = true;
            salvataggi->salva();
        }
    } else {
        Log::error("PlayGamesUI: no save manager in the scene; the sign-in cannot be remembered");
    }

    collega(bottoneEsci.get(), "bottoneEsci", &PlayGamesUI::esciAlMenu);
    collega(bottoneAccesso.get(), "bottoneAccesso", &PlayGamesUI::premutoAccesso);
    collega(bottoneClassifiche.get(), "bottoneClassifiche", &PlayGamesUI::mostraClassifiche);
    collega(bottoneObiettivi.get(), "bottoneObiettivi", &PlayGamesUI::mostraObiettivi);
    // These six references have to be filled before `coloraPulsanti` runs at the end of `start`.
    iconaAccesso = figlio(bottoneAccesso, 1);
    scrittaAccesso = figlio(bottoneAccesso, 2);
    iconaClassifiche = figlio(bottoneClassifiche, 1);
    scrittaClassifiche = figlio(bottoneClassifiche, 2);
    iconaObiettivi = figlio(bottoneObiettivi, 1);
    scrittaObiettivi = figlio(bottoneObiettivi, 2);

    scriviAccesso(loggato() ? "Gplay.SignOut" : "Gplay.SignIn");
    coloraPulsanti(loggato());
}

void PlayGamesUI::collega(Button* bottone, const char* campo, void (PlayGamesUI::*azione)()) {
    if (!bottone) {
        Log::error(std::string("PlayGamesUI: ") + campo + " is not set");
        return;
    }
    // The `zv::` is needed: inside the class, the member `collega` hides the free function of the
    // same name.
    zv::collega(bottone->onClick, *this, azione);
}

bool PlayGamesUI::loggato() const {
    return salvataggi && salvataggi->record.LoggatoGplay;
}

bool PlayGamesUI::salva() {
    return salvataggi && salvataggi->salva();
}

void PlayGamesUI::scriviAccesso(const char* chiave) {
    if (testoAccesso) testoAccesso->text = Localization::instance().get(chiave);
}

void PlayGamesUI::mostraCaricamento(bool visibile) {
    if (caricamento) caricamento->setActive(visibile);
}

// Repeats the lookup while the reference is empty, so a panel absent at start can still be found
// later. The result may be null, and callers check it.
ModalPanel* PlayGamesUI::pannello() {
    if (!dialogo) dialogo = ModalPanel::Instance();
    return dialogo.get();
}

void PlayGamesUI::coloraPulsanti(bool dentro) {
    const Color servizi = dentro ? kAttivo : kSpento;
    colora(iconaAccesso, servizi);
    colora(iconaClassifiche, servizi);
    colora(scrittaClassifiche, servizi);
    colora(iconaObiettivi, servizi);
    colora(scrittaObiettivi, servizi);
    colora(scrittaAccesso, dentro ? kRosso : kAttivo);
}

void PlayGamesUI::premutoAccesso() {
    if (loggato()) {
        // Without a panel the press does nothing: there is no sign-out without the question.
        if (ModalPanel* d = pannello())
            d->domanda(Localization::instance().get("Gplay.Esc"), "", guardato(*this, &PlayGamesUI::esci), {}, 261);
        return;
    }
    // Also stops here without a panel, so progress is not reset, nor the sign-in started, unasked.
    if (salvataggi && salvataggi->record.cambiataDifficolta) {
        if (ModalPanel* d = pannello())
            d->domanda(Localization::instance().get("MsgBox.ResetProgGioco"), "",
                       guardato(*this, &PlayGamesUI::azzeraEAccedi), {}, 323);
        return;
    }
    accedi();
}

void PlayGamesUI::azzeraEAccedi() {
    if (salvataggi) {
        // The reset is saved before the sign-in begins, so it stands even if the sign-in fails;
        // the next press then goes straight to `accedi`.
        salvataggi->record.azzeraProgressi();
        salvataggi->salva();
    }
    accedi();
}

void PlayGamesUI::accedi() {
    // In the editor the sign-in is simulated: flag, caption and colours change at once and the
    // platform is not asked.
    if (DeviceInfo::isEditor()) {
        if (salvataggi) salvataggi->record.LoggatoGplay = true;
        scriviAccesso("Gplay.SignOut");
        salva();
        coloraPulsanti(true);
        return;
    }
    PlayGamesClient& client = Services::playGames();
    if (client.isAuthenticated()) return;
    // Shown before the request goes out, because both outcomes in `esitoAccesso` hide it; showing
    // it afterwards could leave it up if the answer came at once.
    mostraCaricamento(true);
    client.authenticate(guardato(*this, &PlayGamesUI::esitoAccesso));
}

void PlayGamesUI::esitoAccesso(bool ok) {
    if (ok) {
        Log::info("Accesso Ok");
        if (salvataggi) salvataggi->record.LoggatoGplay = true;
        scriviAccesso("Gplay.SignOut");
        salva();
        coloraPulsanti(true);
        mostraCaricamento(false);
        return;
    }
    Log::info("Accesso Non riuscito");
    // A press gets here only with the flag clear, so the colours already show the signed-out state
    // and need no repaint.
    scriviAccesso("Gplay.SignIn");
    mostraCaricamento(false);
    if (ModalPanel* d = pannello())
        d->messaggio(
            Localization::instance().get("Gplay.NoAccesso"), [] {}, true);
}

void PlayGamesUI::esci() {
    Services::playGames().signOut();
    if (salvataggi) salvataggi->record.LoggatoGplay = false;
    salva();
    scriviAccesso("Gplay.SignIn");
    coloraPulsanti(false);
}

void PlayGamesUI::mostraClassifiche() {
    // The editor is tested apart from the flag, since the simulated sign-in sets the flag with no
    // platform player behind it.
    if (DeviceInfo::isEditor() || !loggato()) return;
    // Captures nothing from this object, so the callback does not depend on the screen's lifetime.
    if (!dopoClassifiche_) dopoClassifiche_ = [](bool) { Services::playGames().showLeaderboards(); };
    Services::playGames().authenticate(dopoClassifiche_);
}

void PlayGamesUI::mostraObiettivi() {
    // The buttons are greyed but not disabled when signed out, so the press has to be ignored
    // here.
    if (DeviceInfo::isEditor() || !loggato()) return;
    if (!dopoObiettivi_) dopoObiettivi_ = [](bool) { Services::playGames().showAchievements(); };
    Services::playGames().authenticate(dopoObiettivi_);
}

void PlayGamesUI::esciAlMenu() {
    AvviaDissolvenza::Dissolvi("Start", Color{0, 0, 0, 1}, 4, 0.5f);
}

}  // namespace zv
