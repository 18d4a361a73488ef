// On each reel image of the slot machine: where in the machine's symbol list the symbol it shows
// sits. The machine writes it whenever the image takes a new symbol and reads it to pick the next.
#pragma once
#include <cstdint>

#include "platform/core/Component.hpp"

namespace zv {

class Indice : public Component {
public:
    std::int32_t indice = 0;
};

}  // namespace zv
