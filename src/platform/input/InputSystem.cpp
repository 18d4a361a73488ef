/*
 * Gathers SDL events, scripted input and direct calls in one queue and turns them into the State
 * that Input reads. The press, move, release and touch methods only queue; beginFrame clears the
 * last frame's edges, collects new input, applies the queue in order and then sends the mouse
 * hooks. The primary finger is also applied as pointer button 0, so code written for the mouse
 * works with touch. The object under a press is kept in mouseTarget_ until the release, so drag
 * and release reach it wherever the pointer has gone.
 */
#include "platform/input/InputSystem.hpp"

#include <cmath>

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/input/PointerTargets.hpp"

namespace zv {

// One queued input; kind decides which of the other members count. The queueing methods fill it by
// position, so the order of the members matters.
struct InputSystem::Pending {
    ScriptedInput::Kind kind;
    Vec2 position;
    KeyCode key = KeyCode::None;
    int finger = 0;
    int button = 0;
};

namespace {
using Kind = ScriptedInput::Kind;
constexpr int kKeys = static_cast<int>(KeyCode::Count);
}  // namespace

InputSystem::InputSystem() = default;
// Defined here because destroying the queue needs Pending to be complete.
InputSystem::~InputSystem() = default;

InputSystem* InputSystem::current() {
    Engine* e = Engine::instance();
    return e ? e->system<InputSystem>() : nullptr;
}

void InputSystem::pressPointer(Vec2 p, int b) {
    queue_.push_back({Kind::PointerDown, p, KeyCode::None, 0, b});
}
void InputSystem::movePointer(Vec2 p) {
    queue_.push_back({Kind::PointerMove, p});
}
void InputSystem::releasePointer(Vec2 p, int b) {
    queue_.push_back({Kind::PointerUp, p, KeyCode::None, 0, b});
}
void InputSystem::pressKey(KeyCode k) {
    queue_.push_back({Kind::KeyDown, {}, k});
}
void InputSystem::releaseKey(KeyCode k) {
    queue_.push_back({Kind::KeyUp, {}, k});
}
void InputSystem::touchDown(int f, Vec2 p) {
    queue_.push_back({Kind::TouchDown, p, KeyCode::None, f});
}
void InputSystem::touchMove(int f, Vec2 p) {
    queue_.push_back({Kind::TouchMove, p, KeyCode::None, f});
}
void InputSystem::touchUp(int f, Vec2 p) {
    queue_.push_back({Kind::TouchUp, p, KeyCode::None, f});
}

// Replaces any script in progress. The -1 makes the next beginFrame take its own time as the
// start, so the script begins at 0 whatever the clock shows.
void InputSystem::play(ScriptedInput script) {
    script_ = std::move(script);
    scriptStart_ = -1;
}

void InputSystem::beginFrame() {
    State& s = state_;
    // Edges last one frame and are cleared before anything new is applied; held and keys carry
    // over.
    s.down = {};
    s.up = {};
    s.keysDown = {};
    s.keysUp = {};
    // A lifted touch stays listed as Ended for one whole frame so that components can see it, and
    // goes at the start of the next.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    if (polling_ && SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handleEvent(e);
    }
    if (script_) {
        // Unscaled time keeps a script running at its own pace when game time is slowed or paused.
        double now = Engine::current().clock().unscaledTime;
        if (scriptStart_ < 0) scriptStart_ = now;
        script_->advance(*this, static_cast<float>(now - scriptStart_));
    }
    // Swapping leaves queue_ empty, so input queued later, for example by a mouse hook, counts for
    // the next frame.
    std::vector<Pending> q;
    q.swap(queue_);
    for (const Pending& p : q) apply(p);
    // Once seen, a quit request stays set.
    s.quit = s.quit || quit_;
    dispatchMouse();
}

