// A tinted, half-transparent bubble around a collectible: the first time the object starts (so a
// pooled collectible gets it at its first spawn and keeps it through every reuse), a "Bolla" from
// the pool becomes its child, scaled by `scala`, coloured `colore` at opacity `alfa`. A missing
// bubble template is logged and the collectible goes on without one.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class InBolla : public Component {
public:
    static constexpr const char* modelloBolla = "Prefabbricati/Collezionabili/Livello1/Bolla";

    bool attiva = true;
    Color colore = Color::white();
    float alfa = 0.5f;
    float scala = 1;

    void start() override;
};

}  // namespace zv
