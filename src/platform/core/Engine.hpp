// The frame loop. One Engine exists at a time (Engine::instance()); it owns the clocks, the live
// scene and the engine systems (physics, rendering, audio, input ...), which hook into each frame.
//
// Frame order: clocks → posted callbacks → systems' beginFrame → start of newly enabled components
// → fixed steps (fixedUpdate, then systems' fixedStep; 0.02 s of scaled time each) → update →
// systems' afterUpdate → timers → routines → lateUpdate → systems' afterLateUpdate → deferred
// destroys → pending scene load → systems' render → end-of-frame routines.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/Scene.hpp"
#include "platform/core/Time.hpp"

namespace zv {

class Engine;
struct SceneManagerState;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void beginFrame() {}
    virtual void fixedStep(float /*dt*/) {}
    virtual void afterUpdate() {}
    virtual void afterLateUpdate() {}
    virtual void render() {}
    // Around a scene change: before the old scene's objects go, after the new ones are live.
    virtual void sceneUnloading() {}
    virtual void sceneLoaded() {}
};

struct EngineOptions {
    std::filesystem::path assets = ZV_DEFAULT_ASSETS;  // holds Resources/, Scenes/, Maps/
    bool headless = true;
    // The shared generator's seed at start, and in headless runs also the start of the millisecond
    // clock the game reseeds from (Random::wallClockMilliseconds).
    std::uint32_t seed = 12345;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* instance();
    static Engine& current();  // aborts with a message when there is none

    const EngineOptions& options() const { return options_; }
    Scene& scene() { return *scene_; }
    TimeState& clock() { return clock_; }
    SceneManagerState& scenes() { return *scenes_; }

    template <class T>
    T* addSystem(std::unique_ptr<T> s) {
        T* raw = s.get();
        systems_.push_back({std::type_index(typeid(T)), std::move(s)});
        return raw;
    }
    template <class T>
    T* system() const {
        for (auto& [type, s] : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    void forEachSystem(const std::function<void(EngineSystem&)>& fn);

    // One frame. realDelta < 0: the headless fixed delta of 1 / targetFrameRate.
    void frame(float realDelta = -1);
    void runFrames(int count);
    // Every system's render hook, as at the end of a frame, without advancing anything (a run that
    // drew nothing on its way draws its final picture with this).
    void render();

    // Runs `fn` at the start of the next frame, on the game's thread (for service callbacks).
    void post(std::function<void()> fn);
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

private:
    EngineOptions options_;
    TimeState clock_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<SceneManagerState> scenes_;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;
    std::vector<std::function<void()>> posted_;
    double fixedAccumulator_ = 0;
    bool quit_ = false;
};

// Destroys an object (with its children) or a component at the end of the frame, or after `delay`
// seconds of scaled time.
void destroy(Object* target, float delay = 0);
inline void destroy(Component* c, float delay = 0) {
    destroy(static_cast<Object*>(c), delay);
}
inline void destroy(GameObject* g, float delay = 0) {
    destroy(static_cast<Object*>(g), delay);
}
// Keeps a root object alive across scene loads.
void dontDestroyOnLoad(GameObject& go);

}  // namespace zv
