// Registers every component type of the engine and the game, once.
#pragma once

namespace zv::app {
void registerAllTypes();
}
