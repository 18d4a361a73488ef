/*
 * Reads an SVG through librsvg and draws it into a cairo context. `load` gives the parsed handle
 * to a sprite only once its size has been checked, and the destructor releases it. Failures are
 * logged with the path and come back as null or false.
 */
#include "SvgSprite.hpp"

#include <cmath>

#include <librsvg/rsvg.h>

#include "platform/core/Log.hpp"

namespace zv {

std::unique_ptr<SvgSprite> SvgSprite::load(const std::string& path) {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &error);
    if (!handle) {
        Log::error(path + ": cannot read SVG: " + (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
        return nullptr;
    }
    gdouble w = 0, h = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w < 1 || h < 1) {
        Log::error(path + ": the <svg> element needs width and height in pixels");
        // No sprite owns the handle yet, so this path must release it itself.
        g_object_unref(handle);
        return nullptr;
    }
    std::unique_ptr<SvgSprite> sprite(new SvgSprite());
    sprite->handle_ = handle;
    sprite->path_ = path;
    // Rounded up, so a width of 10.2 gets 11 whole pixels.
    sprite->width_ = static_cast<int>(std::ceil(w));
    sprite->height_ = static_cast<int>(std::ceil(h));
    return sprite;
}

SvgSprite::~SvgSprite() {
    if (handle_) g_object_unref(static_cast<RsvgHandle*>(handle_));
}

bool SvgSprite::render(cairo_t* cr, int x, int y) const {
    // The context is shared by the caller's other drawing. Without the save and restore, this clip
    // would stay in force and cut off the next sprite.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, width_, height_);
    cairo_clip(cr);
    RsvgRectangle viewport{static_cast<double>(x), static_cast<double>(y), static_cast<double>(width_),
                           static_cast<double>(height_)};
    GError* error = nullptr;
    bool ok = rsvg_handle_render_document(static_cast<RsvgHandle*>(handle_), cr, &viewport, &error);
    cairo_restore(cr);
    if (!ok) {
        Log::error(path_ + ": cannot render SVG: " + (error ? error->message : "unknown error"));
        if (error) g_error_free(error);
    }
    return ok;
}

}  // namespace zv
