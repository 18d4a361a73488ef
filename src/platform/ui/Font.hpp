// A TrueType font resource ("Fonts/DejaVuSans" loads assets/Resources/Fonts/DejaVuSans.ttf) and its
// glyph pictures. Sizes are whole pixels of the surface asked for; one SDL_ttf face is opened per
// size and weight on first use and kept for the font's life. Bold uses the sibling file
// "<name>-Bold.ttf" when there is one, else SDL_ttf's synthetic bold; italic is always synthetic.
// Glyph pictures are white with alpha coverage (tinted by the vertex colour when drawn) and cached
// per code point, size and style. Main thread only.
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include "platform/render/Texture.hpp"

typedef struct _TTF_Font TTF_Font;

namespace zv {

struct GlyphMetrics {
    float advance = 0;  // pen move after the glyph, pixels at the face's size
    bool provided = false;
};

struct GlyphPicture {
    std::shared_ptr<Texture> texture;  // null for a blank glyph (space)
    int width = 0, height = 0;         // pixels; the picture's top is the line's top (ascent above the baseline)
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Null, with a logged error naming the file, when the file is not a readable font.
    static std::shared_ptr<Font> open(const std::filesystem::path& file, std::string name);
    // The game's default font, "Fonts/DejaVuSans" (null only when the assets lack it).
    static std::shared_ptr<Font> defaultFont();

    const std::string& name() const { return name_; }

    // Vertical metrics at a pixel size (clamped to 1..500): distance between baselines, and the
    // part of it above the baseline.
    float lineHeight(int size, bool bold = false);
    float ascent(int size, bool bold = false);
    GlyphMetrics glyph(char32_t cp, int size, bool bold, bool italic);
    float kerning(char32_t previous, char32_t cp, int size, bool bold);
    const GlyphPicture& picture(char32_t cp, int size, bool bold, bool italic);

private:
    Font(std::filesystem::path regular, std::filesystem::path bold, std::string name);
    TTF_Font* face(int size, bool bold, bool italic);

    std::filesystem::path regular_, bold_;
    std::string name_;
    std::map<std::tuple<int, bool, bool>, TTF_Font*> faces_;
    std::map<std::tuple<char32_t, int, bool, bool>, GlyphPicture> pictures_;
};

// Registers the ".ttf"/".otf" loader with Resources (idempotent).
void registerFontLoader();

}  // namespace zv
