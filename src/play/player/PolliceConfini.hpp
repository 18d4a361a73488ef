// The thumb clamp on "Pollice": every frame (lateUpdate) it keeps the thumb's sprite on the whole
// screen; when the thumb is pushed down from the top edge, `oggettoCollegato` (optional) is placed a
// thumb height below it. The size is measured once at start from `oggettoSprite`'s sprite.
#pragma once
#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "state/screen/LimitiSchermo.hpp"

namespace zv {

class PolliceConfini : public Component {
public:
    Ref<GameObject> oggettoSprite;
    Ref<GameObject> oggettoCollegato;
    Vec2 dimensione{};  // world units
    LimitiSchermo limiti;

    // The whole screen as the main camera shows it (unchanged when there is no camera).
    LimitiSchermo calcolaLimiti() const;

    void start() override;
    void lateUpdate() override;
};

}  // namespace zv
