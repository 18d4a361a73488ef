/*
 * Forwards a component's requests to its GameObject and that object's scene, which keeps the
 * timers and routines. gameObject_ starts out null and most methods dereference it directly, so
 * they need a component that is already attached.
 */
#include "platform/core/Component.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/TypeRegistry.hpp"

namespace zv {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::compareTag(std::string_view t) const {
    return gameObject_->compareTag(t);
}

const TypeInfo* Component::typeInfo() const {
    return TypeRegistry::instance().typeOf(*this);
}

void Component::setEnabled(bool on) {
    // Setting the same value again returns early, so the scene is not asked to update a state that
    // did not change.
    if (enabled_ == on) return;
    enabled_ = on;
    // The switch may be set before the component is attached; then only the flag is stored.
    if (gameObject_) gameObject_->scene().updateEnabledState(*this);
}

void Component::invoke(std::string_view method, float delay) {
    // The period of -1 marks a timer that does not repeat; invokeRepeating() refuses periods of 0
    // or less, so the two cannot be confused.
    gameObject_->scene().addTimer(*this, method, delay, -1);
}

void Component::invokeRepeating(std::string_view method, float firstDelay, float period) {
    if (period <= 0) {
        Log::error("invokeRepeating(\"" + std::string(method) + "\") on \"" + name() +
                   "\" refused: the repeat period must be greater than 0");
        return;
    }
    gameObject_->scene().addTimer(*this, method, firstDelay, period);
}

void Component::cancelInvoke(std::string_view method) {
    gameObject_->scene().cancelTimers(*this, method);
}
void Component::cancelInvoke() {
    gameObject_->scene().cancelTimers(*this, {});
}
bool Component::isInvoking(std::string_view method) const {
    return gameObject_->scene().hasTimer(*this, method);
}
bool Component::isInvoking() const {
    return gameObject_->scene().hasTimer(*this, {});
}

RoutineId Component::startRoutine(Routine routine) {
    // The routine is moved into the scene, and the returned id is the handle for stopRoutine().
    return gameObject_->scene().startRoutine(*this, std::move(routine));
}
void Component::stopRoutine(RoutineId id) {
    gameObject_->scene().stopRoutine(*this, id);
}
void Component::stopAllRoutines() {
    gameObject_->scene().stopRoutines(*this);
}

}  // namespace zv
