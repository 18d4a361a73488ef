// Registers the menu and meta-game screens' component types.
#pragma once

namespace zv {
void registerScreensTypes();
}  // namespace zv
