/*
 * Turns a run of particle hits into a small bonus message, using the popup and the Gestore found
 * at start.
 */
#include "play/pickups/CollisioneParticellaGenerico.hpp"

#include <string>

#include "platform/core/GameObject.hpp"
#include "play/hud/MostraPuntoIngame.hpp"
#include "play/level/Gestore.hpp"

namespace zv {

void CollisioneParticellaGenerico::start() {
    popup = getComponent<MostraPuntoIngame>();
    gestore = Gestore::diScena();
}

void CollisioneParticellaGenerico::onParticleCollision(GameObject& sorgente) {
    colpi += 1;
    // Other sources count but cannot trigger it: if the 50th hit is not a regular shot, the next
    // regular one pays.
    if (sorgente.name().find("sparo_regolare") == std::string::npos || colpi < colpiPerBonus) return;
    colpi = 0;
    MostraPuntoIngame* p = popup.get();
    const Gestore* g = gestore.get();
    if (!p || !g) return;
    const Vec3 centro = g->centroSchermoMondo();
    p->mostraPuntiInPosizione({centro.x, centro.y - 1, 0}, 1, " Rage Bonus!", 40);
}

}  // namespace zv
