// Runs the real engine headless for scene-level tests:
//
//   zv::test::Harness h;                       // engine on the repository's assets, core types registered
//   auto* go = h.create("Pollice");
//   go->addComponent<Thing>();
//   h.frames(60);                              // one second at the default 60 frames per second
//   EXPECT_TRUE(h.log().contains("..."));
//
// or, with the systems the test needs and a quiet log:
//
//   zv::test::HarnessOptions o;
//   o.registerTypes = registerUiTypes;
//   o.install = [](zv::Engine& e) { installUi(e); };
//   o.quiet = true;
//   zv::test::Harness h(o);
//
// Every scene test builds its engine here. When a harness goes, the engine goes first, then
// resetProcessState() puts every process-wide setting back (services, localization, resource
// caches, the log's echo, the random stream, the game's class-wide fields), so whatever a test set
// up before its harness lasts as long as the harness and no longer.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"

namespace zv::test {

std::filesystem::path repoAssets();
std::filesystem::path fixtures();

struct HarnessOptions {
    std::filesystem::path assets = repoAssets();  // holds Resources/, Scenes/, Maps/
    std::function<void()> registerTypes;          // before the engine starts: the module's types
    std::function<void(Engine&)> install;         // on the new engine: the systems the test needs
    bool quiet = false;                           // no stderr echo of the log while the harness lives
};

class Harness {
public:
    // `registerTypes` runs before the engine starts (register the module's types; registering
    // again is harmless).
    explicit Harness(std::filesystem::path assets = repoAssets(), const std::function<void()>& registerTypes = {});
    explicit Harness(const HarnessOptions& options);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Engine& engine() { return *engine_; }
    Scene& scene() { return engine_->scene(); }
    Log::Capture& log() { return log_; }

    GameObject* create(std::string name, GameObject* parent = nullptr) {
        return scene().createObject(std::move(name), parent);
    }
    void frames(int n) { engine_->runFrames(n); }
    // Frames until `seconds` of unscaled time have passed.
    void seconds(float s);
    bool loadScene(const std::string& name);

private:
    Log::Capture log_;
    std::unique_ptr<Engine> engine_;
};

// A fresh, empty temporary folder, removed when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace zv::test
