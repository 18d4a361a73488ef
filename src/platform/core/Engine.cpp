/*
 * Runs the game one frame at a time and keeps a global pointer to the engine in use, through which
 * the free destroy() finds its scene. frame() settles the clocks first, so the scene and the
 * systems work with one set of times for the whole frame. Systems run in the order they were
 * added, at each hook.
 */
#include "platform/core/Engine.hpp"

#include <cstdio>
#include <cstdlib>

#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/data/Resources.hpp"
#include "platform/data/SceneManager.hpp"

namespace zv {
namespace {
Engine* gEngine = nullptr;
}

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      scene_(std::make_unique<Scene>("", true)),
      scenes_(std::make_unique<SceneManagerState>()) {
    if (gEngine) Log::warning("A second Engine was created; the newest one is current");
    gEngine = this;
    Random::initState(options_.seed);
    Resources::setRoot(options_.assets / "Resources");
    SceneManager::loadBuildList();
}

Engine::~Engine() {
    // Objects go before the systems that their components talk to.
    scene_.reset();
    systems_.clear();
    // Destroying an older engine leaves a newer one current. The pointer is cleared last, so
    // instance() still answers while objects and systems are torn down.
    if (gEngine == this) gEngine = nullptr;
}

Engine* Engine::instance() {
    return gEngine;
}

Engine& Engine::current() {
    if (!gEngine) {
        std::fprintf(stderr, "no Engine exists\n");
        std::abort();
    }
    return *gEngine;
}

void Engine::forEachSystem(const std::function<void(EngineSystem&)>& fn) {
    for (auto& [type, s] : systems_) fn(*s);
}

void Engine::post(std::function<void()> fn) {
    posted_.push_back(std::move(fn));
}

void Engine::frame(float realDelta) {
    TimeState& t = clock_;
    if (realDelta < 0) realDelta = 1.0f / static_cast<float>(t.targetFrameRate > 0 ? t.targetFrameRate : 60);
    t.frameCount++;
    t.unscaledDeltaTime = realDelta;
    t.unscaledTime += realDelta;
    t.realtime += realDelta;
    // Only the scaled clock is capped: with a maximum of 0.1 and a timeScale of 0.5, a realDelta
    // of 0.25 adds 0.05 to time but 0.25 to unscaledTime.
    t.deltaTime = std::min(realDelta, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;

    std::vector<std::function<void()>> posted;
    // Swapping empties the queue before the calls, so a callback that posts another one does not
    // disturb this loop; the new one waits for the next frame.
    posted.swap(posted_);
    for (auto& fn : posted) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::error(std::string("Exception in a posted callback: ") + e.what());
        }
    }
    for (auto& [type, s] : systems_) s->beginFrame();

    Scene& sc = *scene_;
    sc.runStarts();

    fixedAccumulator_ += t.deltaTime;
    int steps = 0;
    // With a step of 0.02, a delta of 0.05 runs two steps and carries 0.01 over. The 1e-7 lets a
    // sum that rounding left a hair short still count as a full step. After 50 steps the remaining
    // time stays in the accumulator.
    while (fixedAccumulator_ >= t.fixedDeltaTime - 1e-7 && t.fixedDeltaTime > 0 && steps < 50) {
        fixedAccumulator_ -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        sc.runFixedUpdate();
        for (auto& [type, s] : systems_) s->fixedStep(t.fixedDeltaTime);
        t.inFixedStep = false;
        ++steps;
    }

    sc.runUpdate();
    for (auto& [type, s] : systems_) s->afterUpdate();
    sc.runTimers();
    sc.runRoutines();
    sc.runLateUpdate();
    for (auto& [type, s] : systems_) s->afterLateUpdate();
    sc.flushDestroys();
    SceneManager::processPending();
    render();
    scene_->runEndOfFrameRoutines();
}

void Engine::render() {
    for (auto& [type, s] : systems_) s->render();
}

void Engine::runFrames(int count) {
    // A quit requested during a frame lets that frame finish.
    for (int i = 0; i < count && !quit_; ++i) frame();
}

void destroy(Object* target, float delay) {
    if (!target) return;
    if (Engine* e = Engine::instance()) e->scene().destroy(target, delay);
}

void dontDestroyOnLoad(GameObject& go) {
    go.scene().keepOnLoad(go);
}

}  // namespace zv
