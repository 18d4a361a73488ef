#include "platform/render/SdlRenderDevice.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "platform/core/Log.hpp"
#include "platform/render/SdlLog.hpp"

namespace zv {
namespace {

// Uploads nobody drew for this many frames are dropped (their texture may be gone); a later use
// uploads again.
constexpr int kEvictAfterFrames = 600;

std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::createWindow(int width, int height, const std::string& title) {
    routeSdlLog();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderDevice> d(new SdlRenderDevice(width, height));
    d->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!d->window_) {
        Log::error(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!d->renderer_) d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!d->renderer_) {
        Log::error(std::string("No renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    // Letterboxing: the picture keeps its aspect inside any window size, bars are black.
    SDL_RenderSetLogicalSize(d->renderer_, width, height);
    return d;
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::createOffscreen(int width, int height) {
    routeSdlLog();
    std::unique_ptr<SdlRenderDevice> d(new SdlRenderDevice(width, height));
    d->target_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!d->target_) {
        Log::error(std::string("No offscreen picture: ") + SDL_GetError());
        return nullptr;
    }
    d->renderer_ = SDL_CreateSoftwareRenderer(d->target_);
    if (!d->renderer_) {
        Log::error(std::string("No software renderer: ") + SDL_GetError());
        return nullptr;
    }
    return d;
}

SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [key, u] : uploads_) SDL_DestroyTexture(u.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void SdlRenderDevice::beginFrame() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderDevice::beginView(const PixelRect& area, Color clear) {
    SDL_Rect r{area.x, area.y, area.w, area.h};
    SDL_RenderSetClipRect(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, channel(clear.r), channel(clear.g), channel(clear.b), channel(clear.a));
    SDL_RenderFillRect(renderer_, &r);
}

SDL_Texture* SdlRenderDevice::upload(const Texture& texture, TextureVariant variant) {
    const std::uint64_t key = texture.serial() * 4 + static_cast<std::uint64_t>(variant);
    auto it = uploads_.find(key);
    if (it != uploads_.end()) {
        it->second.framesUnused = 0;
        return it->second.texture;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, texture.surface(variant));
    if (!t) {
        Log::error("Texture \"" + texture.name() + "\" cannot be uploaded: " + SDL_GetError());
        return nullptr;
    }
    uploads_[key] = {t, 0};
    return t;
}

bool SdlRenderDevice::copyRectangle(SDL_Texture* t, const Texture& texture, const DeviceVertex (&v)[4]) {
    for (int i = 1; i < 4; ++i)
        if (!(v[i].color == v[0].color)) return false;
    // The corners that hold the image's top-left, top-right and bottom-left texels.
    float u0 = v[0].u, u1 = v[0].u, t0 = v[0].v, t1 = v[0].v;
    for (const auto& p : v)
        u0 = std::min(u0, p.u), u1 = std::max(u1, p.u), t0 = std::min(t0, p.v), t1 = std::max(t1, p.v);
    auto corner = [&](float u, float tv) -> const DeviceVertex* {
        for (const auto& p : v)
            if (p.u == u && p.v == tv) return &p;
        return nullptr;
    };
    const DeviceVertex *a = corner(u0, t0), *b = corner(u1, t0), *d = corner(u0, t1);
    if (!a || !b || !d) return false;
    const float exX = b->x - a->x, exY = b->y - a->y, eyX = d->x - a->x, eyY = d->y - a->y;
    const float w = std::sqrt(exX * exX + exY * exY), h = std::sqrt(eyX * eyX + eyY * eyY);
    if (w < 1e-3f || h < 1e-3f) return true;                             // seen edge-on: nothing shows
    if (std::fabs(exX * eyX + exY * eyY) > 1e-3f * w * h) return false;  // sheared: not a rectangle
    const bool mirrored = exX * eyY - exY * eyX < 0;
    const double angle = std::atan2(-eyX, eyY) * 180.0 / 3.14159265358979323846;
    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    const SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(t0 * th)),
                       static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((t1 - t0) * th))};
    const float cx = (b->x + d->x) / 2, cy = (b->y + d->y) / 2;
    const SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
    const Color& c = v[0].color;
    SDL_SetTextureColorMod(t, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(t, channel(c.a));
    SDL_RenderCopyExF(renderer_, t, &src, &dst, angle, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return true;
}

void SdlRenderDevice::drawQuad(const Texture& texture, TextureVariant variant, BlendMode blend,
                               const DeviceVertex (&v)[4]) {
    SDL_Texture* t = upload(texture, variant);
    if (!t) return;
    SDL_SetTextureBlendMode(t, blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    // Rectangles (any turn about z, squashes about x or y alone) take the renderer's copy, which the
    // software renderer does far faster than free triangles; the rest are drawn as geometry.
    if (copyRectangle(t, texture, v)) return;
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_Vertex sv[4];
    for (int i = 0; i < 4; ++i)
        sv[i] = {{v[i].x, v[i].y},
                 {channel(v[i].color.r), channel(v[i].color.g), channel(v[i].color.b), channel(v[i].color.a)},
                 {v[i].u, v[i].v}};
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t, sv, 4, kIndices, 6);
}

void SdlRenderDevice::endFrame() {
    if (window_)
        SDL_RenderPresent(renderer_);
    else
        SDL_RenderFlush(renderer_);
    ++frame_;
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        if (++it->second.framesUnused > kEvictAfterFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = uploads_.erase(it);
        } else {
            ++it;
        }
    }
}

SDL_Surface* SdlRenderDevice::readBack() const {
    if (target_) return SDL_ConvertSurfaceFormat(target_, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
    if (s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool SdlRenderDevice::savePng(const std::filesystem::path& file) {
    SDL_Surface* s = readBack();
    if (!s) {
        Log::error(std::string("Screenshot failed: ") + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    if (!ok) Log::error("Screenshot cannot be written to " + file.string() + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

std::optional<Color> SdlRenderDevice::pixel(int x, int y) const {
    if (!target_ || x < 0 || y < 0 || x >= w_ || y >= h_) return std::nullopt;
    const auto* row = static_cast<const std::uint8_t*>(target_->pixels) + y * target_->pitch;
    const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
    std::uint8_t r, g, b, a;
    SDL_GetRGBA(p, target_->format, &r, &g, &b, &a);
    return Color::rgba8(r, g, b, a);
}

}  // namespace zv
