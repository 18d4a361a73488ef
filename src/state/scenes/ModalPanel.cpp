/*
 * Drives one shared dialog. A caller gets the component from Instance(), then domanda() or
 * messaggio() counts a new opening, activates the panel, and wires and shows the buttons it needs.
 * collega() stamps each closing listener with that count, so the count has to rise before a button
 * is wired. Unset references are logged or skipped, and the rest of the dialog still works.
 */
#include "state/scenes/ModalPanel.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

namespace zv {

namespace {
constexpr float kLarghezzaRiquadro = 552;
}

Ref<ModalPanel>& ModalPanel::istanza() {
    static Ref<ModalPanel> remembered;
    return remembered;
}

void ModalPanel::dimenticaIstanza() {
    istanza().reset();
}

ModalPanel* ModalPanel::Instance() {
    Ref<ModalPanel>& remembered = istanza();
    // A panel already marked for destruction can still be reached through the Ref, so it is passed
    // over and a new search is made.
    if (ModalPanel* p = remembered.get(); p && !p->destroyRequested()) return p;
    Engine* engine = Engine::instance();
    ModalPanel* found = engine ? engine->scene().findObjectOfType<ModalPanel>() : nullptr;
    // A failed search stores null, so the next call searches again.
    remembered = found;
    if (!found) Log::error("There needs to be one active ModalPanel script on a GameObject in your scene.");
    return found;
}

void ModalPanel::domanda(const std::string& testoDialogo, const std::string& /*titolo*/, Azione azioneSi,
                         Azione azioneNo, float altezza) {
    ++aperture_;
    mostraPannello();
    if (GameObject* p = pannello.get(); p && !p->transform().children().empty()) {
        if (auto* riquadro = p->transform().children().front()->gameObject().getComponent<RectTransform>())
            riquadro->setSizeWithCurrentAnchors({kLarghezzaRiquadro, altezza});
    }
    collega(pulsanteSi.get(), "pulsanteSi", std::move(azioneSi));
    collega(pulsanteNo.get(), "pulsanteNo", std::move(azioneNo));
    scriviTesto(testoDialogo);
    mostra(pulsanteSi.get(), true);
    mostra(pulsanteNo.get(), true);
    // These two may still be showing from an earlier messaggio().
    mostra(pulsanteAnnulla.get(), false);
    mostra(pulsanteOk.get(), false);
}

void ModalPanel::messaggio(const std::string& testoDialogo, Azione azione, bool secondoPulsante) {
    ++aperture_;
    mostraPannello();
    scriviTesto(testoDialogo);
    // Hiding all four first clears whatever the previous opening left visible; only the chosen one
    // comes back.
    for (Button* b : {pulsanteSi.get(), pulsanteNo.get(), pulsanteAnnulla.get(), pulsanteOk.get()}) mostra(b, false);
    Button* scelto = secondoPulsante ? pulsanteOk.get() : pulsanteAnnulla.get();
    // A null button is reported here, and mostra() then ignores it.
    collega(scelto, secondoPulsante ? "pulsanteOk" : "pulsanteAnnulla", std::move(azione));
    mostra(scelto, true);
}

void ModalPanel::chiudi() {
    if (GameObject* p = pannello.get()) p->setActive(false);
}

void ModalPanel::collega(Button* pulsante, const char* campo, Azione azione) {
    if (!pulsante) {
        segnalaMancante(campo);
        return;
    }
    // Without this, a button reused for a second question would run both actions on one click.
    pulsante->onClick.removeAllListeners();
    pulsante->onClick.addListener([azione = std::move(azione)] {
        // Calling an empty std::function would throw std::bad_function_call.
        if (azione) azione();
    });
    // The panel may be gone by the time of the click (another scene), and the action may have
    // opened the dialog again: only this opening is closed.
    pulsante->onClick.addListener([self = Ref<ModalPanel>(this), apertura = aperture_] {
        // If the action of opening 3 calls domanda(), aperture_ becomes 4; 3 no longer matches and
        // the new dialog stays up.
        if (ModalPanel* p = self.get(); p && p->aperture_ == apertura) p->chiudi();
    });
}

void ModalPanel::mostraPannello() {
    if (GameObject* p = pannello.get())
        p->setActive(true);
    else
        segnalaMancante("pannello");
}

void ModalPanel::scriviTesto(const std::string& testoDialogo) {
    if (Text* t = testo.get())
        t->text = testoDialogo;
    else
        segnalaMancante("testo");
}

void ModalPanel::mostra(Button* pulsante, bool visibile) {
    if (pulsante) pulsante->gameObject().setActive(visibile);
}

void ModalPanel::segnalaMancante(const char* campo) const {
    Log::error("ModalPanel on " + gameObject().name() + ": " + campo + " is not set; the dialog cannot use it");
}

}  // namespace zv
