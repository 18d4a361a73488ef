// Registration of the in-level play subsystem's component types and engine hooks.
#pragma once

namespace zv {

class Engine;

// Registers every sub-folder's types; safe to call more than once.
void registerPlayTypes();
// Adds the subsystem's engine hooks; safe to call more than once.
void installPlay(Engine& engine);

// One per sub-folder, each in its own <Folder>Types.cpp.
void registerLevelTypes();
void registerPlayerTypes();
void registerWeaponTypes();
void registerEnemyTypes();
void registerPickupTypes();
void registerHudTypes();
void registerMinigameTypes();

}  // namespace zv
