// A per-frame move toward a point that eases in and settles without overshoot: a critically damped
// spring, stepped once per frame. The target may change every frame; the velocity carries the motion over.
#pragma once
#include "platform/tween/PathPoint.hpp"

namespace zv {

// One axis. `smoothTime` is roughly the seconds to reach the target (values below 1e-4 count as 1e-4);
// `velocity` (units per second) is the caller's state between calls; dt in seconds. dt <= 0 changes nothing.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
// Each axis on its own, as above.
PathPoint smoothDamp(PathPoint current, PathPoint target, PathPoint& velocity, float smoothTime, float dt);

// The velocity state of one moving object.
class DampedMove {
public:
    // Returns the new position, dt seconds after `current`.
    PathPoint step(PathPoint current, PathPoint target, float smoothTime, float dt) {
        return smoothDamp(current, target, velocity_, smoothTime, dt);
    }
    void reset() { velocity_ = {}; }
    PathPoint velocity() const { return velocity_; }

private:
    PathPoint velocity_;
};

}  // namespace zv
