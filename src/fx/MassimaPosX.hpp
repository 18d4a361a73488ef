// One second of game time after start, pulls its object back to `xMassima` if its world x is beyond
// it. The test runs once: later moves past the limit are left alone.
#pragma once
#include "platform/core/Component.hpp"

namespace zv {

class MassimaPosX : public Component {
public:
    static constexpr float kRitardo = 1;  // seconds of game time
    float xMassima = 0;

    void start() override;
    // The delayed test; called by the engine timer started at start (registered by this name).
    void controllaPosizione();
};

}  // namespace zv
