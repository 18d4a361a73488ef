/*
 * Opens SDL_ttf faces on demand and caches them along with the rendered glyphs. open proves a file
 * readable before a Font exists; after that, metrics, kerning and pictures all get their face from
 * face(), and each has a fallback for the null it returns on failure. registerFontLoader connects
 * open to Resources, which defaultFont relies on.
 */
#include "platform/ui/Font.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include "platform/core/Log.hpp"
#include "platform/data/Resources.hpp"

namespace zv {
namespace {

bool ttfReady() {
    // The static runs this once, so a failed start is logged once and not retried. An SDL_ttf
    // already started elsewhere is accepted as it is.
    static bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::error(std::string("Text cannot be drawn: SDL_ttf did not start: ") + TTF_GetError());
        return false;
    }();
    return ready;
}

int clampSize(int size) {
    return std::clamp(size, 1, 500);
}

}  // namespace

Font::Font(std::filesystem::path regular, std::filesystem::path bold, std::string name)
    : regular_(std::move(regular)), bold_(std::move(bold)), name_(std::move(name)) {}

Font::~Font() {
    // Once SDL_ttf has shut down, its faces may no longer be closed.
    if (!TTF_WasInit()) return;
    for (auto& [key, f] : faces_)
        if (f) TTF_CloseFont(f);
}

std::shared_ptr<Font> Font::open(const std::filesystem::path& file, std::string name) {
    if (!ttfReady()) return nullptr;
    TTF_Font* probe = TTF_OpenFont(file.string().c_str(), 12);
    if (!probe) {
        Log::error("Font cannot be read: " + file.string() + ": " + TTF_GetError());
        return nullptr;
    }
    TTF_CloseFont(probe);
    // "Title.ttf" looks for "Title-Bold.ttf" in the same folder.
    std::filesystem::path bold = file.parent_path() / (file.stem().string() + "-Bold" + file.extension().string());
    // The error_code overload does not throw on a file system error; the font then simply has no
    // bold file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(bold, ec)) bold.clear();
    return std::shared_ptr<Font>(new Font(file, bold, std::move(name)));
}

std::shared_ptr<Font> Font::defaultFont() {
    // Must come before the load, which needs the loader to turn the file into a Font.
    registerFontLoader();
    return Resources::load<Font>("Fonts/DejaVuSans");
}

TTF_Font* Font::face(int size, bool bold, bool italic) {
    size = clampSize(size);
    const bool ownBold = bold && !bold_.empty();
    // Keyed by the requested bold even when it is synthetic: the style is set on the face itself,
    // so regular and bold cannot share one.
    auto key = std::make_tuple(size, bold, italic);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((ownBold ? bold_ : regular_).string().c_str(), size);
    if (!f)
        Log::error("Font cannot be opened at size " + std::to_string(size) + ": " + name_ + ": " + TTF_GetError());
    else {
        int style = TTF_STYLE_NORMAL;
        if (bold && !ownBold) style |= TTF_STYLE_BOLD;
        if (italic) style |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(f, style);
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    // A failure is stored as null too, so a size that cannot be opened is logged once and not
    // tried again for each glyph.
    faces_[key] = f;
    return f;
}

float Font::lineHeight(int size, bool bold) {
    TTF_Font* f = face(size, bold, false);
    // Without a face the pixel size stands in (32 gives 32), so lines still keep their distance.
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(clampSize(size));
}

float Font::ascent(int size, bool bold) {
    TTF_Font* f = face(size, bold, false);
    return f ? static_cast<float>(TTF_FontAscent(f)) : static_cast<float>(clampSize(size));
}

GlyphMetrics Font::glyph(char32_t cp, int size, bool bold, bool italic) {
    GlyphMetrics m;
    TTF_Font* f = face(size, bold, italic);
    if (!f) return m;
    int minx, maxx, miny, maxy, advance;
    m.provided = TTF_GlyphIsProvided32(f, cp) != 0;
    if (TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) m.advance = static_cast<float>(advance);
    return m;
}

float Font::kerning(char32_t previous, char32_t cp, int size, bool bold) {
    TTF_Font* f = face(size, bold, false);
    return f ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(f, previous, cp)) : 0.f;
}

const GlyphPicture& Font::picture(char32_t cp, int size, bool bold, bool italic) {
    // Clamped before the key is made, so sizes 600 and 500 share one entry.
    size = clampSize(size);
    auto key = std::make_tuple(cp, size, bold, italic);
    auto it = pictures_.find(key);
    if (it != pictures_.end()) return it->second;
    // Inserted before rendering, so blank and failed glyphs are cached as empty pictures. The
    // returned reference survives later insertions, since std::map does not move its elements.
    GlyphPicture& p = pictures_[key];
    TTF_Font* f = face(size, bold, italic);
    if (!f || cp == U' ' || cp == U'\t') return p;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255});
    if (!s) return p;
    p.width = s->w;
    p.height = s->h;
    p.texture = Texture::fromSurface(s, name_ + " glyph");
    return p;
}

void registerFontLoader() {
    static bool done = false;
    if (done) return;
    done = true;
    // The resource path becomes the font's name, seen in its log messages and glyph texture names.
    Resources::registerLoader<Font>({".ttf", ".otf"}, [](const Resources::FilePath& file, const std::string& path) {
        return Font::open(file, path);
    });
}

}  // namespace zv
