/*
 * Answers input queries from the State of the current InputSystem, which changes as a frame
 * begins. Without an InputSystem the queries return false, zero or an empty value. The only thing
 * held here is the screen-to-world function, a static shared by the whole process and emptied by a
 * registered process reset.
 */
#include "platform/input/Input.hpp"

#include <string>

#include "platform/core/Log.hpp"
#include "platform/core/ProcessState.hpp"
#include "platform/input/InputSystem.hpp"

namespace zv {

namespace {
std::function<Vec2(Vec2)>& screenToWorldFn() {
    static std::function<Vec2(Vec2)> fn;
    // A static initialiser runs once, so the reset is registered on the first call and not again.
    [[maybe_unused]] static const bool resettable = addProcessReset("Input.screenToWorld", [] { fn = {}; });
    return fn;
}
const InputSystem::State* state() {
    InputSystem* s = InputSystem::current();
    return s ? &s->state() : nullptr;
}
bool inRange(int button) {
    return button >= 0 && button < 3;
}
int index(KeyCode k) {
    return static_cast<int>(k);
}
}  // namespace

bool Input::getMouseButton(int b) {
    auto* s = state();
    return s && inRange(b) && s->held[b];
}
bool Input::getMouseButtonDown(int b) {
    auto* s = state();
    return s && inRange(b) && s->down[b];
}
bool Input::getMouseButtonUp(int b) {
    auto* s = state();
    return s && inRange(b) && s->up[b];
}
Vec2 Input::mousePosition() {
    auto* s = state();
    return s ? s->position : Vec2{};
}

bool Input::multiTouchEnabled() {
    auto* s = state();
    return s && s->multiTouch;
}
void Input::setMultiTouchEnabled(bool on) {
    if (InputSystem* s = InputSystem::current()) s->setMultiTouch(on);
}
int Input::touchCount() {
    auto* s = state();
    return s ? static_cast<int>(s->touches.size()) : 0;
}
Touch Input::getTouch(int i) {
    auto* s = state();
    if (!s || i < 0 || i >= static_cast<int>(s->touches.size())) return {};
    return s->touches[static_cast<std::size_t>(i)];
}

bool Input::getKey(KeyCode k) {
    auto* s = state();
    // Count is the number of keys and not a key, so it is turned away before it can index the
    // array.
    return s && k < KeyCode::Count && s->keys[index(k)];
}
bool Input::getKeyDown(KeyCode k) {
    auto* s = state();
    return s && k < KeyCode::Count && s->keysDown[index(k)];
}
bool Input::getKeyUp(KeyCode k) {
    auto* s = state();
    return s && k < KeyCode::Count && s->keysUp[index(k)];
}

// Each direction counts once however many of its keys are held, and opposites cancel: A with
// LeftArrow gives -1, A with D gives 0.
float Input::getAxis(std::string_view name) {
    auto pair = [](KeyCode neg1, KeyCode neg2, KeyCode pos1, KeyCode pos2) {
        float v = 0;
        if (getKey(neg1) || getKey(neg2)) v -= 1;
        if (getKey(pos1) || getKey(pos2)) v += 1;
        return v;
    };
    if (name == "Horizontal") return pair(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    if (name == "Vertical") return pair(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    Log::error("Input axis \"" + std::string(name) + "\" is not set up (there are \"Horizontal\" and \"Vertical\")");
    return 0;
}

bool Input::quitRequested() {
    auto* s = state();
    return s && s->quit;
}

// Passing an empty function brings back the identity conversion.
void Input::setScreenToWorld(std::function<Vec2(Vec2)> fn) {
    screenToWorldFn() = std::move(fn);
}
Vec2 Input::screenToWorld(Vec2 screen) {
    return screenToWorldFn() ? screenToWorldFn()(screen) : screen;
}

}  // namespace zv
