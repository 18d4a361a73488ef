/*
 * Applies the motion state to the object's transform. A path move is placed once when it starts,
 * then stepped and placed in each update until it finishes; the damped move advances only when
 * dampedStep() is called. The two are independent, and both write the position.
 */
#include "platform/tween/TweenRunner.hpp"

#include <cmath>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"

namespace zv {

void TweenRunner::startPath(CatmullRom path, PathMoveOptions options) {
    const PathFollowSettings settings = options.follow;
    move_ = Move{PathFollow(std::move(path), settings), std::move(options)};
    place(move_->follow, move_->options.orientToPath);
}

void TweenRunner::stop() {
    move_.reset();
    damped_.reset();
}

void TweenRunner::dampedStep(Vec3 target, float smoothTime) {
    transform().setPosition(damped_.step(transform().position(), target, smoothTime, Time::deltaTime()));
}

void TweenRunner::update() {
    if (!move_) return;
    move_->follow.step(Time::deltaTime());
    place(move_->follow, move_->options.orientToPath);
    // Comes after placing, so the callbacks find the object at the end of its path.
    if (move_->follow.finished()) finish();
}

void TweenRunner::place(const PathFollow& follow, bool orient) {
    Transform& t = transform();
    t.setPosition(follow.position());
    if (!orient) return;
    const Vec3 d = follow.direction();
    if (d.x * d.x + d.y * d.y <= kEpsilon * kEpsilon) return;  // no direction in the plane: keep facing
    const Vec3 e = t.eulerAngles();
    // The angle is measured from the x axis but the up axis must point along d, hence the 90 less:
    // travel along +y gives 0, along +x gives -90.
    t.setEulerAngles({e.x, e.y, std::atan2(d.y, d.x) * kRad2Deg - 90});
}

void TweenRunner::finish() {
    // The move is gone before the callbacks run, so they may start the next one.
    PathMoveOptions options = std::move(move_->options);
    move_.reset();
    if (options.onComplete) options.onComplete();
    if (!options.onCompleteMethod.empty() && !gameObject().sendMessage(options.onCompleteMethod))
        Log::warning("Path move of \"" + gameObject().name() + "\" ended, but no component has the method " +
                     options.onCompleteMethod);
}

}  // namespace zv
