// Registration of the game-state subsystem's component types and engine hooks.
#pragma once

namespace zv {

class Engine;

// Safe to call more than once.
void registerStateTypes();
// Adds the subsystem's engine hooks (the pool's clearing at every scene unload); safe to call more than once.
void installState(Engine& engine);

}  // namespace zv
