/*
 * Counts by walking the live scene on request; censisci is the gate in front of it and does
 * nothing without a template, a manager with the census on and an enabled counter.
 */
#include "play/level/QuantiOggettiIstanzEffettivi.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "play/level/Gestore.hpp"

namespace zv {

void QuantiOggettiIstanzEffettivi::start() {
    massimo = 0;
    attuali = 0;
}

void QuantiOggettiIstanzEffettivi::onDestroy() {
    massimo = 0;
}

void QuantiOggettiIstanzEffettivi::contaIstanze() {
    Engine* engine = Engine::instance();
    if (!engine) return;
    const std::string& nome = gameObject().name();
    int n = 0;
    engine->scene().visit([&](GameObject& go) {
        // A substring match, so a counter on "Sasso" also counts "Sasso(Clone)" and "SassoGrande".
        if (go.activeInHierarchy() && !go.destroyRequested() && go.name().find(nome) != std::string::npos) ++n;
    });
    attuali = n;
    // Successive counts of 3, 5 and 2 leave attuali at 2 and massimo at 5.
    if (attuali > massimo) massimo = attuali;
}

void QuantiOggettiIstanzEffettivi::censisci(const GameObject* modello, const Gestore* gestore) {
    if (!modello || !gestore || !gestore->contaIstanzeAttivo) return;
    auto* contatore = modello->getComponent<QuantiOggettiIstanzEffettivi>();
    if (contatore && contatore->enabled()) contatore->contaIstanze();
}

}  // namespace zv
