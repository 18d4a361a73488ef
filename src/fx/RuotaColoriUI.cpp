#include "fx/RuotaColoriUI.hpp"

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
    if (colori.size() >= 2)
        invokeRepeating("passoColore", intervallo, intervallo);
    else if (colori.size() == 1)
        mostra(colori.front());
    else
        mostra(coloreIniziale);
    if (fermaDopo > 0) invoke("fermaColori", fermaDopo);
}

void RuotaColoriUI::onDisable() {
    fermaColori();
    // A stop left over from this enabling must not cut the next one short.
    cancelInvoke("fermaColori");
}

Color RuotaColoriUI::prossimoColore() {
    if (colori.empty()) return coloreIniziale;
    if (indice < 0 || indice >= static_cast<int>(colori.size())) indice = 0;
    return colori[static_cast<std::size_t>(indice++)];
}

void RuotaColoriUI::passoColore() { mostra(prossimoColore()); }

void RuotaColoriUI::fermaColori() {
    cancelInvoke("passoColore");
    mostra(coloreIniziale);
}

void RuotaColoriUI::mostra(Color c) const {
    if (auto* im = getComponent<Image>()) im->color = c;
}

}  // namespace zv
