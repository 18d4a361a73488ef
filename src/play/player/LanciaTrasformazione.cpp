#include "play/player/LanciaTrasformazione.hpp"

#include "platform/core/Log.hpp"
#include "play/player/Trasformatore.hpp"

namespace zv {

void LanciaTrasformazione::start() {
    nave = GameObject::find("PlayerShip");
    if (!nave) Log::error("LanciaTrasformazione: oggetto mancante: PlayerShip");
}

void LanciaTrasformazione::onTriggerEnter2D(Collider2D&) {
    if (GameObject* n = nave.get())
        if (auto* t = n->getComponent<Trasformatore>()) t->Trasforma(nomeModello, false);
}

}  // namespace zv
