/*
 * Collects quads from the enabled renderers each frame, sorts them once and draws the same list
 * through each camera, with the lights after it and the overlay last. The sort uses no camera
 * data, so one order serves all views; each camera then projects, culls and greys the quads for
 * itself. installRender chooses the device and publishes its picture size through Screen, which
 * the cameras read for their conversions.
 */
#include "platform/render/RenderSystem.hpp"

#include <algorithm>

#include "platform/core/Log.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Light2D.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/SdlRenderDevice.hpp"
#include "platform/render/SortingLayers.hpp"
#include "platform/render/Sprite.hpp"

namespace zv {
namespace {

// Orders quads from back to front, so that nearer ones paint over farther ones. Quads equal in all
// four keys, such as several with one renderer's serial, keep their collection order through the
// stable sort.
bool drawnBefore(const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.serial < b.serial;
}

Color grey(Color c) {
    const float l = luminance(c.r, c.g, c.b);
    return {l, l, l, c.a};
}

// World to device pixels for one camera: an affine map (a roll of the shake turns the axes).
struct Projection {
    Vec2 origin, ex, ey;  // device pixels of the world origin and of one unit along x and y
    // Three probed points fix the whole map, which saves a camera conversion per vertex. For a
    // full-screen view 1280 pixels high with orthographicSize 5, one unit up spans 128 pixels, so
    // ey is (0, -128) without shake.
    Projection(const Camera& cam, int deviceHeight) {
        const float h = static_cast<float>(deviceHeight);
        auto device = [&](Vec3 w) {
            const Vec3 s = cam.worldToRenderedScreenPoint(w);
            return Vec2{s.x, h - s.y};
        };
        origin = device({0, 0, 0});
        ex = device({1, 0, 0}) - origin;
        ey = device({0, 1, 0}) - origin;
    }
    Vec2 at(Vec2 w) const { return origin + ex * w.x + ey * w.y; }
};

}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderDevice> device, RenderBackend backend)
    : device_(std::move(device)), backend_(backend) {}

RenderSystem::~RenderSystem() {
    Screen::setSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

void RenderSystem::render() {
    // Reset before the early return, so a frame with drawing off reports zero quads.
    quadsDrawn_ = 0;
    if (!drawing_) return;
    // The null renderer still builds the draw list, so that its frames cost what a drawn frame costs
    // short of the pixels.
    items_.clear();
    for (const auto& e : Renderer::active().entries()) e.item->collect(items_, e.serial);
    std::stable_sort(items_.begin(), items_.end(), drawnBefore);
    if (backend_ == RenderBackend::Null) return;

    std::vector<const Camera*> cameras;
    for (const auto& e : Camera::active().entries()) cameras.push_back(e.item);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    device_->beginFrame();
    for (const Camera* cam : cameras) drawCamera(*cam);
    if (overlay_) overlay_(*device_);
    device_->endFrame();
}

void RenderSystem::drawCamera(const Camera& cam) {
    const int W = device_->width(), H = device_->height();
    const Rect pr = cam.pixelRect();
    // The camera's rect counts from the bottom, the device from the top: on a picture 1280 high, y
    // 640 with height 640 starts at row 0.
    PixelRect area{static_cast<int>(std::lround(pr.x)), static_cast<int>(std::lround(H - pr.y - pr.height)),
                   static_cast<int>(std::lround(pr.width)), static_cast<int>(std::lround(pr.height))};
    // Position and size are rounded separately and can overshoot: 2.5 and 2.5 on a picture 5 wide
    // become 3 and 3, so the width is cut to 2.
    area.w = std::min(area.w, W - area.x);
    area.h = std::min(area.h, H - area.y);
    if (area.w <= 0 || area.h <= 0) return;
    device_->beginView(area, cam.greyscale ? grey(cam.backgroundColor) : cam.backgroundColor);

    const Projection proj(cam, H);
    const float x0 = static_cast<float>(area.x), x1 = static_cast<float>(area.x + area.w);
    const float y0 = static_cast<float>(area.y), y1 = static_cast<float>(area.y + area.h);
    auto draw = [&](const DrawItem& item) {
        if (!item.texture) return;
        DeviceVertex dv[4];
        float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
        for (int i = 0; i < 4; ++i) {
            const DrawVertex& v = item.v[i];
            const Vec2 p = proj.at(v.position);
            dv[i] = {p.x, p.y, v.uv.x, v.uv.y, cam.greyscale ? grey(v.color) : v.color};
            minX = std::min(minX, dv[i].x), maxX = std::max(maxX, dv[i].x);
            minY = std::min(minY, dv[i].y), maxY = std::max(maxY, dv[i].y);
        }
        // Tests the quad's bounding box, so a turned quad near a corner may pass although none of
        // it shows.
        if (maxX < x0 || minX > x1 || maxY < y0 || minY > y1) return;
        TextureVariant variant = item.variant;
        // The White variant stays as it is, since the vertex colour that tints it has already been
        // turned grey.
        if (cam.greyscale && variant == TextureVariant::Normal) variant = TextureVariant::Grey;
        device_->drawQuad(*item.texture, variant, item.blend, dv);
        ++quadsDrawn_;
    };
    for (const DrawItem& item : items_) draw(item);
    for (const auto& e : Light2D::active().entries()) {
        DrawItem glow;
        if (e.item->glow(glow)) draw(glow);
    }
}

bool RenderSystem::saveScreenshot(const std::filesystem::path& file) {
    if (backend_ == RenderBackend::Null) {
        Log::error("Screenshot refused: the null renderer keeps no picture");
        return false;
    }
    return device_->savePng(file);
}

std::optional<Color> RenderSystem::screenPixel(int x, int y) const {
    // Screen rows count up and device rows down: with height 1280, y = 0 reads row 1279.
    return device_->pixel(x, device_->height() - 1 - y);
}

RenderSystem& installRender(Engine& engine, RenderOptions options, const std::string& windowTitle) {
    if (auto* s = engine.system<RenderSystem>()) return *s;
    registerSpriteLoader();
    registerMaterialLoader();
    SortingLayers::loadSettings();
    std::unique_ptr<RenderDevice> device;
    RenderBackend backend = options.backend;
    if (backend == RenderBackend::Window)
        device = SdlRenderDevice::createWindow(options.width, options.height, windowTitle);
    else if (backend == RenderBackend::Offscreen)
        device = SdlRenderDevice::createOffscreen(options.width, options.height);
    // Also reached when the null backend was asked for, which is no error and logs nothing.
    if (!device) {
        if (backend != RenderBackend::Null) Log::error("Renderer falls back to drawing nothing");
        backend = RenderBackend::Null;
        device = std::make_unique<NullDevice>(options.width, options.height);
    }
    // The size must be read here, before the device is moved into the system.
    Screen::setSize(device->width(), device->height());
    return *engine.addSystem(std::make_unique<RenderSystem>(std::move(device), backend));
}

}  // namespace zv
