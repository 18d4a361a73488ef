/*
 * Times an animator state: prepara schedules the first eseguiAnimazione, which plays the state and
 * arms update, and update watches for the end of the pass to schedule the next.
 */
#include "play/enemies/EseguiAnimSettaggi.hpp"

#include "platform/core/GameObject.hpp"

namespace zv {

void EseguiAnimSettaggi::prepara() {
    if (!animatore) animatore = getComponent<Animator>();
    // Enabling and start both arm the first play; one pending play is enough.
    cancelInvoke("eseguiAnimazione");
    invoke("eseguiAnimazione", ritardo);
    armato = true;
}

void EseguiAnimSettaggi::onEnable() {
    prepara();
}

void EseguiAnimSettaggi::start() {
    prepara();
}

void EseguiAnimSettaggi::eseguiAnimazione() {
    if (!animatore) return;
    animatore->setEnabled(true);
    armato = true;
    if (enabled()) animatore->play(nomeStato, 0, 0);
}

void EseguiAnimSettaggi::update() {
    if (!ripeti || !armato || !animatore) return;
    const AnimatorStateInfo stato = animatore->currentState(0);
    if (stato.isName(nomeStato) && stato.normalizedTime >= 1) {
        // Cleared so that a state resting past its end, at 1.02 and then 1.05, schedules one play
        // and not one per frame.
        armato = false;
        invoke("eseguiAnimazione", ritardoRipetizione);
    }
}

void EseguiAnimSettaggi::onDisable() {
    animatore = nullptr;
}

}  // namespace zv
