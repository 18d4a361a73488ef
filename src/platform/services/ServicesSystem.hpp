// Delivers the services' queued callbacks on the game's thread, once per frame, before any
// component runs.
#pragma once
#include "platform/core/Engine.hpp"

namespace zv {

class ServicesSystem : public EngineSystem {
public:
    void beginFrame() override;
};

// Adds the system once.
void installServices(Engine& engine);

}  // namespace zv
