// Moves its object once, at start, by `spostamento` when the main camera's aspect (width / height)
// lies in [`rapporto`, `rapporto` + 0.1): a placement fix for one band of screen shapes.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class ModifPosSeRatioSchermo : public Component {
public:
    static constexpr float kAmpiezzaFascia = 0.1f;
    float rapporto = 0;  // lower bound of the aspect band, width / height
    Vec2 spostamento;    // world units; z is never changed

    void start() override;
};

}  // namespace zv
