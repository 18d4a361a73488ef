// Feeds Input at the start of each frame, from SDL events and from a ScriptedInput, and sends
// onMouseDown/onMouseDrag/onMouseUp to the components (enabled, on an active object) of the object
// whose collider is under the pointer: down when the press lands on it, drag every later frame while
// held, up at the release (wherever the pointer is then).
//
// SDL: when SDL's video subsystem is initialised the system polls the event queue itself in
// beginFrame (setEventPolling(false) leaves that to a window loop, which then forwards each event
// to handleEvent). Events fed between frames take effect at the next beginFrame.
#pragma once
#include <SDL.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/ScriptedInput.hpp"

namespace zv {

class GameObject;

class InputSystem : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;

    // The installed system, or null.
    static InputSystem* current();

    void beginFrame() override;

    // Raw feed (window events, scripts). Positions in screen pixels, bottom-left origin.
    void pressPointer(Vec2 screen, int button = 0);
    void movePointer(Vec2 screen);
    void releasePointer(Vec2 screen, int button = 0);
    void pressKey(KeyCode k);
    void releaseKey(KeyCode k);
    void touchDown(int finger, Vec2 screen);
    void touchMove(int finger, Vec2 screen);
    void touchUp(int finger, Vec2 screen);
    void requestQuit() { quit_ = true; }

    // One SDL event from a window loop. Mouse and finger positions are turned into screen pixels by
    // the window-to-screen mapping (default: flip y in the event's window).
    void handleEvent(const SDL_Event& e);
    void setWindowToScreen(std::function<Vec2(Vec2 windowPixel, SDL_Window* window)> fn) {
        windowToScreen_ = std::move(fn);
    }
    void setEventPolling(bool on) { polling_ = on; }

    // Plays a script from the next frame on (replacing any other).
    void play(ScriptedInput script);
    bool scriptFinished() const { return !script_ || script_->finished(); }

    // State read by Input.
    struct State {
        std::array<bool, 3> held{}, down{}, up{};
        Vec2 position;
        bool multiTouch = false;
        std::vector<Touch> touches;
        std::array<bool, static_cast<int>(KeyCode::Count)> keys{}, keysDown{}, keysUp{};
        bool quit = false;
    };
    const State& state() const { return state_; }
    void setMultiTouch(bool on) { state_.multiTouch = on; }
    static KeyCode fromSdl(SDL_Keycode k);

private:
    struct Pending;
    void apply(const Pending& p);
    void dispatchMouse();
    void sendMouse(GameObject& g, void (Component::*hook)(), const char* name);

    State state_;
    std::vector<Pending> queue_;
    std::optional<ScriptedInput> script_;
    double scriptStart_ = -1;
    std::function<Vec2(Vec2, SDL_Window*)> windowToScreen_;
    bool polling_ = true;
    bool quit_ = false;
    int primaryFinger_ = -1;  // the finger that drives the primary pointer
    Ref<GameObject> mouseTarget_;
};

// Adds the input system once; returns it.
InputSystem* installInput(Engine& engine);

}  // namespace zv
