/*
 * Finds the level manager by object name on each call and turns a manager pointer into a speed
 * factor; null is accepted, so callers pass the lookup's result on unchecked.
 */
#include "play/enemies/ScalaTempoLivello.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "play/level/Gestore.hpp"

namespace zv {

Gestore* gestoreDelLivello() {
    GameObject* gc = GameObject::find("GameController");
    return gc ? gc->getComponent<Gestore>() : nullptr;
}

float scalaTempoLivello(const Gestore* gestore) {
    if (gestore) return gestore->scalaTempo;
    static bool segnalato = false;
    if (!segnalato) {
        segnalato = true;
        Log::error("nessun Gestore su \"GameController\": velocita e durate non scalate");
    }
    return 1;
}

}  // namespace zv
