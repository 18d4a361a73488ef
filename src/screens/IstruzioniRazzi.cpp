/*
 * Pauses the game and runs the animator when the panel is enabled after its first disabling, and
 * keeps the toggle's choice in the save record. onEnable looks things up once, then refreshes the
 * toggle from the record, and only then tests `armato`, so the first showing has the stored choice
 * too. Closing goes through setActive, and the disabling that follows lets onDisable stop the
 * animator.
 */
#include "screens/IstruzioniRazzi.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Toggle.hpp"
#include "play/level/Gestore.hpp"
#include "screens/CollegaPulsante.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/save/GestoreSalvataggi.hpp"

namespace zv {

namespace {

Toggle* interruttore(const Ref<GameObject>& go) {
    return go ? go->getComponent<Toggle>() : nullptr;
}

}  // namespace

void IstruzioniRazzi::onEnable() {
    if (!trovato_) trova();
    mostraScelta();
    if (!armato) return;
    if (Gestore* g = gestore.get())
        g->pausa(true);
    else
        Log::error("IstruzioniRazzi: no level manager; the game is not paused");
    if (Animator* a = animatore.get()) a->setEnabled(true);
}

void IstruzioniRazzi::onDisable() {
    // Tested before `armato` is set, so the first disabling leaves the animator as it was.
    if (armato)
        if (Animator* a = animatore.get()) a->setEnabled(false);
    armato = true;
}

void IstruzioniRazzi::trova() {
    // Set before the lookups, so they run once even if something is missing, and `chiudi` is
    // connected to the button only once.
    trovato_ = true;
    if (GameObject* gc = GameObject::find("GameController")) gestore = gc->getComponent<Gestore>();
    salvataggi = DichiarazionePersistenti::salvataggiDiScena();
    if (Transform* t = transform().find("NonMostrarePiu")) toggleNonMostrare = &t->gameObject();
    if (!interruttore(toggleNonMostrare)) Log::error("IstruzioniRazzi: no toggle \"NonMostrarePiu\" on the panel");
    Transform* esci = transform().find("Esci");
    bottoneEsci = esci ? esci->gameObject().getComponent<Button>() : nullptr;
    if (Button* b = bottoneEsci.get())
        collega(b->onClick, *this, &IstruzioniRazzi::chiudi);
    else
        Log::error("IstruzioniRazzi: no button \"Esci\" on the panel; it cannot be closed");
}

// Shown without notifying: the handler would otherwise save the value it was just given.
void IstruzioniRazzi::mostraScelta() {
    if (Toggle* t = interruttore(toggleNonMostrare); t && salvataggi)
        t->setIsOnWithoutNotify(salvataggi->record.nonMostrarePiuTutorialMissili);
}

void IstruzioniRazzi::NonMostrarePiu() {
    Toggle* t = interruttore(toggleNonMostrare);
    if (!t || !salvataggi) return;
    salvataggi->record.nonMostrarePiuTutorialMissili = t->isOn();
    salvataggi->salva();
}

void IstruzioniRazzi::chiudi() {
    gameObject().setActive(false);
}

}  // namespace zv
