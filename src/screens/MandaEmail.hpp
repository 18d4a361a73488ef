// A marker kept on scene objects that once sent mail; it has no behaviour.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class MandaEmail : public Component {};

}  // namespace zv
