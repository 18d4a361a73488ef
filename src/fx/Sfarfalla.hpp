// A fast flicker: the sprite shows the white material "Materiali/Bianco" for the first half of
// `periodo` in every cycle, then its own material; a cycle restarts once more than 0.2 seconds have
// been counted (so with the default 0.05 the sprite is white for 0.025 s of every ~0.2 s, and a
// `periodo` of 0.2 or more makes the cycle `periodo` plus one frame). Game time; runs while enabled.
#pragma once
#include <memory>

#include "platform/core/Component.hpp"
#include "platform/render/Material.hpp"

namespace zv {

class Sfarfalla : public Component {
public:
    float periodo = 0.05f;                        // seconds
    std::shared_ptr<Material> materialeIniziale;  // the renderer's own, taken at start
    std::shared_ptr<Material> materialeBianco;
    float tempoTrascorso = 0;  // seconds in the current cycle

    void start() override;
    void update() override;
};

}  // namespace zv
