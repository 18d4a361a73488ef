// Drawing cost: 2,000 moving sprites (each turned about z, or all upright) through the offscreen (software) renderer at the game's
// picture size, the same frame on the null renderer (the logic side and the draw list), and a minimal
// SDL program drawing the same pictures 1:1 into a surface of the same size, the baseline the
// offscreen frames are compared with.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "BenchScene.hpp"
#include "RatioReporter.hpp"
#include "platform/core/FileSystem.hpp"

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

constexpr int kSprites = 2000;

Vec3 spriteStart(int i) {
    return {(i % 50) * 0.11f - 2.7f, (i / 50) * 0.25f - 4.9f, 0};
}

void drawSprites(benchmark::State& state, RenderBackend backend, bool turned) {
    registerRenderTypes();
    Engine engine;
    RenderSystem& render = installRender(engine, {backend});
    auto sheet = zvbench::cameraAndSprites(engine, state);
    if (sheet.empty()) return;
    std::vector<Transform*> moving;
    for (int i = 0; i < kSprites; ++i) {
        GameObject* go = engine.scene().createObject("S");
        go->transform().setPosition(spriteStart(i));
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
    state.SetItemsProcessed(state.iterations() * kSprites);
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

// The atlas "sprites" as SDL alone sees it: its picture and its rectangles.
struct RawAtlas {
    SDL_Surface* image = nullptr;
    std::vector<SDL_Rect> rects;
};

RawAtlas loadRawAtlas() {
    RawAtlas a;
    auto text = fs::readText(Resources::root() / "sprites.json");
    if (!text) return a;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) return a;
    for (const auto& s : j["sprites"]) a.rects.push_back({s["x"], s["y"], s["w"], s["h"]});
    a.image = IMG_Load((Resources::root() / "sprites.png").string().c_str());
    return a;
}

// The same sprites, positions and moves as drawSprites, each copied 1:1 (whole pixels, no scaling,
// no turn) by the software renderer into a picture of the game's size.
void BM_Sprites2000SdlBaseline(benchmark::State& state) {
    RawAtlas atlas = loadRawAtlas();
    if (!atlas.image || atlas.rects.empty()) {
        state.SkipWithError("the atlas \"sprites\" is missing");
        return;
    }
    const int W = Screen::kDefaultWidth, H = Screen::kDefaultHeight;
    const float ppu = static_cast<float>(H) / 10;  // the default camera shows 10 units
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, atlas.image);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    std::vector<Vec3> at;
    for (int i = 0; i < kSprites; ++i) at.push_back(spriteStart(i));
    float t = 0;
    for (auto _ : state) {
        t += 0.01f;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < kSprites; ++i) {
            at[static_cast<std::size_t>(i)].y += t > 1 ? -0.01f : 0.01f;
            const SDL_Rect& src = atlas.rects[static_cast<std::size_t>(i) % atlas.rects.size()];
            const Vec3& p = at[static_cast<std::size_t>(i)];
            const SDL_Rect dst{static_cast<int>(std::lround(W / 2 + p.x * ppu - src.w / 2.0f)),
                               static_cast<int>(std::lround(H / 2 - p.y * ppu - src.h / 2.0f)), src.w, src.h};
            SDL_RenderCopy(renderer, texture, &src, &dst);
        }
        SDL_RenderFlush(renderer);
        if (t > 2) t = 0;
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    SDL_FreeSurface(atlas.image);
}

BENCHMARK(BM_Sprites2000Offscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites2000OffscreenUpright)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites2000Null)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sprites2000SdlBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return zvbench::runWithRatios(argc, argv,
                                  {{"BM_Sprites2000Offscreen", "BM_Sprites2000SdlBaseline"},
                                   {"BM_Sprites2000OffscreenUpright", "BM_Sprites2000SdlBaseline"}});
}
