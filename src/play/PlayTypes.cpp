#include "play/PlayTypes.hpp"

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

void installPlay(Engine& /*engine*/) {}

}  // namespace zv
