// A gift sent up by a gift box: each time it is enabled it draws its value (from `valoreMin` up to,
// not including, `valoreMax`) and shows value × 10 on the "Punto" text inside it; Die, run by the
// end of its rise animation, pays those points to the score counter and gives the gift back.
//
// The text is looked up in the gift's own hierarchy only: several gifts may be up at once, and each
// shows its own value.
#pragma once
#include <cstdint>

#include "platform/core/Component.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class Score;

class GestisciRegalino : public Component {
public:
    std::int32_t valoreMin = 1;
    std::int32_t valoreMax = 1;
    std::int32_t valore = 0;

    std::int32_t punti() const { return valore * 10; }
    void Die();

    void onEnable() override;
    void start() override;

private:
    Ref<Score> score_;
};

}  // namespace zv
