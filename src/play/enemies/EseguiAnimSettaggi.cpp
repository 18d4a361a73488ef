#include "play/enemies/EseguiAnimSettaggi.hpp"

#include "platform/anim/Animator.hpp"

namespace zv {

void EseguiAnimSettaggi::onEnable() {
    if (!animatore) animatore = getComponent<Animator>();
    invoke("eseguiAnimazione", ritardo);
    armato = true;
}

void EseguiAnimSettaggi::onDisable() {
    cancelInvoke("eseguiAnimazione");
}

void EseguiAnimSettaggi::eseguiAnimazione() {
    Animator* a = animatore.get();
    if (!a) return;
    a->setEnabled(true);
    armato = true;
    if (enabled()) a->play(nomeStato, 0, 0);
}

void EseguiAnimSettaggi::update() {
    if (!ripeti || !armato) return;
    const Animator* a = animatore.get();
    if (!a) return;
    const AnimatorStateInfo s = a->currentState(0);
    if (!s.isName(nomeStato) || s.normalizedTime < 1) return;
    armato = false;
    invoke("eseguiAnimazione", ritardoRipetizione);
}

}  // namespace zv
