/*
 * Connects game code to the path registry and to the runner component on each object. Calls that
 * start motion fetch the runner or add one, then hand the work over; named moves first resolve to
 * a node list and share the other overload. Stopping and querying only look for an existing
 * runner.
 */
#include "platform/tween/Tween.hpp"

#include <string>

#include "platform/core/Log.hpp"
#include "platform/tween/PathRegistry.hpp"

namespace zv {

namespace {
void logMissing(std::string_view name) {
    Log::error("Path not found: " + std::string(name));
}
}  // namespace

std::optional<std::vector<Vec3>> Tween::pathNodes(std::string_view name) {
    return PathRegistry::instance().nodes(name);
}

Vec3 Tween::pointOnPath(const std::vector<Vec3>& nodes, float t) {
    return CatmullRom::evaluate(nodes, t);
}

std::optional<Vec3> Tween::pointOnPath(std::string_view name, float t) {
    const TweenPath* path = PathRegistry::instance().find(name);
    if (!path) {
        logMissing(name);
        return std::nullopt;
    }
    // Reads the nodes in place, which spares the copy that pathNodes() makes.
    return CatmullRom::evaluate(path->nodes, t);
}

bool Tween::moveAlongPath(GameObject& go, std::string_view pathName, PathMoveOptions options) {
    // The move owns this copy, so editing or destroying the path later does not affect it.
    auto nodes = pathNodes(pathName);
    if (!nodes) {
        logMissing(pathName);
        return false;
    }
    return moveAlongPath(go, std::move(*nodes), std::move(options));
}

bool Tween::moveAlongPath(GameObject& go, std::vector<Vec3> nodes, PathMoveOptions options) {
    if (nodes.empty()) {
        Log::error("Path move of \"" + go.name() + "\" refused: the path has no nodes");
        return false;
    }
    runner(go).startPath(CatmullRom(std::move(nodes)), std::move(options));
    return true;
}

void Tween::moveUpdate(GameObject& go, Vec3 target, float time) {
    runner(go).dampedStep(target, time);
}

void Tween::stop(GameObject& go) {
    // An object without a runner has nothing to stop, so none is added.
    if (auto* r = go.getComponent<TweenRunner>()) r->stop();
}

bool Tween::isMoving(const GameObject& go) {
    const auto* r = go.getComponent<TweenRunner>();
    return r && r->moving();
}

TweenRunner& Tween::runner(GameObject& go) {
    if (auto* r = go.getComponent<TweenRunner>()) return *r;
    return *go.addComponent<TweenRunner>();
}

}  // namespace zv
