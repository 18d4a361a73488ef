// Spins its object about the world z axis at a speed drawn once at start.
#pragma once
#include "fx/RuotaAsse.hpp"

namespace zv {

class RuotaZ : public RuotaAsse {
public:
    RuotaZ();
};

}  // namespace zv
