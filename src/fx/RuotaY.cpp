#include "fx/RuotaY.hpp"

namespace zv {

RuotaY::RuotaY() : RuotaAsse(Vec3{0, 1, 0}) {}

}  // namespace zv
