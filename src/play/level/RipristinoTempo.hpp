// Engine hook: when a scene with a level manager is about to unload, the time scale goes back to 1,
// so the results screen and the menus that follow a level do not run at the level's half speed.
#pragma once
#include "platform/core/Engine.hpp"

namespace zv {

class RipristinoTempo : public EngineSystem {
public:
    void sceneUnloading() override;

    // Adds the hook to `engine` once.
    static void installa(Engine& engine);
};

}  // namespace zv
