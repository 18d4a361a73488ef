// The engine system that draws the world after each frame's logic (its render hook): every enabled
// camera in rising depth, each showing the enabled renderers sorted by sorting layer, order in
// layer, then depth (larger z is farther and drawn first), then the order they were enabled;
// lights go on top as additive glows. The game never sees which backend runs.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/render/DrawList.hpp"
#include "platform/render/RenderDevice.hpp"
#include "platform/render/Screen.hpp"

namespace zv {

class Camera;

enum class RenderBackend { Null, Offscreen, Window };

struct RenderOptions {
    RenderBackend backend = RenderBackend::Null;
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
};

class RenderSystem : public EngineSystem {
public:
    RenderSystem(std::unique_ptr<RenderDevice> device, RenderBackend backend);
    // Puts the Screen back to its default size.
    ~RenderSystem() override;

    void render() override;

    // The backend that really runs (Null when the one asked for could not start).
    RenderBackend backend() const { return backend_; }
    RenderDevice& device() { return *device_; }
    // Quads sent to the device in the last frame (after culling).
    std::size_t quadsDrawn() const { return quadsDrawn_; }
    // Drawn over every camera's picture, before the frame is presented (the interface uses it).
    void setOverlay(std::function<void(RenderDevice&)> overlay) { overlay_ = std::move(overlay); }
    bool hasOverlay() const { return static_cast<bool>(overlay_); }
    // Off: frames draw nothing and the picture keeps its last contents (a headless run that only wants
    // its final picture draws it once with render()). On by default.
    void setDrawing(bool on) { drawing_ = on; }
    bool drawing() const { return drawing_; }
    // The last frame as a PNG; false (logged) when the backend keeps no picture or writing fails.
    bool saveScreenshot(const std::filesystem::path& file);
    // A pixel of the last frame at a screen point ((0, 0) bottom-left); none on the null backend.
    std::optional<Color> screenPixel(int x, int y) const;

private:
    void drawCamera(const Camera& camera);

    std::unique_ptr<RenderDevice> device_;
    RenderBackend backend_;
    std::vector<DrawItem> items_;
    std::size_t quadsDrawn_ = 0;
    std::function<void(RenderDevice&)> overlay_;
    bool drawing_ = true;
};

// Adds the render system (once; a second call returns the one already there, whatever it asks) and
// sets the Screen to its picture size. A window or offscreen device that cannot start is logged and
// replaced by the null one. `windowTitle` is the application's, for the window backend.
RenderSystem& installRender(Engine& engine, RenderOptions options = {}, const std::string& windowTitle = {});

}  // namespace zv
