// One SVG sprite source, rendered with librsvg at its own pixel size (1 SVG px = 1 atlas px).
#pragma once
#include <memory>
#include <string>

typedef struct _cairo cairo_t;

namespace zv {

class SvgSprite {
public:
    // Parses the file; on failure logs the reason (naming the file) and returns null.
    // The SVG's root must give width and height in pixels: they are the sprite's size.
    static std::unique_ptr<SvgSprite> load(const std::string& path);
    ~SvgSprite();
    SvgSprite(const SvgSprite&) = delete;
    SvgSprite& operator=(const SvgSprite&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Draws the picture into the w × h box at (x, y) of the context, clipped to that box.
    bool render(cairo_t* cr, int x, int y) const;

private:
    SvgSprite() = default;
    void* handle_ = nullptr;  // RsvgHandle*, owned
    std::string path_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace zv
