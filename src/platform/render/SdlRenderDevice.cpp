/*
 * Draws textured quads through an SDL renderer that targets either a window or a surface in
 * memory. A frame runs from beginFrame through beginView, setClip and drawQuad to endFrame, which
 * shows or flushes the picture and ages both texture caches. drawQuad uploads a texture on first
 * use, tries to draw the quad as a rectangle copy and falls back to two triangles. Offscreen, the
 * rectangle may be taken from a copy of the whole texture that was scaled beforehand. Both caches
 * are keyed by numbers built from the texture's serial and variant, so an entry does not keep its
 * Texture alive.
 */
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
// A scale gets its own copy of a texture once this many copies asked for it (a scale a tween passes
// through does not), and a device keeps this many copies at most.
constexpr int kUsesBeforePrescale = 64;
constexpr int kMaxPrescaled = 8;

// The variant takes the two low bits: serial 5 with variant value 1 gives 21. Keys stay distinct
// as long as variant values are below 4.
std::uint64_t uploadKey(const Texture& texture, TextureVariant variant) {
    return texture.serial() * 4 + static_cast<std::uint64_t>(variant);
}

// Evicts what nobody drew for kEvictAfterFrames frames.
template <class Map>
void evictUnused(Map& map) {
    for (auto it = map.begin(); it != map.end();) {
        // A use sets the count back to 0, so an entry goes at the 601st endFrame in a row without
        // another use.
        if (++it->second.framesUnused > kEvictAfterFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

// Clamps before scaling, so 0.5 gives 128 and 1.7 gives 255 instead of wrapping.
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
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<SdlRenderDevice> d(new SdlRenderDevice(width, height));
    d->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!d->window_) {
        Log::error(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    d->renderer_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_ACCELERATED);
    // Even with this fallback softwareScaling_ stays false, so a window device does not use
    // prescaled copies.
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
    // No video subsystem is started here: the software renderer draws straight into target_, so no
    // display is needed.
    std::unique_ptr<SdlRenderDevice> d(new SdlRenderDevice(width, height));
    d->target_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!d->target_) {
        Log::error(std::string("No offscreen picture: ") + SDL_GetError());
        return nullptr;
    }
    d->renderer_ = SDL_CreateSoftwareRenderer(d->target_);
    d->softwareScaling_ = true;
    if (!d->renderer_) {
        Log::error(std::string("No software renderer: ") + SDL_GetError());
        return nullptr;
    }
    return d;
}

SdlRenderDevice::~SdlRenderDevice() {
    // Textures belong to the renderer, and the renderer draws into the surface or window, so they
    // are released in that order. A creation that failed halfway ends here too, hence the null
    // checks.
    for (auto& [key, u] : uploads_) SDL_DestroyTexture(u.texture);
    for (auto& [key, p] : prescaled_)
        if (p.texture) SDL_DestroyTexture(p.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (target_) SDL_FreeSurface(target_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void SdlRenderDevice::beginFrame() {
    // Without a view, a null clip means the whole picture until the next beginView.
    view_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderDevice::beginView(const PixelRect& area, Color clear) {
    view_ = area;
    SDL_Rect r{area.x, area.y, area.w, area.h};
    SDL_RenderSetClipRect(renderer_, &r);
    // With blending off the clear colour replaces the pixels, alpha included. A filled rectangle
    // is used because SDL_RenderClear would wipe the whole picture, other views too.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, channel(clear.r), channel(clear.g), channel(clear.b), channel(clear.a));
    SDL_RenderFillRect(renderer_, &r);
}

void SdlRenderDevice::setClip(const std::optional<PixelRect>& area) {
    if (!area && !view_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // No area means the view's own, so a null clip undoes a narrower one without letting draws
    // leave the view.
    const PixelRect& a = area ? *area : *view_;
    SDL_Rect r{a.x, a.y, a.w, a.h};
    if (area && view_) {
        const SDL_Rect v{view_->x, view_->y, view_->w, view_->h};
        // With a view covering x 0 to 270, an area from x 200 of width 100 is cut to width 70.
        if (!SDL_IntersectRect(&r, &v, &r)) r = {};
    }
    // SDL takes an empty clip for none at all: a clip that shows nothing becomes one outside the picture.
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

SDL_Texture* SdlRenderDevice::upload(const Texture& texture, TextureVariant variant) {
    const std::uint64_t key = uploadKey(texture, variant);
    auto it = uploads_.find(key);
    if (it != uploads_.end()) {
        it->second.framesUnused = 0;
        return it->second.texture;
    }
    // A failed upload is not remembered, so the next draw of this texture tries, and logs, again.
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, texture.surface(variant));
    if (!t) {
        Log::error("Texture \"" + texture.name() + "\" cannot be uploaded: " + SDL_GetError());
        return nullptr;
    }
    uploads_[key] = {t, 0};
    return t;
}

SDL_Texture* SdlRenderDevice::prescaled(const Texture& texture, TextureVariant variant, int scale1024) {
    // The scale stays below 8192 because scaledSource passes 256 to 4096, so two scales of one
    // texture cannot share a key.
    const std::uint64_t key = uploadKey(texture, variant) * 8192 + static_cast<std::uint64_t>(scale1024);
    auto it = prescaled_.find(key);
    if (it == prescaled_.end()) {
        // Entries that are still counting uses take room as well, so the map stops at 32; a new
        // scale then gets null until evictUnused frees a place.
        if (prescaled_.size() >= 4 * kMaxPrescaled) return nullptr;
        it = prescaled_.emplace(key, Prescaled{}).first;
    }
    Prescaled& p = it->second;
    p.framesUnused = 0;
    // Asks 1 to 63 return null and the 64th goes on to build. If that build does not succeed,
    // later asks try again.
    if (p.texture || ++p.uses < kUsesBeforePrescale) return p.texture;
    int built = 0;
    // Only entries that hold a texture count towards the limit of eight.
    for (const auto& [k, q] : prescaled_) built += q.texture != nullptr;
    if (built >= kMaxPrescaled) return nullptr;
    SDL_Surface* src = texture.surface(variant);
    if (!src) return nullptr;
    const double s = scale1024 / 1024.0;
    // Rounded up to keep the last partial pixel: a width of 101 at scale1024 512 is 50.5, so 51.
    SDL_Surface* scaled =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(std::ceil(src->w * s)),
                                       static_cast<int>(std::ceil(src->h * s)), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!scaled) return nullptr;
    SDL_BlendMode mode;
    SDL_GetSurfaceBlendMode(src, &mode);
    // Blending off makes the source's pixels, alpha included, replace the blank ones instead of
    // mixing with them. The old mode is put back below because src is not this function's own
    // surface.
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    // The software renderer's own scaled copy samples the nearest texel: the same here.
    if (SDL_BlitScaled(src, nullptr, scaled, nullptr) == 0) p.texture = SDL_CreateTextureFromSurface(renderer_, scaled);
    SDL_SetSurfaceBlendMode(src, mode);
    SDL_FreeSurface(scaled);
    return p.texture;
}

SDL_Texture* SdlRenderDevice::scaledSource(const Texture& texture, TextureVariant variant, float scale, SDL_Rect& src,
                                           const SDL_FRect& dst) {
    // Scales are told apart in steps of 1/1024, so 0.5 becomes 512. Scale 1 needs no copy, and
    // below a quarter or above four times none is made.
    const int q = static_cast<int>(std::lround(scale * 1024));
    if (q == 1024 || q < 256 || q > 4096 || src.w <= 0 || src.h <= 0) return nullptr;
    // Each call counts as a use, so 64 quads at one scale within a single frame are enough to get
    // a copy built.
    SDL_Texture* pre = prescaled(texture, variant, q);
    if (!pre) return nullptr;
    const double s = q / 1024.0;
    // The position is scaled along with the copy, while the size comes from dst so that the final
    // copy is 1:1. At q 512 a sprite at x 96 is read from x 48.
    const SDL_Rect moved{static_cast<int>(std::lround(src.x * s)), static_cast<int>(std::lround(src.y * s)),
                         static_cast<int>(dst.w), static_cast<int>(dst.h)};
    int pw = 0, ph = 0;
    SDL_QueryTexture(pre, nullptr, nullptr, &pw, &ph);
    // Rounding may take a pixel more than the copy holds, or the sprite may be far from its scale.
    if (moved.x + moved.w > pw || moved.y + moved.h > ph || std::fabs(moved.w - src.w * s) > 1.0 ||
        std::fabs(moved.h - src.h * s) > 1.0)
        return nullptr;
    // src changes only once the copy is certain, so after a null the caller can still draw from
    // the full-size texture.
    src = moved;
    return pre;
}

bool SdlRenderDevice::copyRectangle(SDL_Texture* t, const Texture& texture, TextureVariant variant,
                                    const DeviceVertex (&v)[4]) {
    // A rectangle copy has a single tint, so corners of differing colours are left to the
    // triangles.
    for (int i = 1; i < 4; ++i)
        if (!(v[i].color == v[0].color)) return false;
    // The corners that hold the image's top-left, top-right and bottom-left texels.
    float u0 = v[0].u, u1 = v[0].u, t0 = v[0].v, t1 = v[0].v;
    for (const auto& p : v)
        u0 = std::min(u0, p.u), u1 = std::max(u1, p.u), t0 = std::min(t0, p.v), t1 = std::max(t1, p.v);
    // Exact comparison works because the extremes were copied from these same corners. A null
    // means that no vertex sits on that corner of the texture box, and the quad is not a plain
    // copy.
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
    // With y down, the edges along u and v have a positive cross product unless the image is
    // mirrored.
    const bool mirrored = exX * eyY - exY * eyX < 0;
    // Measured on the v edge, which a horizontal flip leaves alone, so it holds for mirrored quads
    // too. An upside-down image has its v edge pointing up: it comes out as mirrored plus a half
    // turn, which is the same picture.
    const double angle = std::atan2(-eyX, eyY) * 180.0 / 3.14159265358979323846;
    const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
    SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(t0 * th)),
                 static_cast<int>(std::lround((u1 - u0) * tw)), static_cast<int>(std::lround((t1 - t0) * th))};
    // SDL turns the copy about the centre of dst, so dst is the unturned rectangle around the
    // midpoint of two opposite corners.
    const float cx = (b->x + d->x) / 2, cy = (b->y + d->y) / 2;
    SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
    if (softwareScaling_) {
        // Whole pixels: a width of 95.99 would take the scaled path for nothing.
        const float left = std::round(dst.x), top = std::round(dst.y);
        // The edges are rounded, not the size, so unturned neighbours sharing an edge still meet.
        // A left of 10.4 and width of 20.3 give 10 and 31, so a width of 21.
        dst = {left, top, std::round(dst.x + w) - left, std::round(dst.y + h) - top};
        const float sx = w / static_cast<float>(src.w), sy = h / static_cast<float>(src.h);
        // A prescaled copy has one scale for both axes, so a quad drawn at 0.5 by 0.6 keeps
        // sampling the full texture.
        SDL_Texture* pre = std::fabs(sx - sy) < 1e-3f * sx ? scaledSource(texture, variant, sx, src, dst) : nullptr;
        if (pre) {
            SDL_BlendMode mode;
            // drawQuad set the blend mode on t only, so the copy takes it over before replacing t.
            SDL_GetTextureBlendMode(t, &mode);
            SDL_SetTextureBlendMode(pre, mode);
            t = pre;
        }
    }
    const Color& c = v[0].color;
    // SDL keeps the tint on the texture, so it is set anew for each draw, on whichever texture was
    // chosen.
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
    if (copyRectangle(t, texture, variant, v)) return;
    // An earlier rectangle copy may have left its tint on the texture, while here the colours come
    // with the vertices.
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
    SDL_Vertex sv[4];
    for (int i = 0; i < 4; ++i)
        sv[i] = {{v[i].x, v[i].y},
                 {channel(v[i].color.r), channel(v[i].color.g), channel(v[i].color.b), channel(v[i].color.a)},
                 {v[i].u, v[i].v}};
    // Two triangles share the diagonal from corner 0 to corner 2, so the corners must come in
    // order around the quad.
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, t, sv, 4, kIndices, 6);
}

void SdlRenderDevice::endFrame() {
    // Offscreen there is nothing to present, but queued draws must reach target_ before pixel or
    // readBack looks at it.
    if (window_)
        SDL_RenderPresent(renderer_);
    else
        SDL_RenderFlush(renderer_);
    ++frame_;
    evictUnused(uploads_);
    evictUnused(prescaled_);
}

// Both paths return a new surface that the caller must free, or null on failure.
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
    // Works offscreen only: a window device gives no value, and neither does a point outside the
    // picture. Row 0 is the top one.
    if (!target_ || x < 0 || y < 0 || x >= w_ || y >= h_) return std::nullopt;
    // Rows lie pitch bytes apart, which may be more than four times the width, so the row is found
    // in bytes before it is read as 32-bit pixels.
    const auto* row = static_cast<const std::uint8_t*>(target_->pixels) + y * target_->pitch;
    const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
    std::uint8_t r, g, b, a;
    SDL_GetRGBA(p, target_->format, &r, &g, &b, &a);
    return Color::rgba8(r, g, b, a);
}

}  // namespace zv
