// zv_atlas --name NAME --src DIR --out DIR [--width PX]
// Every DIR/*.svg becomes the sprite named after its file; writes OUT/NAME.png and OUT/NAME.json.
#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AtlasPacker.hpp"
#include "SvgSprite.hpp"
#include "platform/core/Log.hpp"

namespace fs = std::filesystem;

namespace {

constexpr int kPadding = 2;
// Limits both sides: `parseArgs` holds the width to it and `packAtlas` the height.
constexpr int kMaxSide = 4096;
// Only written into the index; the pictures are not scaled by it.
constexpr int kPixelsPerUnit = 100;

struct Options {
    std::string name;
    fs::path src;
    fs::path out;
    int width = 1024;
};

// Arguments are read in pairs, and a key given twice keeps its last value. The program name plus
// whole pairs makes `argc` odd, so a last key without a value is refused by the parity test. A
// width that is not a number becomes 0 and fails the range check.
bool parseArgs(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i];
        std::string value = argv[i + 1];
        if (key == "--name")
            o.name = value;
        else if (key == "--src")
            o.src = value;
        else if (key == "--out")
            o.out = value;
        else if (key == "--width")
            o.width = std::atoi(value.c_str());
        else
            return false;
    }
    return (argc % 2) == 1 && !o.name.empty() && !o.src.empty() && !o.out.empty() && o.width > 0 && o.width <= kMaxSide;
}

// One sprite per line keeps the index readable in diffs.
std::string atlasJson(const std::string& name, const std::vector<zv::AtlasRect>& rects) {
    // Names go through the JSON library so that quotes and other special characters are escaped.
    std::string text = "{\"image\": " + nlohmann::json(name + ".png").dump() +
                       ", \"pixelsPerUnit\": " + std::to_string(kPixelsPerUnit) + ", \"sprites\": [\n";
    for (size_t i = 0; i < rects.size(); ++i) {
        const auto& r = rects[i];
        text += "  {\"name\": " + nlohmann::json(r.name).dump() + ", \"x\": " + std::to_string(r.x) +
                ", \"y\": " + std::to_string(r.y) + ", \"w\": " + std::to_string(r.w) +
                ", \"h\": " + std::to_string(r.h) + ", \"pivot\": [0.5, 0.5]}";
        // JSON allows no comma after the last element.
        text += (i + 1 < rects.size()) ? ",\n" : "\n";
    }
    text += "]}\n";
    return text;
}

}  // namespace

// Returns 2 for bad arguments, 1 when reading, packing, drawing or writing fails, and 0 on
// success. Every SVG is loaded and packed before anything is written, so an unreadable one leaves
// earlier output as it was.
int main(int argc, char** argv) {
    Options opt;
    if (!parseArgs(argc, argv, opt)) {
        zv::Log::error("usage: zv_atlas --name NAME --src DIR --out DIR [--width PX]");
        return 2;
    }

    std::vector<fs::path> files;
    std::error_code ec;
    // A folder that cannot be opened yields no entries and sets `ec`, which is checked after the
    // loop. Subfolders are not searched.
    for (const auto& entry : fs::directory_iterator(opt.src, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    if (ec || files.empty()) {
        zv::Log::error(opt.src.string() + ": no SVG sprites to pack");
        return 1;
    }
    // Directory order is unspecified, so sorting makes the loading order repeatable.
    std::sort(files.begin(), files.end());

    // `sprites` and `rects` run in parallel: entry i of both is the same picture. `packAtlas`
    // keeps that order, and the drawing loop relies on it.
    std::vector<std::unique_ptr<zv::SvgSprite>> sprites;
    std::vector<zv::AtlasRect> rects;
    for (const auto& f : files) {
        auto sprite = zv::SvgSprite::load(f.string());
        if (!sprite) return 1;
        rects.push_back({f.stem().string(), sprite->width(), sprite->height()});
        sprites.push_back(std::move(sprite));
    }

    zv::AtlasPage page;
    if (!zv::packAtlas(rects, opt.width, kPadding, kMaxSide, page)) {
        zv::Log::error(opt.name + ": sprites do not fit in a " + std::to_string(opt.width) + " x " +
                       std::to_string(kMaxSide) + " atlas; raise --width or split the atlas");
        return 1;
    }

    // A new image surface starts fully transparent, so the padding needs no clearing.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, page.width, page.height);
    cairo_t* cr = cairo_create(surface);
    bool ok = true;
    for (size_t i = 0; i < sprites.size() && ok; ++i) ok = sprites[i]->render(cr, rects[i].x, rects[i].y);
    cairo_destroy(cr);

    // An error here is not tested on its own; a missing folder makes the PNG write below fail.
    fs::create_directories(opt.out, ec);
    const fs::path png = opt.out / (opt.name + ".png");
    if (ok && cairo_surface_write_to_png(surface, png.c_str()) != CAIRO_STATUS_SUCCESS) {
        zv::Log::error(png.string() + ": cannot write PNG");
        // Noted instead of returning, so that the surface is destroyed on both paths.
        ok = false;
    }
    cairo_surface_destroy(surface);
    if (!ok) return 1;

    // Must come after drawing, as it breaks the pairing with `sprites`.
    std::sort(rects.begin(), rects.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    const fs::path json = opt.out / (opt.name + ".json");
    std::ofstream os(json, std::ios::binary | std::ios::trunc);
    os << atlasJson(opt.name, rects);
    // A stream that failed to open is already in a failed state, so this one check covers opening
    // and writing.
    if (!os.flush()) {
        zv::Log::error(json.string() + ": cannot write atlas index");
        return 1;
    }
    zv::Log::info(opt.name + ": " + std::to_string(rects.size()) + " sprites, " + std::to_string(page.width) + " x " +
                  std::to_string(page.height) + " px");
    return 0;
}
