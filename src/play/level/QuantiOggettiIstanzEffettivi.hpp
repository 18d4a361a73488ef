// A developer's census of live copies: each contaIstanze counts the active objects of the live
// scene whose names contain this counter's own object's name and keeps the highest count seen.
// Spawners call it on the counter of the template they spawn from, and only while the level
// manager's `contaIstanzeAttivo` is on (censisci), so a template's counter tells how many of its
// copies were ever alive at once.
//
// On a template the highest count lasts from level to level of one run (the resource caches, and
// the templates with them, go when the run ends, however it ends). On a scene object it goes back
// to 0 when the counter starts and again when its object goes, so a level left early leaves no
// stale highest count behind.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class GameObject;
class Gestore;

class QuantiOggettiIstanzEffettivi : public Component {
public:
    int massimo = 0;
    int attuali = 0;

    void contaIstanze();
    // contaIstanze on `modello`'s enabled counter, when `gestore` has the census switched on.
    static void censisci(const GameObject* modello, const Gestore* gestore);

    void start() override;
    void onDestroy() override;
};

}  // namespace zv
