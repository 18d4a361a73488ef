/*
 * Builds the setting for the render tests: a temporary assets folder with a generated atlas, an
 * engine with a renderer installed, and one camera. The constructor fills the folder before the
 * harness starts on it, then places the camera at z = -10, looking at sprites around z = 0. A test
 * adds sprites with spriteObject, runs a frame, reads colours back at world points with at and
 * compares them with near.
 */
#include "RenderFixture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/FileSystem.hpp"
#include "platform/core/Transform.hpp"
#include "platform/data/Resources.hpp"
#include "platform/render/RenderTypes.hpp"

namespace zv::test {

void writeTestAtlas(const std::filesystem::path& resources) {
    std::filesystem::create_directories(resources);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 50, 10, 32, SDL_PIXELFORMAT_RGBA32);
    // Everything starts fully transparent, which the rim of "Buco" relies on.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    auto fill = [&](int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
        SDL_Rect rc{x, y, w, h};
        SDL_FillRect(s, &rc, SDL_MapRGBA(s->format, r, g, b, 255));
    };
    fill(0, 0, 10, 10, 255, 0, 0);
    fill(10, 0, 10, 10, 0, 255, 0);
    fill(20, 0, 10, 10, 255, 0, 0);
    fill(30, 0, 10, 10, 0, 0, 255);
    // Leaves 3 transparent pixels on each side of the cell that starts at x = 40, which puts the
    // white square at 0.3 to 0.7 units.
    fill(43, 3, 4, 4, 255, 255, 255);
    IMG_SavePNG(s, (resources / "atlas.png").string().c_str());
    SDL_FreeSurface(s);
    // The rectangles have to match the fills above; "Freccia" spans both the red cell at 20 and
    // the blue one at 30. Sprites that give no pivot are drawn centred on their object.
    fs::writeTextAtomic(resources / "atlas.json", R"({"image": "atlas.png", "pixelsPerUnit": 10, "sprites": [
        {"name": "Rosso", "x": 0, "y": 0, "w": 10, "h": 10},
        {"name": "Verde", "x": 10, "y": 0, "w": 10, "h": 10, "pivot": [0.5, 0.5]},
        {"name": "Freccia", "x": 20, "y": 0, "w": 20, "h": 10},
        {"name": "Buco", "x": 40, "y": 0, "w": 10, "h": 10, "pivot": [0, 0]}]})");
    // Without options, copy takes the files directly inside the folder, does not go down into
    // subfolders, and throws if a target file already exists.
    std::filesystem::copy(repoAssets() / "Resources" / "Materiali", resources / "Materiali");
}

RenderFixture::RenderFixture(RenderBackend backend) {
    writeTestAtlas(folder_.path() / "Resources");
    std::filesystem::create_directories(folder_.path() / "Scenes");
    HarnessOptions o;
    o.assets = folder_.path();
    o.registerTypes = registerRenderTypes;
    // This callback gives render_ its value, so the pointer is of use only once the harness has
    // run it.
    o.install = [this, backend](Engine& e) { render_ = &installRender(e, {backend, kWidth, kHeight}); };
    h_ = std::make_unique<Harness>(o);
    GameObject* cam = h_->create("Main Camera");
    cam->transform().setPosition({0, 0, -10});
    camera_ = cam->addComponent<Camera>();
    camera_->backgroundColor = Color::black();
}

GameObject* RenderFixture::spriteObject(const std::string& sprite, Vec3 position, int order) {
    GameObject* go = h_->create(sprite);
    go->transform().setPosition(position);
    auto* sr = go->addComponent<SpriteRenderer>();
    sr->sprite = Resources::load<Sprite>("atlas/" + sprite);
    sr->sortingOrder = order;
    return go;
}

Color RenderFixture::at(Vec2 world) const {
    Vec3 s = camera_->worldToScreenPoint(world);
    // The casts drop the fraction: world (0.5, 0) is at 54 + 9.6 = 63.6 and reads column 63. Where
    // there is no pixel the result is clear, so a comparison with an opaque colour fails instead
    // of reading an empty value.
    auto c = render_->screenPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    return c ? *c : Color::clear();
}

::testing::AssertionResult near(Color a, Color e) {
    const float tol = 2.0f / 255;
    if (std::fabs(a.r - e.r) <= tol && std::fabs(a.g - e.g) <= tol && std::fabs(a.b - e.b) <= tol &&
        std::fabs(a.a - e.a) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "colour (" << a.r << ", " << a.g << ", " << a.b << ", " << a.a
                                         << ") expected (" << e.r << ", " << e.g << ", " << e.b << ", " << e.a << ")";
}

}  // namespace zv::test
