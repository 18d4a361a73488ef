/*
 * Checks the committed atlas indexes against the pages they describe and against the sprite names
 * that data refers to. The fixture tests share one map of decoded RGBA surfaces keyed by atlas
 * name, filled before the first of them and emptied after the last, and they only read it. The
 * name tests work on the indexes alone and decode nothing. References are gathered by walking the
 * JSON of scenes and templates and are then resolved one by one.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>

#include "AssetFiles.hpp"

namespace zv::test {
namespace {

namespace fs = std::filesystem;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// IMG_Load keeps whatever pixel format the file has, so the page is converted to RGBA32, whose
// bytes lie in R, G, B, A order on any platform. The pixel arithmetic in the tests relies on this:
// four bytes a pixel, alpha at offset 3.
SurfacePtr loadRgba(const fs::path& file) {
    SurfacePtr raw(IMG_Load(file.string().c_str()), SDL_FreeSurface);
    if (!raw) return SurfacePtr(nullptr, SDL_FreeSurface);
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

// The atlases load once for the whole suite: decoding the pages is the slow part.
class AtlasFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A page that fails to decode is stored as a null pointer, so each atlas has an entry and
        // the tests report the failure by name.
        for (const auto& [name, atlas] : atlases()) images().emplace(name, loadRgba(resourcesDir() / atlas.image));
    }
    static void TearDownTestSuite() { images().clear(); }
    // The map is static because gtest builds a new fixture object for each test, while the
    // surfaces must outlive them all.
    static std::map<std::string, SurfacePtr>& images() {
        static std::map<std::string, SurfacePtr> loaded;
        return loaded;
    }
};

TEST_F(AtlasFiles, EveryExpectedAtlasIsThereAndParses) {
    for (const auto& name : expectedResources().at("atlases")) {
        auto it = atlases().find(name.get<std::string>());
        ASSERT_NE(it, atlases().end()) << "missing atlas " << name;
        EXPECT_EQ(it->second.problem, "");
        EXPECT_EQ(it->second.image, it->first + ".png");
        EXPECT_EQ(it->second.pixelsPerUnit, 100) << it->first;
        EXPECT_FALSE(it->second.sprites.empty()) << it->first;
    }
}

TEST_F(AtlasFiles, PagesLoadWithinTheSizeLimit) {
    for (const auto& [name, image] : images()) {
        ASSERT_TRUE(image) << name << ": " << IMG_GetError();
        EXPECT_LE(image->w, 4096) << name;
        EXPECT_LE(image->h, 4096) << name;
    }
}

// Rects inside the page, padded apart, with a sane pivot and something drawn in them.
TEST_F(AtlasFiles, SpritesAreInsideTheirPageAndVisible) {
    for (const auto& [name, atlas] : atlases()) {
        SDL_Surface* page = images().at(name).get();
        ASSERT_TRUE(page) << name;
        std::set<std::string> names;
        for (const auto& s : atlas.sprites) {
            SCOPED_TRACE(name + "/" + s.name);
            // The set is made anew for each atlas, so two atlases may use the same sprite name but
            // one may not repeat it.
            EXPECT_TRUE(names.insert(s.name).second) << "duplicate sprite name";
            ASSERT_GT(s.w, 0);
            ASSERT_GT(s.h, 0);
            ASSERT_GE(s.x, 0);
            ASSERT_GE(s.y, 0);
            // The right and bottom edges are exclusive: x 4000 with w 96 ends at 4096 and fits a
            // 4096-pixel page. These bounds are fatal checks because the scan below reads the
            // pixels directly.
            ASSERT_LE(s.x + s.w, page->w);
            ASSERT_LE(s.y + s.h, page->h);
            EXPECT_TRUE(s.pivotX >= 0 && s.pivotX <= 1 && s.pivotY >= 0 && s.pivotY <= 1);
            bool visible = false;
            const auto* pixels = static_cast<const Uint8*>(page->pixels);
            // Stops at the first pixel with any alpha. Rows are stepped by pitch, which is in
            // bytes and may exceed w * 4: with a pitch of 16, the alpha of x 2, y 1 is at 16 + 8 +
            // 3 = 27.
            for (int y = s.y; y < s.y + s.h && !visible; ++y)
                for (int x = s.x; x < s.x + s.w && !visible; ++x) visible = pixels[y * page->pitch + x * 4 + 3] > 0;
            EXPECT_TRUE(visible) << "sprite has no visible pixel";
        }
    }
}

TEST_F(AtlasFiles, SpritesKeepTwoPixelsApart) {
    for (const auto& [name, atlas] : atlases()) {
        const auto& v = atlas.sprites;
        for (size_t i = 0; i < v.size(); ++i)
            for (size_t j = i + 1; j < v.size(); ++j) {
                const auto &a = v[i], &b = v[j];
                // A gap on one axis is enough. With a.x 0 and a.w 10, b.x 12 passes but 11 needs a
                // gap in y or on the other side.
                const bool apart =
                    a.x + a.w + 2 <= b.x || b.x + b.w + 2 <= a.x || a.y + a.h + 2 <= b.y || b.y + b.h + 2 <= a.y;
                EXPECT_TRUE(apart) << name << ": " << a.name << " and " << b.name << " touch or overlap";
            }
    }
}

// A background repeats as the camera climbs: its bottom row meets its own top row, so a nebula or a star
// cut by one edge without its copy at the other shows as a seam across the screen.
TEST_F(AtlasFiles, BackgroundsTileVertically) {
    SDL_Surface* page = images().at("sfondi").get();
    ASSERT_TRUE(page);
    const auto* pixels = static_cast<const Uint8*>(page->pixels);
    for (const auto& s : atlases().at("sfondi").sprites) {
        SCOPED_TRACE(s.name);
        const Uint8* top = pixels + s.y * page->pitch + s.x * 4;
        const Uint8* bottom = pixels + (s.y + s.h - 1) * page->pitch + s.x * 4;
        long seam = 0;
        for (int i = 0; i < s.w * 4; ++i) seam += std::abs(top[i] - bottom[i]);
        // The mean runs over all four channels of the row: a sprite 100 wide has 400 values, so a
        // sum of 500 gives 1.25 and passes, while 600 gives 1.5 and fails.
        EXPECT_LT(static_cast<double>(seam) / (s.w * 4), 1.5) << "mean step across the seam, of 255";
    }
}

TEST(AtlasNames, EveryNameTheGameNeedsResolves) {
    for (const auto& ref : expectedResources().at("sprites")) EXPECT_TRUE(spriteExists(ref)) << ref;
}

TEST(AtlasNames, ResolvesOnlyRealSprites) {
    struct Case {
        const char* reference;
        bool found;
    };
    for (const Case& c :
         {Case{"sprites/Nave1", true}, Case{"sprites/Pietra VerdeBig", true}, Case{"sprites/nave1", false},
          Case{"Nave1", false}, Case{"ui/Nave1", false}, Case{"nessuno/Nave1", false}, Case{"sprites/", false}})
        EXPECT_EQ(spriteExists(c.reference), c.found) << c.reference;
}

// Every "<atlas>/<name>" string in scenes and templates must name a real sprite.
void collectReferences(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        const auto slash = s.find('/');
        // Only a string whose part before the first slash is a loaded atlas counts as a reference,
        // so other paths kept in the same files are passed over.
        if (slash != std::string::npos && atlases().count(s.substr(0, slash))) out.push_back(s);
    } else if (j.is_structured()) {
        // Iterating a JSON object yields its values, so keys are not collected.
        for (const auto& item : j) collectReferences(item, out);
    }
}

TEST(AtlasNames, SpritesNamedInScenesAndTemplatesExist) {
    for (const fs::path& root : {scenesDir(), resourcesDir()}) {
        std::error_code ec;
        if (!fs::exists(root, ec)) continue;
        for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); ++it) {
            const fs::path& file = it->path();
            if (file.extension() != ".json") continue;
            // An atlas's own index is skipped, but only directly in the resources folder; a file
            // of the same name deeper down is still scanned.
            if (file.parent_path() == resourcesDir() && atlases().count(file.stem().string())) continue;
            std::string why;
            auto j = readJson(file, &why);
            ASSERT_TRUE(j) << why;
            std::vector<std::string> refs;
            collectReferences(*j, refs);
            for (const auto& r : refs) EXPECT_TRUE(spriteExists(r)) << file << " names a missing sprite " << r;
        }
    }
}

}  // namespace
}  // namespace zv::test
