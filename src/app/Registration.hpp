// Registers every component type of the engine and the game, and installs the engine systems.
// One line per module in each function; each called function is safe to call twice.
#pragma once

namespace zv {
class Engine;
}

namespace zv::app {
void registerAllTypes();
void installSystems(Engine& engine);
}  // namespace zv::app