// Edges are set only on a real change: pressing a button already held gives no second down. A
// press and release within one frame set both down and up and leave held false, so a quick tap is
// not lost.
void InputSystem::apply(const Pending& p) {
    State& s = state_;
    auto findTouch = [&](int id) {
        return std::find_if(s.touches.begin(), s.touches.end(), [id](const Touch& t) { return t.fingerId == id; });
    };
    switch (p.kind) {
        case Kind::PointerDown:
            if (p.button < 0 || p.button > 2) return;
            s.position = p.position;
            if (!s.held[p.button]) s.down[p.button] = true;
            s.held[p.button] = true;
            break;
        case Kind::PointerMove:
            s.position = p.position;
            break;
        case Kind::PointerUp:
            if (p.button < 0 || p.button > 2) return;
            s.position = p.position;
            if (s.held[p.button]) s.up[p.button] = true;
            s.held[p.button] = false;
            break;
        case Kind::KeyDown:
            // Keys that fromSdl does not know arrive as None and are dropped here.
            if (p.key <= KeyCode::None || p.key >= KeyCode::Count) return;
            if (!s.keys[static_cast<int>(p.key)]) s.keysDown[static_cast<int>(p.key)] = true;
            s.keys[static_cast<int>(p.key)] = true;
            break;
        case Kind::KeyUp:
            if (p.key <= KeyCode::None || p.key >= KeyCode::Count) return;
            if (s.keys[static_cast<int>(p.key)]) s.keysUp[static_cast<int>(p.key)] = true;
            s.keys[static_cast<int>(p.key)] = false;
            break;
        case Kind::TouchDown: {
            if (findTouch(p.finger) != s.touches.end()) return;
            bool first = primaryFinger_ < 0;
            if (!s.multiTouch && !first) return;  // only the first finger counts
            s.touches.push_back({p.finger, p.position, {}, TouchPhase::Began});
            if (first) {
                // The nested call takes effect at once, so the pointer press keeps its place among
                // the other queued inputs.
                primaryFinger_ = p.finger;
                apply({Kind::PointerDown, p.position});
            }
            break;
        }
        case Kind::TouchMove: {
            auto t = findTouch(p.finger);
            if (t == s.touches.end()) return;
            // Several moves in a frame add up: from x 10 to 14 and then to 20 gives a delta of 10.
            t->deltaPosition += p.position - t->position;
            t->position = p.position;
            // A touch that began this frame keeps Began even if it has moved, so its start is not
            // hidden.
            if (t->phase != TouchPhase::Began && t->phase != TouchPhase::Ended) t->phase = TouchPhase::Moved;
            if (p.finger == primaryFinger_) apply({Kind::PointerMove, p.position});
            break;
        }
        case Kind::TouchUp: {
            auto t = findTouch(p.finger);
            if (t == s.touches.end()) return;
            t->deltaPosition += p.position - t->position;
            t->position = p.position;
            t->phase = TouchPhase::Ended;
            // With multi-touch on, fingers still down do not take over the pointer; the next
            // finger to go down does.
            if (p.finger == primaryFinger_) {
                primaryFinger_ = -1;
                apply({Kind::PointerUp, p.position});
            }
            break;
        }
    }
}

// The pointers are copied first because a hook may add components and change the list. Object and
// component are checked again before each call, as an earlier hook may have switched them off. The
// copies rely on a component marked for destruction staying allocated until this loop ends. An
// exception is logged and the next component still gets its call.
void InputSystem::sendMouse(GameObject& g, void (Component::*hook)(), const char* name) {
    std::vector<Component*> comps;
    for (auto& c : g.components()) comps.push_back(c.get());
    for (Component* c : comps) {
        if (!g.activeInHierarchy()) return;
        if (c->destroyRequested() || !c->isActiveAndEnabled()) continue;
        try {
            (c->*hook)();
        } catch (const std::exception& e) {
            Log::error(std::string("Exception in ") + name + " on \"" + g.name() + "\": " + e.what());
        }
    }
}

