// What game code calls for paths: named-path lookups, the point at a fraction of a path, moves along a
// path, the per-frame damped move, and stopping one object's tweens. Main thread only.
//
//   Tween::moveAlongPath(*enemy, "Circolino", {.follow = {.duration = 4, .loop = LoopType::Restart},
//                                              .orientToPath = true});
//   Tween::moveUpdate(mover, *Tween::pointOnPath("Circolino", 0.3f), 0.1f);   // from an update()
//   Tween::stop(*enemy);                                                     // that object only
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "platform/tween/TweenRunner.hpp"

namespace zv {

class Tween {
public:
    // A copy of the nodes of the first enabled path of that name; nullopt (nothing logged) when none.
    static std::optional<std::vector<Vec3>> pathNodes(std::string_view name);

    // The point at fraction t (clamped to [0, 1]) of the smooth curve through the nodes: 0 = first
    // node, 1 = last, node k of n at k / (n - 1). No nodes: the origin.
    static Vec3 pointOnPath(const std::vector<Vec3>& nodes, float t);
    // The same on a named path; an unknown name is logged ("Path not found: <name>") and gives nullopt.
    static std::optional<Vec3> pointOnPath(std::string_view name, float t);

    // Moves `go` along the path from now on, frame by frame, replacing any path move it had (see
    // TweenRunner and PathMoveOptions). An unknown name is logged and nothing moves (false); an empty
    // node list is refused the same way.
    static bool moveAlongPath(GameObject& go, std::string_view pathName, PathMoveOptions options = {});
    static bool moveAlongPath(GameObject& go, std::vector<Vec3> nodes, PathMoveOptions options = {});

    // One frame of a damped move of `go` toward the world point `target`, `time` seconds to get roughly
    // there: call it every frame (the point may change). Uses this frame's scaled time; the velocity
    // carries over between calls on the same object until stop().
    static void moveUpdate(GameObject& go, Vec3 target, float time);

    // Ends `go`'s path move where it stands (no end callback) and its damped move's velocity. Other
    // objects' tweens go on.
    static void stop(GameObject& go);
    // True while `go` has a path move that has not ended.
    static bool isMoving(const GameObject& go);

private:
    static TweenRunner& runner(GameObject& go);
};

}  // namespace zv
