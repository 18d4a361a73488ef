// Registers Animator and the loaders of controllers and clips (JSON under assets/Resources).
#pragma once

namespace zv {
void registerAnimTypes();
}
