// Handing out and giving back a pooled object against making and destroying the same template.
// Prints the ratio of the two costs after the runs.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "platform/core/CoreTypes.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/data/Resources.hpp"
#include "platform/data/Template.hpp"
#include "state/StateTypes.hpp"
#include "state/pool/ObjectPoolSystem.hpp"
#include "state/pool/PoolableComponent.hpp"

namespace zv {
namespace {

// A shot-like template: two poolable components and one child.
GameObject* shotTemplate() {
    // Built on the first call and then shared: both benchmarks work from the same template, which
    // makes their times comparable.
    static GameObject* t = [] {
        GameObject* root = Resources::templateStore().createObject("Colpo");
        root->setLayer(12);
        root->addComponent<PoolableComponent>();
        root->addComponent<PoolableComponent>();
        GameObject* trail = Resources::templateStore().createObject("Scia", root);
        trail->addComponent<PoolableComponent>();
        return root;
    }();
    return t;
}

// Registers the types before creating the engine, once per process. Both benchmarks call this
// before shotTemplate, so registration has run by the time the template adds its components.
Engine& engine() {
    static std::unique_ptr<Engine> e = [] {
        registerCoreTypes();
        registerStateTypes();
        return std::make_unique<Engine>();
    }();
    return *e;
}

void BM_PoolSpawnDespawn(benchmark::State& state) {
    engine();
    ObjectPoolSystem::Clear();
    GameObject* t = shotTemplate();
    // One is enough: each iteration despawns its object before the next spawn, so at most one is
    // out at a time.
    ObjectPoolSystem::Prewarm(t, 1);
    float y = 0;
    for (auto _ : state) {
        GameObject* go = ObjectPoolSystem::Spawn(t, Vec3{0, y, 0}, Quat{});
        benchmark::DoNotOptimize(go);
        ObjectPoolSystem::Despawn(go);
        y += 0.01f;
    }
    ObjectPoolSystem::Clear();
}
BENCHMARK(BM_PoolSpawnDespawn);

void BM_InstantiateDestroy(benchmark::State& state) {
    Scene& scene = engine().scene();
    GameObject* t = shotTemplate();
    float y = 0;
    for (auto _ : state) {
        GameObject* go = instantiate(t, Vec3{0, y, 0}, Quat{});
        benchmark::DoNotOptimize(go);
        destroy(go);
        // No engine frame runs in this loop, so the destroys are flushed here and their cost falls
        // inside the timed part.
        scene.flushDestroys();
        y += 0.01f;
    }
}
BENCHMARK(BM_InstantiateDestroy);

// Console output as usual, keeping each benchmark's time per iteration for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // Keyed by full name, so a later run of the same name replaces the earlier one. Neither
        // benchmark sets a time unit, so both times share the default and can be divided.
        for (const Run& r : runs) nanos[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> nanos;
};

}  // namespace
}  // namespace zv

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    zv::Log::setEcho(false);
    zv::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto pool = reporter.nanos.find("BM_PoolSpawnDespawn");
    auto fresh = reporter.nanos.find("BM_InstantiateDestroy");
    // A filter on the command line can leave out either benchmark, and then no ratio is printed.
    // The last test guards the division. With 200 ns for the pool and 3000 ns for the fresh object
    // the line ends in 15.0x.
    if (pool != reporter.nanos.end() && fresh != reporter.nanos.end() && pool->second > 0)
        std::printf("instantiate+destroy / pool spawn+despawn: %.1fx\n", fresh->second / pool->second);
    benchmark::Shutdown();
    return 0;
}
