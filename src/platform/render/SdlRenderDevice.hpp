// SDL2 renderer devices: a resizable window that letterboxes the logical picture, or a software
// renderer drawing into a picture in memory (screenshots, pixel tests, machines without a display).
// Textures are uploaded on first use and kept until their Texture is gone. The offscreen software
// renderer copies 1:1 far faster than it scales, so there a texture drawn again and again at one scale (an
// atlas made at another density than the picture's) gets a copy made at that scale, and its sprites
// are drawn from it unscaled at whole-pixel sizes; a few such copies per device at most.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/render/RenderDevice.hpp"

struct SDL_Renderer;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

namespace zv {

class SdlRenderDevice : public RenderDevice {
public:
    // Null (with the SDL error logged) when SDL cannot give one.
    static std::unique_ptr<SdlRenderDevice> createWindow(int width, int height, const std::string& title);
    static std::unique_ptr<SdlRenderDevice> createOffscreen(int width, int height);
    ~SdlRenderDevice() override;

    int width() const override { return w_; }
    int height() const override { return h_; }
    void beginFrame() override;
    void beginView(const PixelRect& area, Color clear) override;
    void drawQuad(const Texture& texture, TextureVariant variant, BlendMode blend, const DeviceVertex (&v)[4]) override;
    void setClip(const std::optional<PixelRect>& area) override;
    void endFrame() override;
    bool savePng(const std::filesystem::path& file) override;
    std::optional<Color> pixel(int x, int y) const override;

    SDL_Window* window() const { return window_; }

private:
    SdlRenderDevice(int w, int h) : w_(w), h_(h) {}
    SDL_Texture* upload(const Texture& texture, TextureVariant variant);
    // Draws the quad as a turned, possibly mirrored rectangle copy; false when it is not one.
    bool copyRectangle(SDL_Texture* t, const Texture& texture, TextureVariant variant, const DeviceVertex (&v)[4]);
    // The texture made at `scale` (its uploads' key, the scale in 1/1024), or null while the scale
    // has not been asked for often enough or too many copies exist.
    SDL_Texture* prescaled(const Texture& texture, TextureVariant variant, int scale1024);
    // For a copy of `src` to `dst` (whole pixels) at the uniform scale `scale`: the prescaled texture
    // and `src` moved into it, sized as `dst`; null (src kept) when there is none to use.
    SDL_Texture* scaledSource(const Texture& texture, TextureVariant variant, float scale, SDL_Rect& src,
                              const SDL_FRect& dst);
    // A copy of the last frame (the offscreen surface itself, or read back from a window).
    SDL_Surface* readBack() const;

    struct Uploaded {
        SDL_Texture* texture = nullptr;
        int framesUnused = 0;
    };
    int w_, h_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* target_ = nullptr;  // offscreen only
    SDL_Renderer* renderer_ = nullptr;
    struct Prescaled {
        SDL_Texture* texture = nullptr;  // null until asked for often enough
        int uses = 0;
        int framesUnused = 0;
    };
    std::unordered_map<std::uint64_t, Uploaded> uploads_;     // by texture serial and variant
    std::unordered_map<std::uint64_t, Prescaled> prescaled_;  // by upload key and scale
    bool softwareScaling_ = false;                            // offscreen: the software renderer scales
    std::optional<PixelRect> view_;                           // the current view's area; none: the picture
    long frame_ = 0;
};

}  // namespace zv
