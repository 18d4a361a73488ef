/*
 * Opens each listed font through SDL_ttf and asks it for the code points of the glyph lists, plus
 * the heart. The fixture starts and stops the library around each test, so a font must be closed
 * within the test body.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "AssetFiles.hpp"

namespace zv::test {
namespace {

// Code points of a UTF-8 text (the list file is UTF-8).
std::vector<Uint32> codePoints(const std::string& s) {
    std::vector<Uint32> out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // Keeps the payload bits of the lead byte. For C3 A9, n is 2 and the mask 0x1F, leaving 3;
        // the next byte adds 0x29, giving (3 << 6) | 0x29 = 0xE9.
        Uint32 cp = n == 1 ? c : c & (0x7F >> n);
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(n);
    }
    return out;
}

class FontFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    void TearDown() override { TTF_Quit(); }
};

TEST_F(FontFiles, EveryFontHasEveryGlyphOfTheFiveLanguagesAndTheHeart) {
    const auto& list = expectedResources();
    std::vector<std::pair<std::string, Uint32>> needed{{"heart", 0x2764}};
    for (const auto& [language, text] : list.at("glyphs").items())
        for (Uint32 cp : codePoints(text.get<std::string>())) needed.emplace_back(language, cp);
    // Without this, an emptied glyph list would let the loop below pass having checked almost
    // nothing.
    ASSERT_GT(needed.size(), 150u) << "glyph list lost its languages";

    for (const auto& font : list.at("fonts")) {
        const auto file = resourcesDir() / (font.get<std::string>() + ".ttf");
        TTF_Font* f = TTF_OpenFont(file.string().c_str(), 24);
        ASSERT_NE(f, nullptr) << file << ": " << TTF_GetError();
        for (const auto& [language, cp] : needed)
            EXPECT_TRUE(TTF_GlyphIsProvided32(f, cp))
                << font << " lacks U+" << std::hex << cp << " (" << language << ")";
        TTF_CloseFont(f);
    }
}

TEST(FontLicence, FontsCarryTheirLicence) {
    EXPECT_TRUE(std::filesystem::exists(resourcesDir() / "Fonts" / "DejaVu-LICENSE.txt"));
}

}  // namespace
}  // namespace zv::test
