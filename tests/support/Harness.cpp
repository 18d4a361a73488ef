/*
 * Builds and takes down a headless engine for tests, and supplies asset paths and throwaway
 * folders. Both Harness constructors end in the one that takes options. It registers types,
 * empties the resource cache, creates the engine and only then installs systems, since `install`
 * needs a live engine.
 */
#include "support/Harness.hpp"

#include <unistd.h>
#include <atomic>
#include <random>

#include "platform/core/CoreTypes.hpp"
#include "platform/core/ProcessState.hpp"
#include "platform/data/Resources.hpp"
#include "platform/data/SceneManager.hpp"

namespace zv::test {

std::filesystem::path repoAssets() {
    return std::filesystem::path(ZV_SOURCE_DIR) / "assets";
}
std::filesystem::path fixtures() {
    return std::filesystem::path(ZV_TEST_FIXTURES);
}

namespace {
HarnessOptions optionsOf(std::filesystem::path assets, const std::function<void()>& registerTypes) {
    HarnessOptions o;
    o.assets = std::move(assets);
    o.registerTypes = registerTypes;
    return o;
}
}  // namespace

Harness::Harness(std::filesystem::path assets, const std::function<void()>& registerTypes)
    : Harness(optionsOf(std::move(assets), registerTypes)) {}

Harness::Harness(const HarnessOptions& options) {
    // Comes first so that registration and engine start are quiet too.
    if (options.quiet) Log::setEcho(false);
    registerCoreTypes();
    if (options.registerTypes) options.registerTypes();
    Resources::clearCache();
    EngineOptions o;
    o.assets = options.assets;
    o.headless = true;
    engine_ = std::make_unique<Engine>(o);
    if (options.install) options.install(*engine_);
}

Harness::~Harness() {
    engine_.reset();
    resetProcessState();
}

void Harness::seconds(float s) {
    // The small tolerance keeps rounding in the summed frame times from costing an extra frame.
    float end = Time::unscaledTime() + s;
    while (Time::unscaledTime() < end - 1e-6f) engine_->frame();
}

bool Harness::loadScene(const std::string& name) {
    return SceneManager::loadSceneNow(name);
}

TempFolder::TempFolder() {
    // The process id separates parallel test processes, and the counter separates folders within
    // one.
    static std::atomic<int> counter{0};
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("zv-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // With an error code the removal reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace zv::test
