// SDL2 renderer devices: a resizable window that letterboxes the logical picture, or a software
// renderer drawing into a picture in memory (screenshots, pixel tests, machines without a display).
// Textures are uploaded on first use and kept until their Texture is gone.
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
    void endFrame() override;
    bool savePng(const std::filesystem::path& file) override;
    std::optional<Color> pixel(int x, int y) const override;

    SDL_Window* window() const { return window_; }

private:
    SdlRenderDevice(int w, int h) : w_(w), h_(h) {}
    SDL_Texture* upload(const Texture& texture, TextureVariant variant);
    // Draws the quad as a turned, possibly mirrored rectangle copy; false when it is not one.
    bool copyRectangle(SDL_Texture* t, const Texture& texture, const DeviceVertex (&v)[4]);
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
    std::unordered_map<std::uint64_t, Uploaded> uploads_;  // by texture serial and variant
    long frame_ = 0;
};

}  // namespace zv