// Only button 0 sends hooks. The press frame sends onMouseDown without a drag; each later frame
// while held sends onMouseDrag, even if the pointer rests. A tap within one frame sends
// onMouseDown and then onMouseUp.
void InputSystem::dispatchMouse() {
    State& s = state_;
    if (s.down[0]) {
        // Cleared first, so a press that finds no target cannot leave drags going to an earlier
        // one.
        mouseTarget_.reset();
        Engine* e = Engine::instance();
        if (auto* targets = e ? e->system<PointerTargets>() : nullptr)
            mouseTarget_ = targets->objectAt(Input::screenToWorld(s.position));
        if (GameObject* g = mouseTarget_.get()) sendMouse(*g, &Component::onMouseDown, "onMouseDown");
    } else if (s.held[0]) {
        if (GameObject* g = mouseTarget_.get()) sendMouse(*g, &Component::onMouseDrag, "onMouseDrag");
    }
    if (s.up[0]) {
        if (GameObject* g = mouseTarget_.get()) sendMouse(*g, &Component::onMouseUp, "onMouseUp");
        mouseTarget_.reset();
    }
}

void InputSystem::handleEvent(const SDL_Event& e) {
    // SDL measures y downwards from the top, so it is flipped by the window height: y 100 in a
    // window 600 high becomes 500. An installed windowToScreen_ replaces this conversion entirely,
    // and without a window y is passed on as it is.
    auto toScreen = [&](float x, float y, Uint32 windowId) {
        SDL_Window* w = SDL_GetWindowFromID(windowId);
        if (windowToScreen_) return windowToScreen_({x, y}, w);
        int width = 0, height = 0;
        if (w) SDL_GetWindowSize(w, &width, &height);
        return Vec2{x, w ? static_cast<float>(height) - y : y};
    };
    // Gives the button numbers Input uses; -1 marks other buttons, which are ignored.
    auto button = [](Uint8 b) {
        return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1;
    };
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_KEYDOWN:
            // Auto-repeat of a held key is not a new press.
            if (!e.key.repeat) pressKey(fromSdl(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            releaseKey(fromSdl(e.key.keysym.sym));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // fingers arrive as finger events
            int b = button(e.button.button);
            if (b < 0) break;
            Vec2 p = toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y), e.button.windowID);
            if (e.type == SDL_MOUSEBUTTONDOWN)
                pressPointer(p, b);
            else
                releasePointer(p, b);
            break;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            movePointer(toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), e.motion.windowID));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            SDL_Window* w = SDL_GetWindowFromID(e.tfinger.windowID);
            int width = 1, height = 1;
            if (w) SDL_GetWindowSize(w, &width, &height);
            // SDL gives finger positions as fractions of the window: 0.5 across a width of 800 is
            // pixel 400.
            float x = e.tfinger.x * static_cast<float>(width), y = e.tfinger.y * static_cast<float>(height);
            // Fingers come in window-relative; mouse events already come through the renderer's
            // letterbox in logical pixels, so bring fingers through it the same way.
            if (SDL_Renderer* r = w ? SDL_GetRenderer(w) : nullptr)
                SDL_RenderWindowToLogical(r, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), &x,
                                          &y);
            Vec2 p = toScreen(x, y, e.tfinger.windowID);
            int id = static_cast<int>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN)
                touchDown(id, p);
            else if (e.type == SDL_FINGERMOTION)
                touchMove(id, p);
            else
                touchUp(id, p);
            break;
        }
        default:
            break;
    }
}

// Letters and digits are mapped by their offset, so KeyCode must keep A to Z and Alpha0 to Alpha9
// in unbroken order: SDLK_c is 2 past SDLK_a and gives KeyCode::C. The device's back key shares
// Escape, and keys not listed give None.
KeyCode InputSystem::fromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        default:
            return KeyCode::None;
    }
}

// Calling it again returns the system already installed, so held keys and touches are kept. The
// engine takes ownership of a new one.
InputSystem* installInput(Engine& engine) {
    if (auto* s = engine.system<InputSystem>()) return s;
    return engine.addSystem(std::make_unique<InputSystem>());
}

}  // namespace zv
