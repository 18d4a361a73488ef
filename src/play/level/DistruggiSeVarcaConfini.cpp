/*
 * Removes objects that have left the screen, choosing the removal by layer and calling the damage
 * component that owns it. start hands the top margin to the bounds checker, then update asks that
 * checker each frame and picks the side or the per-layer routine. An object without the component
 * its layer calls for is left as it is.
 */
#include "play/level/DistruggiSeVarcaConfini.hpp"

#include "platform/core/GameObject.hpp"
#include "play/enemies/GestoreDannoInanimato.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"
#include "play/pickups/GestoreDannoCollez.hpp"
#include "play/weapons/GestoreDannoSparo.hpp"

namespace zv {

namespace {
void rimuoviSparo(GameObject& go) {
    if (auto* sparo = go.getComponent<GestoreDannoSparo>()) sparo->Die();
}

void rimuoviCollezionabile(GameObject& go) {
    if (auto* c = go.getComponent<GestoreDannoCollez>()) c->Die();
}

void rimuoviNemicoInSilenzio(GameObject& go) {
    if (auto* nemico = go.getComponent<GestoreDannoNemici>()) {
        // Must come before muori, so that the flag is already down when the death runs.
        nemico->esplode = false;
        nemico->muori();
    }
}
}  // namespace

void DistruggiSeVarcaConfini::start() {
    // Copied once, so a later change to margineAlto does not reach the checker.
    controllo.margineAlto = margineAlto;
}

void DistruggiSeVarcaConfini::update() {
    const EsitoConfini e = controllo.Verifica(gameObject());
    if (!e.sopra && !e.sotto) {
        inVista = true;
        return;
    }
    inVista = false;
    // The side test goes first: in a corner with both exits switched on, only the side routine
    // runs.
    if ((e.aSinistra && esceASinistra) || (e.aDestra && esceADestra))
        rimuoviUscitoDiLato();
    else if ((e.sopra && esceInAlto) || (e.sotto && esceInBasso))
        rimuoviPerStrato();
}

void DistruggiSeVarcaConfini::rimuoviUscitoDiLato() {
    if (gameObject().layer() == 14)
        rimuoviSparo(gameObject());
    else if (gameObject().layer() == 19)
        rimuoviCollezionabile(gameObject());
}

void DistruggiSeVarcaConfini::rimuoviPerStrato() {
    switch (gameObject().layer()) {
        case 9:
        case 22:
            rimuoviNemicoInSilenzio(gameObject());
            break;
        case 12:
        case 14:
        case 23:
        case 25:
            rimuoviSparo(gameObject());
            break;
        case GestoreDannoInanimato::kStrato:
            if (auto* box = getComponent<GestoreDannoInanimato>()) box->distruggi();
            break;
        case 19:
            rimuoviCollezionabile(gameObject());
            break;
        default:
            break;
    }
}

}  // namespace zv
