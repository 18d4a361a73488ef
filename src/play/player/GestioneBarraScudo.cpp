/*
 * Keeps the shield's charge as the fill of its bar, with no separate number for it. The energy bar
 * sends changes to modificaScudo, which needs both ship components and so retries trovaNave until
 * it has them; update runs only the blink.
 */
#include "play/player/GestioneBarraScudo.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/Image.hpp"
#include "play/player/BandeBarra.hpp"
#include "play/player/DatiModelloAstronave.hpp"
#include "play/player/GestoreDanno.hpp"

namespace zv {

void GestioneBarraScudo::start() {
    trovaNave();
    // A charge given before start has set modificato_, and emptying the bar here would wipe it
    // out.
    if (!modificato_) Reset();
}

bool GestioneBarraScudo::trovaNave() {
    if (gestoreDanno && datiModello) return true;
    GameObject* nave = GameObject::find("PlayerShip");
    if (!nave) return false;
    gestoreDanno = nave->getComponent<GestoreDanno>();
    datiModello = nave->getComponent<DatiModelloAstronave>();
    return gestoreDanno && datiModello;
}

void GestioneBarraScudo::update() {
    if (riempimento) bandeBarra::lampeggia(*riempimento, timerLampeggio, coloreBasso);
}

void GestioneBarraScudo::modificaScudo(bool danno, float q) {
    Image* barra = riempimento.get();
    if (!barra || !trovaNave()) return;
    const float capacita = datiModello->capacitaScudo;
    if (capacita <= 0) return;
    modificato_ = true;
    // A share of the capacity: with capacitaScudo 20, a hit of 5 lowers the fill by 0.25.
    const float s = q / capacita;
    if (danno) {
        barra->setFillAmount(barra->fillAmount() - s);
        gestoreDanno->energia = gestoreDanno->energiaMassima;
    } else {
        barra->setFillAmount(barra->fillAmount() + s);
    }
    bandeBarra::colora(*barra, coloreAlto, coloreMedio);
}

void GestioneBarraScudo::Reset() {
    if (Image* barra = riempimento.get()) {
        barra->setFillAmount(0);
        barra->color = coloreAlto;
    }
    gameObject().setActive(false);
}

}  // namespace zv
