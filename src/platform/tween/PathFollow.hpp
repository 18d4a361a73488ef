// Following a path over time: plain state advanced by the caller's frame time, giving position and
// direction each step. TweenRunner keeps one for each object moving along a path.
#pragma once
#include "platform/tween/CatmullRom.hpp"
#include "platform/tween/Easing.hpp"

namespace zv {

enum class LoopType {
    None,     // one pass, then stays at the last node, finished
    Restart,  // each pass starts again at the first node
    Yoyo,     // passes alternate: forward, then back to the first node, and so on
};

struct PathFollowSettings {
    // Seconds per pass. The pass runs through the curve's own fraction (even per segment, see CatmullRom).
    float duration = 1;
    // World units per second. When above 0 it replaces `duration` by length / speed, and the pass runs
    // at even speed along the curve instead of by fraction.
    float speed = 0;
    Ease ease = Ease::Linear;  // applied to each pass (on the way back too)
    LoopType loop = LoopType::None;
};

class PathFollow {
public:
    PathFollow() = default;
    PathFollow(CatmullRom path, PathFollowSettings settings);

    // Advances by dt seconds (negative counts as 0). Does nothing once finished or stopped.
    // A pass of 0 seconds (zero duration, or speed on a path of no length) goes straight to the end and
    // finishes, whatever the loop type.
    void step(float dt);
    // Freezes the follower where it is; step() does nothing afterwards.
    void stop() { stopped_ = true; }

    Vec3 position() const { return path_.pointAt(curveFraction()); }
    // Unit direction of motion, for orienting the object along the path (back along it on a yoyo's way
    // back); zero where the curve has no direction.
    Vec3 direction() const;

    // Eased progress of the current pass, 0 at its start and 1 at its end (a yoyo's way back runs 1 -> 0).
    float progress() const;
    // Seconds stepped since the start, over all passes.
    double elapsed() const { return elapsed_; }
    // Seconds per pass after the speed is applied.
    float passDuration() const { return duration_; }
    int completedPasses() const { return passes_; }
    bool finished() const { return finished_; }
    bool stopped() const { return stopped_; }
    bool running() const { return !finished_ && !stopped_; }
    const CatmullRom& path() const { return path_; }

private:
    float curveFraction() const;
    bool backwards() const { return settings_.loop == LoopType::Yoyo && passes_ % 2 == 1; }

    CatmullRom path_;
    PathFollowSettings settings_;
    float duration_ = 0;
    float passTime_ = 0;  // seconds into the current pass, in [0, duration_]
    double elapsed_ = 0;
    int passes_ = 0;
    bool finished_ = false;
    bool stopped_ = false;
};

}  // namespace zv
