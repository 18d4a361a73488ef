// The lifetime of a point popup: `durata` seconds of game time after it is shown, the popup goes
// back to its pool (one that no pool manages is destroyed instead, so it cannot stay for ever).
#pragma once

#include "platform/core/Component.hpp"

namespace zv {

class distruggiPunto : public Component {
public:
    float durata = 1;     // set on the template
    float trascorso = 0;  // seconds since it was shown

    void update() override;
    void onDisable() override { trascorso = 0; }
};

}  // namespace zv
