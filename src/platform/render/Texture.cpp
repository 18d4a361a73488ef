/*
 * Holds images as RGBA32 surfaces, read through SDL_image or drawn in memory. Both routes end in
 * fromSurface(), which settles ownership and pixel format before the private constructor runs, so
 * later code can rely on a non-null surface with four bytes a pixel. Recoloured copies are made on
 * first request, cached beside the original and freed with it.
 */
#include "platform/render/Texture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cmath>

#include "platform/core/Log.hpp"

namespace zv {
namespace {

// Starts at 1, so 0 is not handed out; the atomic keeps serials distinct across threads.
std::uint64_t nextSerial() {
    static std::atomic<std::uint64_t> n{1};
    return n++;
}

SDL_Surface* derive(SDL_Surface* src, TextureVariant variant) {
    SDL_Surface* out = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!out) return nullptr;
    SDL_LockSurface(out);
    for (int y = 0; y < out->h; ++y) {
        // Rows are found by pitch, since a row may be padded beyond w * 4 bytes.
        auto* row = static_cast<std::uint8_t*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < out->w; ++x) {
            std::uint8_t* p = row + x * 4;
            if (variant == TextureVariant::White) {
                p[0] = p[1] = p[2] = 255;
            } else {
                float l = luminance(p[0], p[1], p[2]);
                // Pure red (255, 0, 0) gives 76.245, stored as 76.
                p[0] = p[1] = p[2] = static_cast<std::uint8_t>(std::lround(std::min(l, 255.0f)));
            }
        }
    }
    SDL_UnlockSurface(out);
    return out;
}

}  // namespace

Texture::Texture(SDL_Surface* surface, std::string name) : name_(std::move(name)), serial_(nextSerial()) {
    surfaces_[0] = surface;
}

Texture::~Texture() {
    for (SDL_Surface* s : surfaces_)
        if (s) SDL_FreeSurface(s);
}

std::shared_ptr<Texture> Texture::load(const std::filesystem::path& file) {
    SDL_Surface* s = IMG_Load(file.string().c_str());
    if (!s) {
        Log::error("Image cannot be read: " + file.string() + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    return fromSurface(s, file.filename().string());
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, std::string name) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = surface;
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // Freed before the result is checked, so the caller's surface is consumed on failure too.
        SDL_FreeSurface(surface);
        if (!rgba) {
            Log::error("Image cannot be converted: " + name + " (" + SDL_GetError() + ")");
            return nullptr;
        }
    }
    return std::shared_ptr<Texture>(new Texture(rgba, std::move(name)));
}

std::shared_ptr<Texture> Texture::glow() {
    // Weak, so users share one spot while any of them holds it; after that the next call draws it
    // anew.
    static std::weak_ptr<Texture> cached;
    if (auto t = cached.lock()) return t;
    constexpr int kSize = 64;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Sampling at pixel centres keeps the spot symmetric: columns 31 and 32 give -0.0156
            // and +0.0156. The peak alpha is therefore 244, and at d = 0.5 it is 64.
            float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
            float a = (1 - d) * (1 - d);
            auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(a * 255));
        }
    SDL_UnlockSurface(s);
    auto t = fromSurface(s, "glow");
    cached = t;
    return t;
}

int Texture::width() const {
    return surfaces_[0]->w;
}
int Texture::height() const {
    return surfaces_[0]->h;
}

SDL_Surface* Texture::surface(TextureVariant variant) const {
    int i = static_cast<int>(variant);
    // A failed derivation leaves the slot null: the normal pixels are returned and the next call
    // tries again.
    if (!surfaces_[i]) surfaces_[i] = derive(surfaces_[0], variant);
    return surfaces_[i] ? surfaces_[i] : surfaces_[0];
}

}  // namespace zv
