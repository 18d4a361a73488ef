// Input without a player, for tests and headless runs: timed events, or a callback run at the start
// of every frame that feeds the input system directly.
//
//   ScriptedInput s;
//   s.pointerDown(0.1f, {270, 480}).pointerMove(0.2f, {270, 600}).pointerUp(0.5f, {270, 600});
//   s.key(1.0f, KeyCode::Escape, 0.05f);            // pressed at 1.0 s, released at 1.05 s
//   installInput(engine)->play(std::move(s));
//
// Times are unscaled seconds from the frame in which the script starts playing; an event is applied
// at the start of the first frame at or after its time. A step with a frame number instead
// (Step::frame >= 0) is applied at the start of that frame of the script (0: the first one). Steps
// due in one frame run timed ones first, then framed ones, each in the order given.
#pragma once
#include <functional>
#include <vector>

#include "platform/core/Math.hpp"
#include "platform/input/Input.hpp"

namespace zv {

class InputSystem;

class ScriptedInput {
public:
    enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, TouchDown, TouchMove, TouchUp };
    struct Step {
        float time = 0;
        Kind kind = Kind::PointerDown;
        Vec2 position;
        KeyCode key = KeyCode::None;
        int finger = 0;
        int frame = -1;  // >= 0: due at this frame of the script rather than at `time`
    };
    using FrameFn = std::function<void(InputSystem&, int frameIndex)>;

    ScriptedInput() = default;
    explicit ScriptedInput(FrameFn perFrame) : perFrame_(std::move(perFrame)) {}

    ScriptedInput& pointerDown(float t, Vec2 screen) { return add({t, Kind::PointerDown, screen}); }
    ScriptedInput& pointerMove(float t, Vec2 screen) { return add({t, Kind::PointerMove, screen}); }
    ScriptedInput& pointerUp(float t, Vec2 screen) { return add({t, Kind::PointerUp, screen}); }
    ScriptedInput& keyDown(float t, KeyCode k) { return add({t, Kind::KeyDown, {}, k}); }
    ScriptedInput& keyUp(float t, KeyCode k) { return add({t, Kind::KeyUp, {}, k}); }
    // A press held for `hold` seconds.
    ScriptedInput& key(float t, KeyCode k, float hold) { return keyDown(t, k).keyUp(t + hold, k); }
    ScriptedInput& touchDown(float t, int finger, Vec2 screen) {
        return add({t, Kind::TouchDown, screen, KeyCode::None, finger});
    }
    ScriptedInput& touchMove(float t, int finger, Vec2 screen) {
        return add({t, Kind::TouchMove, screen, KeyCode::None, finger});
    }
    ScriptedInput& touchUp(float t, int finger, Vec2 screen) {
        return add({t, Kind::TouchUp, screen, KeyCode::None, finger});
    }

    // Any step, timed or framed.
    ScriptedInput& add(Step s);

    // Applies the events due at `elapsed` seconds (and the per-frame callback); true while more remain.
    // Each call is one frame of the script.
    bool advance(InputSystem& input, float elapsed);
    bool finished() const { return !perFrame_ && next_ >= steps_.size() && nextFramed_ >= framed_.size(); }

private:
    static void apply(InputSystem& input, const Step& s);
    std::vector<Step> steps_;  // kept in time order (stable for equal times)
    std::size_t next_ = 0;
    std::vector<Step> framed_;  // kept in frame order (stable for equal frames)
    std::size_t nextFramed_ = 0;
    FrameFn perFrame_;
    int frame_ = 0;
};

}  // namespace zv
