// A tag left on scene objects and templates; nothing in the game reads it.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class IconaInventario : public Component {};

}  // namespace zv
