// zelvane: command line, type registration, then a window run or a headless run.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.hpp"
#include "app/Registration.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/services/Services.hpp"

int main(int argc, char** argv) {
    using namespace zv;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::parseCommandLine(args, error);
    if (!options) {
        std::fprintf(stderr, "zelvane: %s\n%s", error.c_str(), app::usage());
        return 2;
    }
    if (options->dataDir.empty())
        if (const char* env = std::getenv("ZELVANE_DATA_DIR")) options->dataDir = env;

    if (!options->dataDir.empty()) Services::device().setDataFolder(options->dataDir);

    app::registerAllTypes();
    EngineOptions eo;
    if (!options->assets.empty()) eo.assets = options->assets;
    eo.headless = true;
    if (!options->headless) Log::info("zelvane: no window backend in this build; running headless");
    Engine engine(eo);
    app::installSystems(engine);

    std::string start = options->scene;
    if (start.empty() && !SceneManager::buildScenes().empty()) start = SceneManager::buildScenes().front();
    if (start.empty() || !SceneManager::loadSceneNow(start)) {
        std::fprintf(stderr, "zelvane: cannot start scene \"%s\"\n", start.c_str());
        return 1;
    }
    int frames = options->frames < 0 ? 600 : options->frames;
    engine.runFrames(frames);
    std::printf("zelvane: ran %ld frames (%.2f s of game time) in scene \"%s\" with %zu objects\n",
                Time::frameCount(), Time::time(), SceneManager::activeSceneName().c_str(), engine.scene().objectCount());
    return 0;
}
