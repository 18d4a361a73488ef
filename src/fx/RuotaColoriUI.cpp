/*
 * Enabling hands the cycle to avviaCicloColori with the names of the step and stop methods; each
 * step advances `indice` and writes the image's colour. Stopping cancels the steps and restores
 * the stored colour, and disabling goes through the same stop.
 */
#include "fx/RuotaColoriUI.hpp"

#include "fx/CicloColori.hpp"
#include "fx/RisorseFx.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/Image.hpp"

namespace zv {

void RuotaColoriUI::start() {
    if (auto* im = getComponent<Image>()) coloreIniziale = im->color;
    riseminaDaOrologio();
}

void RuotaColoriUI::onEnable() {
    if (disattivato) return;
    if (!getComponent<Image>()) {
        Log::error("RuotaColoriUI on \"" + gameObject().name() + "\" has no image to colour");
        return;
    }
    // The two strings must match the method names, which cancelInvoke also uses; a returned colour
    // is shown without waiting for a step.
    if (auto subito =
            avviaCicloColori(*this, colori, intervallo, fermaDopo, coloreIniziale, "passoColore", "fermaColori"))
        mostra(*subito);
}

void RuotaColoriUI::onDisable() {
    fermaColori();
    // A stop left over from this enabling must not cut the next one short.
    cancelInvoke("fermaColori");
}

Color RuotaColoriUI::prossimoColore() {
    const Color* c = coloreDelCiclo(colori, indice);
    // No colour from the cycle falls back to the stored one.
    return c ? *c : coloreIniziale;
}

void RuotaColoriUI::passoColore() {
    mostra(prossimoColore());
}

void RuotaColoriUI::fermaColori() {
    cancelInvoke("passoColore");
    mostra(coloreIniziale);
}

void RuotaColoriUI::mostra(Color c) const {
    if (auto* im = getComponent<Image>()) im->color = c;
}

}  // namespace zv
