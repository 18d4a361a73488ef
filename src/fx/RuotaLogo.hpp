// Turns the menu logo about the world y axis, 50 degrees per second of game time.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class RuotaLogo : public Component {
public:
    static constexpr float kGradiAlSecondo = 50;
    void update() override;
};

}  // namespace zv
