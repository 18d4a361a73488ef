/*
 * Replays prepared input steps through the input system's raw feed calls. Waiting steps sit in two
 * sorted queues, one by time and one by frame number, each with an index that parts applied steps
 * from waiting ones. New steps go in behind that index, and advance, called once per frame, moves
 * it forward.
 */
#include "platform/input/ScriptedInput.hpp"

#include <algorithm>

#include "platform/input/InputSystem.hpp"

namespace zv {

ScriptedInput& ScriptedInput::add(Step s) {
    if (s.frame >= 0) {
        // The search starts at the first waiting step: with frames 0, 3, 9 and two applied, a step
        // for frame 2 goes before 9 and runs at the next advance.
        auto at = std::upper_bound(framed_.begin() + static_cast<long>(nextFramed_), framed_.end(), s.frame,
                                   [](int f, const Step& x) { return f < x.frame; });
        framed_.insert(at, s);
        return *this;
    }
    auto at = std::upper_bound(steps_.begin() + static_cast<long>(next_), steps_.end(), s.time,
                               [](float t, const Step& x) { return t < x.time; });
    steps_.insert(at, s);
    return *this;
}

// The small tolerance lets a step run when rounding leaves elapsed just short of its time.
bool ScriptedInput::advance(InputSystem& in, float elapsed) {
    while (next_ < steps_.size() && steps_[next_].time <= elapsed + 1e-6f) apply(in, steps_[next_++]);
    while (nextFramed_ < framed_.size() && framed_[nextFramed_].frame <= frame_) apply(in, framed_[nextFramed_++]);
    // A callback keeps finished() false, so such a script never ends by itself.
    if (perFrame_) perFrame_(in, frame_);
    ++frame_;
    return !finished();
}

void ScriptedInput::apply(InputSystem& in, const Step& s) {
    switch (s.kind) {
        case Kind::PointerDown:
            in.pressPointer(s.position);
            break;
        case Kind::PointerMove:
            in.movePointer(s.position);
            break;
        case Kind::PointerUp:
            in.releasePointer(s.position);
            break;
        case Kind::KeyDown:
            in.pressKey(s.key);
            break;
        case Kind::KeyUp:
            in.releaseKey(s.key);
            break;
        case Kind::TouchDown:
            in.touchDown(s.finger, s.position);
            break;
        case Kind::TouchMove:
            in.touchMove(s.finger, s.position);
            break;
        case Kind::TouchUp:
            in.touchUp(s.finger, s.position);
            break;
    }
}

}  // namespace zv
