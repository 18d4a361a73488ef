// Drawing cost: 2,000 moving sprites (each turned about z, or all upright) through the offscreen (software) renderer at the game's
// picture size, and the same frame on the null renderer (the logic side alone).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Transform.hpp"
#include "platform/data/Resources.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/RenderTypes.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {

using namespace zv;

void drawSprites(benchmark::State& state, RenderBackend backend, bool turned) {
    registerRenderTypes();
    Engine engine;
    RenderSystem& render = installRender(engine, {backend});
    GameObject* cam = engine.scene().createObject("Main Camera");
    cam->transform().setPosition({0, 0, -10});
    cam->addComponent<Camera>();
    auto sheet = Resources::loadAll<Sprite>("sprites");
    if (sheet.empty()) {
        state.SkipWithError("the atlas \"sprites\" is missing");
        return;
    }
    std::vector<Transform*> moving;
    for (int i = 0; i < 2000; ++i) {
        GameObject* go = engine.scene().createObject("S");
        go->transform().setPosition({(i % 50) * 0.11f - 2.7f, (i / 50) * 0.25f - 4.9f, 0});
        if (turned) go->transform().setEulerAngles({0, 0, static_cast<float>(i)});
        auto* sr = go->addComponent<SpriteRenderer>();
        sr->sprite = sheet[static_cast<std::size_t>(i) % sheet.size()];
        sr->sortingOrder = i % 7;
        moving.push_back(&go->transform());
    }
    engine.frame();
    float t = 0;
    for (auto _ : state) {
        t += 0.01f;
        for (Transform* tr : moving) tr->translate({0, t > 1 ? -0.01f : 0.01f, 0}, Space::World);
        if (t > 2) t = 0;
        engine.frame();
    }
    state.counters["quads"] = static_cast<double>(render.quadsDrawn());
    state.SetItemsProcessed(state.iterations() * 2000);
}

void BM_Sprites2000Offscreen(benchmark::State& s) {
    drawSprites(s, RenderBackend::Offscreen, true);
}
void BM_Sprites2000OffscreenUpright(benchmark::State& s) {
    drawSprites(s, RenderBackend::Offscreen, false);
}
void BM_Sprites2000Null(benchmark::State& s) {
    drawSprites(s, RenderBackend::Null, true);
}

BENCHMARK(BM_Sprites2000Offscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites2000OffscreenUpright)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites2000Null)->Unit(benchmark::kMillisecond);

}  // namespace
