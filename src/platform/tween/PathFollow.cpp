/*
 * Keeps a timer for the current pass and derives progress, curve fraction and direction from it on
 * demand, so step() is the only place where time moves.
 */
#include "platform/tween/PathFollow.hpp"

#include <algorithm>

namespace zv {

PathFollow::PathFollow(CatmullRom path, PathFollowSettings settings) : path_(std::move(path)), settings_(settings) {
    duration_ = settings_.speed > 0 ? path_.length() / settings_.speed : std::max(settings_.duration, 0.0f);
}

void PathFollow::step(float dt) {
    if (!running()) return;
    dt = std::max(dt, 0.0f);
    elapsed_ += dt;
    if (duration_ <= 0) {
        passTime_ = 0;
        passes_ = 1;
        finished_ = true;
        return;
    }
    passTime_ += dt;
    while (passTime_ >= duration_) {
        if (settings_.loop == LoopType::None) {
            passTime_ = duration_;
            passes_ = 1;
            finished_ = true;
            return;
        }
        // Keeps the surplus time, so a long frame can complete several passes: 5 seconds at 2 per
        // pass gives two passes and 1 second left.
        passTime_ -= duration_;
        ++passes_;
    }
}

float PathFollow::progress() const {
    if (duration_ <= 0) return finished_ ? 1.0f : 0.0f;
    const float linear = passTime_ / duration_;
    const float eased = applyEase(settings_.ease, linear);
    return backwards() ? 1 - eased : eased;
}

float PathFollow::curveFraction() const {
    const float p = progress();
    // With a speed set, progress is a share of the length and must be converted to the curve's
    // fraction.
    return settings_.speed > 0 ? path_.fractionAtDistance(p * path_.length()) : p;
}

Vec3 PathFollow::direction() const {
    const Vec3 forward = path_.tangentAt(curveFraction());
    return backwards() ? forward * -1.0f : forward;
}

}  // namespace zv
