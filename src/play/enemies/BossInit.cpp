/*
 * Hands the player ship to the GuardaPlayer of each turret once, at start, and logs an error when
 * no ship is found.
 */
#include "play/enemies/BossInit.hpp"

#include "platform/core/Log.hpp"
#include "play/enemies/GuardaPlayer.hpp"

namespace zv {

void BossInit::start() {
    GameObject* nave = GameObject::find("PlayerShip");
    if (!nave) {
        Log::error("BossInit on \"" + gameObject().name() + "\": no \"PlayerShip\" to aim the turrets at");
        return;
    }
    // Empty slots in the list are passed over.
    for (const Ref<GameObject>& t : torrette)
        if (GameObject* torretta = t.get())
            if (auto* mira = torretta->getComponent<GuardaPlayer>()) mira->impostaBersaglio(nave);
}

}  // namespace zv
