/*
 * Swaps a brick's sprite on solid contact; either component it uses may be absent.
 */
#include "fx/Alpha50QuandoColliso.hpp"

#include "platform/anim/Animator.hpp"
#include "platform/core/GameObject.hpp"
#include "play/enemies/CambiaSprite.hpp"

namespace zv {

void Alpha50QuandoColliso::onCollisionEnter2D(Collision2D& /*collisione*/) {
    auto* animatore = getComponent<Animator>();
    // Must come before the animator is disabled, so a fading brick keeps its animation running.
    if (animatore && animatore->currentState(0).isName("Sfumatura")) return;
    if (animatore) animatore->setEnabled(false);
    if (auto* cs = getComponent<CambiaSprite>()) cs->ImpostaSprite("mattoncinoBrokn");
}

}  // namespace zv
