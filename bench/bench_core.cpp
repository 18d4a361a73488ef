// Cost of the engine core's frame and of cloning templates.
#include <benchmark/benchmark.h>

#include "platform/core/CoreTypes.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/data/Resources.hpp"
#include "platform/data/Template.hpp"

namespace {
using namespace zv;

// A behaviour doing a little work each frame and keeping one repeating timer.
class Ticker : public Component {
public:
    float speed = 1;
    int ticks = 0;
    // The timer names its method by the string "tick", the name registerBenchTypes gives
    // Ticker::tick; renaming one means renaming the other.
    void start() override { invokeRepeating("tick", 0.01f, 0.5f); }
    void update() override {
        transform().setLocalPosition(transform().localPosition() + Vec3{speed * Time::deltaTime(), 0, 0});
    }
    void tick() { ++ticks; }
};

void registerBenchTypes() {
    registerCoreTypes();
    auto& r = TypeRegistry::instance();
    // Both benchmarks call this, and the library may call a benchmark function several times to
    // settle its iteration count, so Ticker is added only the first time.
    if (r.find<Ticker>()) return;
    r.add<Ticker>("Ticker").field("speed", &Ticker::speed).field("ticks", &Ticker::ticks).method("tick", &Ticker::tick);
}

void BM_FrameWith10000Components(benchmark::State& state) {
    registerBenchTypes();
    Engine engine;
    for (int i = 0; i < 10000; ++i) engine.scene().createObject("T" + std::to_string(i))->addComponent<Ticker>();
    engine.runFrames(2);  // all started
    for (auto _ : state) engine.frame();
    // Counting 10000 items per iteration makes the reported rate one per component, not per frame.
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWith10000Components)->Unit(benchmark::kMillisecond);

void BM_InstantiateDestroy10ObjectTemplate(benchmark::State& state) {
    registerBenchTypes();
    Engine engine;
    Scene& store = Resources::templateStore();
    GameObject* root = store.createObject("Nave");
    root->addComponent<Ticker>();
    // Nine children plus the root make the ten objects, each with its own Ticker.
    for (int i = 0; i < 9; ++i) store.createObject("Parte" + std::to_string(i), root)->addComponent<Ticker>();
    for (auto _ : state) {
        GameObject* clone = instantiate(root, Vec3{1, 2, 0}, Quat::identity());
        destroy(clone);
        // The frame runs inside the timed loop, so the figure covers cloning, destroying and one
        // engine frame together.
        engine.frame();
    }
    Resources::clearCache();
}
BENCHMARK(BM_InstantiateDestroy10ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
