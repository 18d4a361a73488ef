// Registration of the game-state subsystem's component types and engine hooks.
#pragma once

namespace zv {

class Engine;

// Also adds the resets of the subsystem's class-wide state (the level loader's cross-scene fields,
// the remembered dialog, the music's and the animations' shared handles, the application folder,
// the pools, the reference scores) to resetProcessState. Safe to call more than once.
void registerStateTypes();
// Adds the subsystem's engine hooks (the pool's clearing at every scene unload); safe to call more than once.
void installState(Engine& engine);

}  // namespace zv
