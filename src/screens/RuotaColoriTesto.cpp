#include "screens/RuotaColoriTesto.hpp"

#include "fx/CicloColori.hpp"
#include "fx/RisorseFx.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/ui/Text.hpp"

namespace zv {

void RuotaColoriTesto::awake() {
    // Taken before the first enabling can recolour the text, so stopping always gives back the
    // text's own colour.
    if (auto* t = getComponent<Text>()) coloreIniziale = t->color;
}

void RuotaColoriTesto::start() {
    riseminaDaOrologio();
}

void RuotaColoriTesto::onEnable() {
    if (!avvioManuale) avvia();
}

void RuotaColoriTesto::onDisable() {
    fermaRotazione();
    // A pending self-stop belongs to this cycle: it must not cut the next one short.
    cancelInvoke("fermaRotazione");
}

void RuotaColoriTesto::avviaRotazione() {
    avvioManuale = false;
    avvia();
}

void RuotaColoriTesto::avvia() {
    if (!getComponent<Text>()) {
        Log::error("RuotaColoriTesto on \"" + gameObject().name() + "\" has no text to colour");
        return;
    }
    // Starting twice must not run two cycles side by side.
    cancelInvoke("passoColore");
    cancelInvoke("fermaRotazione");
    if (auto subito =
            avviaCicloColori(*this, colori, intervallo, durata, coloreIniziale, "passoColore", "fermaRotazione"))
        mostra(*subito);
}

void RuotaColoriTesto::passoColore() {
    if (const Color* c = coloreDelCiclo(colori, indice)) mostra(*c);
}

void RuotaColoriTesto::fermaRotazione() {
    cancelInvoke("passoColore");
    mostra(coloreIniziale);
}

void RuotaColoriTesto::mostra(Color c) const {
    if (auto* t = getComponent<Text>()) t->color = c;
}

}  // namespace zv
