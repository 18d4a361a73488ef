// zelvane: command line, type registration, then a window run or a headless run.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.hpp"
#include "app/Registration.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/SdlLog.hpp"
#include "platform/services/Services.hpp"

namespace {

// The game's own names, which the engine does not know: its data folder, the environment variable
// that moves it, and the window's title.
const char* const kDataDirVariable = "ZELVANE_DATA_DIR";
zv::AppIdentity identity() {
    return {"zelvane", kDataDirVariable};
}
const char* const kWindowTitle = "Zelvane";

// Window run: one engine frame on the real clock (the input system polls the window's events at
// the start of it), then a wait that holds the frame rate the game asks for (Time::targetFrameRate,
// which scenes change). `frames` < 0 runs until the window is closed.
void runWindow(zv::Engine& engine, int frames) {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    for (int n = 0; (frames < 0 || n < frames) && !engine.quitRequested() && !zv::Input::quitRequested(); ++n) {
        const Uint64 now = SDL_GetPerformanceCounter();
        engine.frame(static_cast<float>(static_cast<double>(now - last) / static_cast<double>(freq)));
        last = now;
        const double budget = 1.0 / std::max(1, zv::Time::targetFrameRate());
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(freq);
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
    }
}

// Pointer positions: the letterboxing renderer already hands mouse events over in logical pixels
// (y down), so only y is flipped; the main camera turns screen pixels into world points.
void connectInput(zv::Engine& engine) {
    using namespace zv;
    if (auto* input = engine.system<InputSystem>())
        input->setWindowToScreen([](Vec2 p, SDL_Window*) {
            return Vec2{p.x, static_cast<float>(Screen::height()) - p.y};
        });
    Input::setScreenToWorld([](Vec2 s) {
        Camera* cam = Camera::main();
        return cam ? cam->screenToWorldPoint(s).xy() : s;
    });
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zv;
    routeSdlLog();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::parseCommandLine(args, error);
    if (!options) {
        std::fprintf(stderr, "zelvane: %s\n%s", error.c_str(), app::usage());
        return 2;
    }
    Services::setAppIdentity(identity());
    if (options->dataDir.empty())
        if (const char* env = std::getenv(kDataDirVariable)) options->dataDir = env;

    if (!options->dataDir.empty()) Services::device().setDataFolder(options->dataDir);

    app::registerAllTypes();
    // A screenshot is taken from the offscreen picture, so it always runs headless.
    const bool wantWindow = !options->headless && options->screenshot.empty();
    EngineOptions eo;
    if (!options->assets.empty()) eo.assets = options->assets;
    eo.headless = !wantWindow;
    Engine engine(eo);
    RenderOptions ro;
    ro.backend = wantWindow ? RenderBackend::Window
                            : (options->screenshot.empty() ? RenderBackend::Null : RenderBackend::Offscreen);
    RenderSystem& render = installRender(engine, ro, kWindowTitle);
    const bool windowed = render.backend() == RenderBackend::Window;
    if (wantWindow && !windowed) Log::info("zelvane: no window could be opened; running headless");
    app::installSystems(engine);
    connectInput(engine);

    std::string start = options->scene;
    if (start.empty() && !SceneManager::buildScenes().empty()) start = SceneManager::buildScenes().front();
    if (start.empty() || !SceneManager::loadSceneNow(start)) {
        std::fprintf(stderr, "zelvane: cannot start scene \"%s\"\n", start.c_str());
        return 1;
    }
    if (windowed) {
        runWindow(engine, options->frames);
    } else {
        engine.runFrames(options->frames < 0 ? 600 : options->frames);
    }
    std::printf("zelvane: ran %ld frames (%.2f s of game time) in scene \"%s\" with %zu objects\n", Time::frameCount(),
                Time::time(), SceneManager::activeSceneName().c_str(), engine.scene().objectCount());
    if (!options->screenshot.empty()) {
        if (!render.saveScreenshot(options->screenshot)) return 1;
        std::printf("zelvane: wrote %s\n", options->screenshot.c_str());
    }
    return 0;
}
