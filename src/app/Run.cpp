#include "app/Run.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "app/Pilota.hpp"
#include "app/Registration.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/input/ScriptedInputFile.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/services/Services.hpp"

namespace zv::app {

namespace {

// The game's own names, which the engine does not know: its data folder, the environment variable
// that moves it, and the window's title.
const char* const kDataDirVariable = "ZELVANE_DATA_DIR";
AppIdentity identity() {
    return {"zelvane", kDataDirVariable};
}
const char* const kWindowTitle = "Zelvane";

// True once the run should end early (the expected scene is active).
using StopFn = std::function<bool()>;

// Window run: one engine frame on the real clock (the input system polls the window's events at
// the start of it), then a wait that holds the frame rate the game asks for (Time::targetFrameRate,
// which scenes change). `frames` < 0 runs until the window is closed.
void runWindow(Engine& engine, int frames, const StopFn& stop) {
    const Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    for (int n = 0; (frames < 0 || n < frames) && !engine.quitRequested() && !Input::quitRequested() && !stop(); ++n) {
        const Uint64 now = SDL_GetPerformanceCounter();
        engine.frame(static_cast<float>(static_cast<double>(now - last) / static_cast<double>(freq)));
        last = now;
        const double budget = 1.0 / std::max(1, Time::targetFrameRate());
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(freq);
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
    }
}

void runHeadless(Engine& engine, int frames, const StopFn& stop) {
    for (int n = 0; n < frames && !engine.quitRequested() && !stop(); ++n) engine.frame();
}

// Pointer positions: the letterboxing renderer already hands mouse events over in logical pixels
// (y down), so only y is flipped; the main camera turns screen pixels into world points.
void connectInput(Engine& engine) {
    if (auto* input = engine.system<InputSystem>())
        input->setWindowToScreen([](Vec2 p, SDL_Window*) {
            return Vec2{p.x, static_cast<float>(Screen::height()) - p.y};
        });
    Input::setScreenToWorld([](Vec2 s) {
        Camera* cam = Camera::main();
        return cam ? cam->screenToWorldPoint(s).xy() : s;
    });
}

// Plays the input file, when one is given; false (the fault in `err`) when it is refused.
bool playInputFile(Engine& engine, const std::string& file, std::ostream& err) {
    if (file.empty()) return true;
    std::string error;
    auto script =
        loadScriptedInput(file, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, error);
    InputSystem* input = engine.system<InputSystem>();
    if (!script || !input) {
        err << "zelvane: " << (script ? file + ": no input system" : error) << "\n";
        return false;
    }
    input->play(std::move(*script));
    return true;
}

std::string summary(Engine& engine) {
    char line[512];
    std::snprintf(line, sizeof line, "zelvane: ran %ld frames (%.2f s of game time) in scene \"%s\" with %zu objects",
                  Time::frameCount(), Time::time(), SceneManager::activeSceneName().c_str(),
                  engine.scene().objectCount());
    return line;
}

// A screenshot run draws nothing on its way and only the picture it writes.
bool writeScreenshot(Engine& engine, RenderSystem& render, const std::string& file, std::ostream& out) {
    render.setDrawing(true);
    engine.render();
    if (!render.saveScreenshot(file)) return false;
    out << "zelvane: wrote " << file << "\n";
    return true;
}

}  // namespace

int runGame(const Options& options, std::ostream& out, std::ostream& err) {
    Services::setAppIdentity(identity());
    std::string dataDir = options.dataDir;
    if (dataDir.empty())
        if (const char* env = std::getenv(kDataDirVariable)) dataDir = env;
    if (!dataDir.empty()) Services::device().setDataFolder(dataDir);

    registerAllTypes();
    // A screenshot is taken from the offscreen picture, so it always runs headless.
    const bool wantWindow = !options.headless && options.screenshot.empty();
    EngineOptions eo;
    if (!options.assets.empty()) eo.assets = options.assets;
    eo.headless = !wantWindow;
    if (options.seed) eo.seed = *options.seed;
    Engine engine(eo);
    RenderOptions ro;
    ro.backend = wantWindow ? RenderBackend::Window
                            : (options.screenshot.empty() ? RenderBackend::Null : RenderBackend::Offscreen);
    RenderSystem& render = installRender(engine, ro, kWindowTitle);
    const bool windowed = render.backend() == RenderBackend::Window;
    if (wantWindow && !windowed) Log::info("zelvane: no window could be opened; running headless");
    if (!options.screenshot.empty()) render.setDrawing(false);
    installSystems(engine);
    connectInput(engine);
    if (!playInputFile(engine, options.input, err)) return kExitBadUsage;
    const auto pilota = options.bot ? Pilota::installa(engine, !options.botNoDodge) : nullptr;

    std::string start = options.scene;
    if (start.empty() && !SceneManager::buildScenes().empty()) start = SceneManager::buildScenes().front();
    if (start.empty()) {
        err << "zelvane: no scene to start: the build list in " << (engine.options().assets / "Scenes").string()
            << " names none\n";
        return kExitFailed;
    }
    if (!SceneManager::loadSceneNow(start)) {
        err << "zelvane: cannot start scene \"" << start << "\"\n";
        return kExitFailed;
    }
    const std::string& expect = options.expectScene;
    const auto inExpected = [&expect] { return !expect.empty() && SceneManager::activeSceneName() == expect; };
    // The expected scene counts once it has run one frame of its own: what its objects do as they
    // start (the results screen storing the planet's result) belongs to the run.
    long arrivedAt = -1;
    const StopFn reached = [&] {
        if (!inExpected()) {
            arrivedAt = -1;
            return false;
        }
        if (arrivedAt < 0) arrivedAt = Time::frameCount();
        return Time::frameCount() > arrivedAt;
    };
    if (windowed)
        runWindow(engine, options.frames, reached);
    else
        runHeadless(engine, options.frames < 0 ? 600 : options.frames, reached);
    out << summary(engine) << "\n";
    if (pilota) {
        pilota->osserva();
        out << pilota->riepilogo() << "\n";
    }
    int status = kExitOk;
    if (!expect.empty() && !inExpected()) {
        err << "zelvane: scene \"" << expect << "\" was not reached; the run ended in scene \""
            << SceneManager::activeSceneName() << "\"\n";
        status = kExitFailed;
    }
    if (!options.screenshot.empty() && !writeScreenshot(engine, render, options.screenshot, out)) status = kExitFailed;
    return status;
}

}  // namespace zv::app
