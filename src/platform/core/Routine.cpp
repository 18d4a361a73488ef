/*
 * Fills in the wait record a routine leaves in its promise when it suspends, and ties a child
 * routine to its parent. The scene reads that record to decide when to resume.
 */
#include "platform/core/Routine.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"

namespace zv {
namespace detail {

void setWaitNextFrame(Wait& w) {
    w.kind = Wait::Kind::NextFrame;
    w.frame = Time::frameCount();
}
void setWaitEndOfFrame(Wait& w) {
    w.kind = Wait::Kind::EndOfFrame;
}
void setWaitScaled(Wait& w, float seconds) {
    w.kind = Wait::Kind::ScaledTime;
    w.until = static_cast<double>(Time::time()) + seconds;
}
void setWaitRealtime(Wait& w, float seconds) {
    w.kind = Wait::Kind::RealTime;
    w.until = static_cast<double>(Time::unscaledTime()) + seconds;
}

}  // namespace detail

// Swallowing the exception lets the coroutine go on to final_suspend, so finished turns true and a
// waiting parent continues.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("Exception in a routine: ") + e.what());
    } catch (...) {
        Log::error("Exception in a routine");
    }
}

bool Routine::await_suspend(Handle parent) {
    Handle child = release();
    // Copied before the child starts, because a child that ends in its first step has its promise
    // destroyed.
    std::shared_ptr<bool> finished = child.promise().finished;
    Component* owner = parent.promise().owner;
    if (!Engine::instance()->scene().startChildRoutine(owner, child)) return false;  // ended at once
    parent.promise().wait.kind = detail::Wait::Kind::Until;
    parent.promise().wait.predicate = [finished] { return *finished; };
    return true;
}

}  // namespace zv
