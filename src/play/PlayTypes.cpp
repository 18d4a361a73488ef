/*
 * Gathers the type registrations of the sub-folders into one call and passes the engine to
 * RipristinoTempo for its hook.
 */
#include "play/PlayTypes.hpp"

#include "play/level/RipristinoTempo.hpp"

namespace zv {

void registerPlayTypes() {
    registerLevelTypes();
    registerPlayerTypes();
    registerWeaponTypes();
    registerEnemyTypes();
    registerPickupTypes();
    registerHudTypes();
    registerMinigameTypes();
}

void installPlay(Engine& engine) {
    RipristinoTempo::installa(engine);
}

}  // namespace zv
