// Waits, then flies its object back along its own forward axis at 7 units per second (toward
// negative z when it is not turned) and removes it once its z is -25 or less: back to the pool at
// the origin with `usaPool`, destroyed without. The wait is `attesa` seconds of game time when
// that is above 0, otherwise `attesaIntera` whole seconds. A pooled object comes back with its
// count at 0 and waits again.
#pragma once
#include <cstdint>

#include "platform/core/Component.hpp"

namespace zv {

class AttendiEDistruggi : public Component {
public:
    static constexpr float velocitaVolo = 7;
    static constexpr float profonditaUscita = -25;

    std::int32_t attesaIntera = 0;
    float attesa = 0;
    float attesaEffettiva = 0;
    bool usaPool = false;
    float tempoTrascorso = 0;

    void start() override;
    void update() override;
};

}  // namespace zv
