// A per-frame move toward a point that eases in and settles without overshoot: a critically damped
// spring (math::smoothDamp), stepped once per frame. The target may change every frame; the velocity
// carries the motion over from one step to the next.
#pragma once
#include "platform/core/Math.hpp"

namespace zv {

// The velocity state of one moving object.
class DampedMove {
public:
    // The new position, dt seconds after `current`. `smoothTime` is roughly the seconds to reach the
    // target (below 1e-4 counts as 1e-4); dt <= 0 changes nothing.
    Vec3 step(Vec3 current, Vec3 target, float smoothTime, float dt) {
        return math::smoothDamp(current, target, velocity_, smoothTime, dt);
    }
    void reset() { velocity_ = {}; }
    // Units per second.
    Vec3 velocity() const { return velocity_; }

private:
    Vec3 velocity_;
};

}  // namespace zv
