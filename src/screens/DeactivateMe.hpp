// Switches its own object off when the object is first woken, so an object laid out active on a
// scene starts hidden until something shows it.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class DeactivateMe : public Component {
public:
    void awake() override;
};

}  // namespace zv
