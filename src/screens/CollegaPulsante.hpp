// Wiring of the small screens' buttons, which are found by object name rather than set on the scene.
#pragma once
#include <functional>
#include <string_view>

namespace zv {

class Component;

// Adds `azione` to the click listeners of the Button on the active object named `nome` (a name or
// a "/" path). The listener does nothing once `proprietario` is gone. False, with an error that
// starts with `chi`, when there is no such object or it has no Button.
bool collegaPulsante(const char* chi, std::string_view nome, Component& proprietario, std::function<void()> azione);

}  // namespace zv
