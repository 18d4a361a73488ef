// Marker on the particle and object templates a level lists: how many instances of the template the
// object pool is pre-warmed with at level start.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class Buffer : public Component {
public:
    int numeroPrecarica = 0;
};

}  // namespace zv
