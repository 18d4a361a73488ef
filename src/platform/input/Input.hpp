// What the player does this frame: the primary pointer (left mouse button or first finger), touches,
// keys and the two movement axes. Read it from update and the other frame callbacks; it changes only
// at the start of a frame (the input system's beginFrame), so every component sees the same state.
// "Down" and "Up" hold for the one frame in which the press or release was seen.
// Screen positions are pixels with the origin at the bottom-left corner, y up.
#pragma once
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Math.hpp"

namespace zv {

enum class KeyCode {
    None,
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    LeftShift,
    RightShift,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels
    Vec2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Button 0 is the primary pointer; 1 and 2 are the right and middle mouse buttons.
    static bool getMouseButton(int button);
    static bool getMouseButtonDown(int button);
    static bool getMouseButtonUp(int button);
    static Vec2 mousePosition();

    // With multi-touch off (the default) only the first finger down is tracked until it lifts.
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool on);
    static int touchCount();
    // 0 <= index < touchCount(); out of range gives an empty touch.
    static Touch getTouch(int index);

    static bool getKey(KeyCode key);
    static bool getKeyDown(KeyCode key);
    static bool getKeyUp(KeyCode key);
    // "Horizontal" (left/right arrows, A/D) and "Vertical" (down/up arrows, S/W): -1, 0 or 1.
    // An unknown axis name gives 0 and a logged error.
    static float getAxis(std::string_view name);
    static float getAxisRaw(std::string_view name) { return getAxis(name); }
    // Escape, and the device's back button.
    static bool backPressed() { return getKeyDown(KeyCode::Escape); }
    // The window was asked to close.
    static bool quitRequested();

    // Screen pixels to a world point; the camera installs the real conversion (identity until then).
    static void setScreenToWorld(std::function<Vec2(Vec2)> fn);
    static Vec2 screenToWorld(Vec2 screen);
};

}  // namespace zv
