// Resumable routines as C++20 coroutines, owned by a component.
//
//   Routine Fader::fade() { for (...) { ...; co_await nextFrame(); } co_await waitSeconds(0.5f); }
//   startRoutine(fade());
//
// The first step runs at once inside startRoutine. A routine resumes in the frame's routine phase
// (after update and timers) once its wait is over; endOfFrame() resumes after rendering.
// All routines of an object stop when it is deactivated or destroyed: a routine never resumes on a
// dead component, and its frame (with everything it captured) is freed.
#pragma once
#include <coroutine>
#include <functional>
#include <memory>

namespace zv {

class Component;

namespace detail {

struct Wait {
    enum class Kind { None, NextFrame, EndOfFrame, ScaledTime, RealTime, Until };
    Kind kind = Kind::None;
    double until = 0;  // clock value (scaled or real) at which the wait ends
    long frame = 0;    // frame count at suspension, for next-frame waits
    std::function<bool()> predicate;
};

void setWaitNextFrame(Wait& w);
void setWaitEndOfFrame(Wait& w);
void setWaitScaled(Wait& w, float seconds);
void setWaitRealtime(Wait& w, float seconds);

}  // namespace detail

class Routine {
public:
    struct promise_type {
        detail::Wait wait;
        std::shared_ptr<bool> finished = std::make_shared<bool>(false);
        Component* owner = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            *finished = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() {
        Handle h = h_;
        h_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(h_); }

    // `co_await child()` inside a routine runs the child (first step at once) and resumes when it ends.
    bool await_ready() const noexcept { return !h_; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    Handle h_;
};

// Identifies a started routine, for stopRoutine.
struct RoutineId {
    long value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

template <void (*Set)(detail::Wait&)>
struct SimpleAwait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { Set(h.promise().wait); }
    void await_resume() const noexcept {}
};

struct TimedAwait {
    float seconds;
    bool realtime;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        if (realtime)
            detail::setWaitRealtime(h.promise().wait, seconds);
        else
            detail::setWaitScaled(h.promise().wait, seconds);
    }
    void await_resume() const noexcept {}
};

struct UntilAwait {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) {
        h.promise().wait.kind = detail::Wait::Kind::Until;
        h.promise().wait.predicate = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

// Waits `seconds` of scaled game time (paused while the time scale is 0).
inline TimedAwait waitSeconds(float seconds) {
    return {seconds, false};
}
// Waits `seconds` of real time, whatever the time scale.
inline TimedAwait waitRealtime(float seconds) {
    return {seconds, true};
}
// Resumes in the next frame's routine phase.
inline SimpleAwait<detail::setWaitNextFrame> nextFrame() {
    return {};
}
// Resumes at the end of this frame, after rendering.
inline SimpleAwait<detail::setWaitEndOfFrame> endOfFrame() {
    return {};
}
// Resumes in the first routine phase in which `predicate` is true (checked once per frame).
inline UntilAwait waitUntil(std::function<bool()> predicate) {
    return {std::move(predicate)};
}

}  // namespace zv
