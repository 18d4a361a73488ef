/*
 * Recolours the popup's text by a repeating timer that onEnable starts and onDisable cancels;
 * indiceColore survives between the two.
 */
#include "play/hud/GestisciPunto.hpp"

#include "fx/RisorseFx.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Text.hpp"

namespace zv {

Text* GestisciPunto::testo() const {
    return getComponentInChildren<Text>(true);
}

void GestisciPunto::start() {
    riseminaDaOrologio();
}

void GestisciPunto::onEnable() {
    if (colori.size() >= 2) {
        // The first change comes after one full interval; until then the text keeps its previous
        // colour.
        invokeRepeating("cambiaColore", intervallo, intervallo);
        return;
    }
    if (Text* t = testo()) t->color = colori.empty() ? Color::white() : colori.front();
}

void GestisciPunto::onDisable() {
    cancelInvoke("cambiaColore");
}

void GestisciPunto::cambiaColore() {
    if (colori.empty()) return;
    // The index may rest one past the end between ticks: with 3 colours it reaches 3 after the
    // last one and the next tick wraps it to 0.
    if (indiceColore < 0 || indiceColore >= static_cast<std::int32_t>(colori.size())) indiceColore = 0;
    if (Text* t = testo()) t->color = colori[static_cast<std::size_t>(indiceColore)];
    ++indiceColore;
}

void GestisciPunto::azzera() {
    indiceColore = 0;
    if (Text* t = testo()) t->text.clear();
}

}  // namespace zv
