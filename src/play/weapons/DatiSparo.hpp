// A data marker on shot templates; no part of the game reads it.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class DatiSparo : public Component {
public:
    float valore = 0.6f;
};

}  // namespace zv
