// The tweens of one object: at most one path move, and the velocity of its per-frame damped move.
// Tween adds it to an object on first use; game code talks to Tween, not to this component.
//
// A path move steps in update() on scaled time, so it pauses with the time scale and while the object
// is inactive; a runner added during a frame first steps in the next one. Destroying the object ends
// its moves without callbacks. A clone of the object gets an idle runner.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/tween/DampedMove.hpp"
#include "platform/tween/PathFollow.hpp"

namespace zv {

struct PathMoveOptions {
    // Time per pass or speed, easing and loop type (see PathFollowSettings).
    PathFollowSettings follow;
    // Turns the object about z so that its up axis (its facing in 2D) points along the direction of
    // travel in the xy plane; x and y rotation stay as they are.
    bool orientToPath = false;
    // At the end of a pass that does not loop, after the object stands on the last node: the callback,
    // then the method of that name on the object's components (a message; a name no component has is
    // logged). Neither runs when the move is stopped or replaced. Either may start a new move.
    std::function<void()> onComplete = {};
    std::string onCompleteMethod = {};
};

class TweenRunner : public Component {
public:
    // Replaces any path move in progress (without its callbacks) and puts the object on the path's
    // start at once.
    void startPath(CatmullRom path, PathMoveOptions options);
    // Ends the path move where the object stands and forgets the damped move's velocity.
    void stop();
    bool moving() const { return move_.has_value(); }

    // One frame of the damped move toward `target` (world position), `smoothTime` seconds to get
    // roughly there, over this frame's scaled time.
    void dampedStep(Vec3 target, float smoothTime);

    void update() override;

private:
    struct Move {
        PathFollow follow;
        PathMoveOptions options;
    };
    void place(const PathFollow& follow, bool orient);
    void finish();

    std::optional<Move> move_;
    DampedMove damped_;
};

}  // namespace zv
