// Spins its object about the world y axis at a speed drawn once at start.
#pragma once
#include "fx/RuotaAsse.hpp"

namespace zv {

class RuotaY : public RuotaAsse {
public:
    RuotaY();
};

}  // namespace zv
