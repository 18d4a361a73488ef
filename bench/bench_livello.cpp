// Cost of one frame of level 1 while it is played: the camera climbing, the spawner at work, the
// pilot holding the thumb and the guns firing, with the null renderer and sound device. Reported as
// "budget/frame": how many such frames fit in one 60 Hz frame (16.7 ms); a whole level headless
// takes under 1 % of its playing time when that is 100 or more.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Pilota.hpp"
#include "app/Registration.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/services/Services.hpp"

namespace {
using namespace zv;

void BM_FrameOfLevel1(benchmark::State& state) {
    app::registerAllTypes();
    Services::reset();
    Services::device().setDataFolder(std::filesystem::temp_directory_path() / "zelvane-bench-livello");
    Engine engine;
    app::installSystems(engine);
    Random::initState(1);
    if (!SceneManager::loadSceneNow("01-Liv")) {
        state.SkipWithError("the scene 01-Liv does not load");
        return;
    }
    auto pilota = app::Pilota::installa(engine);
    engine.runFrames(300);  // past the level's start delay: the thumb is held and the guns fire
    for (auto _ : state) engine.frame();
    // Frames per second over 60: the rate counter divides by the run's real time.
    state.counters["budget/frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 60.0, benchmark::Counter::kIsRate);
    state.counters["shots"] = static_cast<double>(pilota ? pilota->conteggi().shots : 0);
    state.counters["objects"] = static_cast<double>(engine.scene().objectCount());
    Time::setTimeScale(1);
}
BENCHMARK(BM_FrameOfLevel1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
