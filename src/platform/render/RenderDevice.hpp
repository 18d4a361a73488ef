// Where frames are drawn. The render system works in device pixels (origin top-left, y down); the
// device decides what they become: a window, a picture in memory, or nothing.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/core/Math.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Texture.hpp"

namespace zv {

struct DeviceVertex {
    float x = 0, y = 0;  // device pixels
    float u = 0, v = 0;
    Color color;
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;  // device pixels, from the top-left
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    // The logical picture size (a window shows it letterboxed at any window size).
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void beginFrame() {}
    // Clears `area` and confines the following draws to it.
    virtual void beginView(const PixelRect& area, Color clear) = 0;
    virtual void drawQuad(const Texture& texture, TextureVariant variant, BlendMode blend,
                          const DeviceVertex (&v)[4]) = 0;
    // Confines the following draws to `area` within the current view; none: the whole view again.
    virtual void setClip(const std::optional<PixelRect>& /*area*/) {}
    virtual void endFrame() {}
    // The last frame as an 8-bit RGBA picture: saved as PNG, or one pixel read back (tests).
    virtual bool savePng(const std::filesystem::path&) { return false; }
    virtual std::optional<Color> pixel(int /*x*/, int /*y*/) const { return std::nullopt; }
};

// Draws nothing; unit tests run on it.
class NullDevice : public RenderDevice {
public:
    NullDevice(int w, int h) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    void beginView(const PixelRect&, Color) override {}
    void drawQuad(const Texture&, TextureVariant, BlendMode, const DeviceVertex (&)[4]) override {}

private:
    int w_, h_;
};

}  // namespace zv
