#include "platform/tween/DampedMove.hpp"

#include <algorithm>

namespace zv {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    if (!(dt > 0)) return current;
    smoothTime = std::max(smoothTime, 1e-4f);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Polynomial stand-in for exp(-x), accurate for the x of a frame step and cheaper.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never pass the target: land on it and stop there.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

PathPoint smoothDamp(PathPoint current, PathPoint target, PathPoint& velocity, float smoothTime, float dt) {
    return {smoothDamp(current.x, target.x, velocity.x, smoothTime, dt),
            smoothDamp(current.y, target.y, velocity.y, smoothTime, dt),
            smoothDamp(current.z, target.z, velocity.z, smoothTime, dt)};
}

}  // namespace zv
