#include "fx/Ombra.hpp"

namespace zv {

void Ombra::start() {
    spento = true;
}

}  // namespace zv
