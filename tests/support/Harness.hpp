// Runs the real engine headless for scene-level tests:
//
//   zv::test::Harness h;                       // engine on the repository's assets, core types registered
//   auto* go = h.create("Pollice");
//   go->addComponent<Thing>();
//   h.frames(60);                              // one second at the default 60 frames per second
//   EXPECT_TRUE(h.log().contains("..."));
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

class Harness {
public:
    // `registerTypes` runs once per process before the engine starts (register the module's types).
    explicit Harness(std::filesystem::path assets = repoAssets(), const std::function<void()>& registerTypes = {});
    ~Harness();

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
