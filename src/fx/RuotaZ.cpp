#include "fx/RuotaZ.hpp"

namespace zv {

RuotaZ::RuotaZ() : RuotaAsse(Vec3{0, 0, 1}) {}

}  // namespace zv
