// Atlases, sprite references by path, materials from files, and render components read from data.
#include <fstream>

#include "RenderFixture.hpp"
#include "platform/core/FileSystem.hpp"
#include "platform/core/Transform.hpp"
#include "platform/data/Resources.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/Sprite.hpp"
#include "support/Mutator.hpp"

namespace zv::test {
namespace {

class Sprites : public RenderFixture {
protected:
    Sprites() : RenderFixture(RenderBackend::Null) {}
    // Creates the parent folders first, so a name may contain subfolders that do not exist yet, as
    // in broken/clamped/sheet.json.
    void writeResource(const std::string& name, const std::string& text) {
        auto file = folder_.path() / "Resources" / name;
        std::filesystem::create_directories(file.parent_path());
        fs::writeTextAtomic(file, text);
    }
};

TEST_F(Sprites, AtlasSpritesCarryRectPivotAndScale) {
    auto s = Resources::load<Sprite>("atlas/Freccia");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name, "Freccia");
    EXPECT_EQ(s->rect, (Rect{20, 0, 20, 10}));
    EXPECT_EQ(s->pixelsPerUnit, 10);
    // Size is in world units: 20 x 10 pixels at 10 pixels per unit give 2 x 1.
    EXPECT_EQ(s->size(), (Vec2{2, 1}));
    // Bounds are measured from the pivot. A minimum corner of (-1, -0.5) for a 2 x 1 sprite means
    // that the pivot is in the centre, while Buco below starts at (0, 0) and so has its pivot in
    // the minimum corner.
    EXPECT_EQ(s->bounds(), (Rect{-1, -0.5f, 2, 1}));
    auto b = Resources::load<Sprite>("atlas/Buco");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->bounds(), (Rect{0, 0, 1, 1}));
    EXPECT_EQ(Resources::load<Sprite>("atlas/Freccia"), s) << "loaded once, shared";
}

TEST_F(Sprites, WholeSheetInFileOrder) {
    auto all = Resources::loadAll<Sprite>("atlas");
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0]->name, "Rosso");
    EXPECT_EQ(all[3]->name, "Buco");
    EXPECT_EQ(all[0]->texture, all[3]->texture);
    // With no sprite name after the atlas path, a single load gives the first sprite in file
    // order.
    EXPECT_EQ(Resources::load<Sprite>("atlas"), all[0]);
}

TEST_F(Sprites, MissingSpriteOrAtlasGivesNullAndALine) {
    EXPECT_FALSE(Resources::load<Sprite>("atlas/Nessuno"));
    EXPECT_TRUE(h_->log().contains(LogLevel::Error, "Sprite \"Nessuno\" not found in atlas \"atlas\""));
    EXPECT_FALSE(Resources::load<Sprite>("altro/Nave1"));
    // A path that climbs with .. also gives null, but with a line saying it was refused.
    EXPECT_FALSE(Resources::load<Sprite>("../atlas/Rosso"));
    EXPECT_TRUE(h_->log().contains(LogLevel::Error, "refused"));
}

TEST_F(Sprites, BrokenAtlasesAreReportedNotFatal) {
    struct Case {
        const char* name;
        std::string json;
        // Number of sprites the sheet still yields. Trouble with the whole atlas or its image
        // gives 0, while a bad entry or field costs only itself: the unnamed sheet loses one of
        // its two sprites, and the wrongtype sheet keeps A despite its bad x.
        std::size_t sprites;
        const char* logged;
    };
    const Case cases[] = {
        {"notjson", "{oops", 0, "Atlas is not valid"},
        {"noimage", R"({"sprites": []})", 0, "Atlas is not valid"},
        {"missingimage", R"({"image": "none.png", "sprites": [{"name": "A", "w": 1, "h": 1}]})", 0,
         "Image cannot be read"},
        {"escapes", R"({"image": "../atlas.png", "sprites": []})", 0, "leaves the atlas folder"},
        {"unnamed", R"({"image": "atlas.png", "sprites": [{"x": 0}, {"name": "Ok", "w": 10, "h": 10}]})", 1,
         "without a name"},
        {"clamped", R"({"image": "atlas.png", "sprites": [{"name": "Big", "x": 40, "y": 0, "w": 30, "h": 30}]})", 1,
         "clamped"},
        {"wrongtype", R"({"image": "atlas.png", "sprites": [{"name": "A", "x": "dieci", "w": 10, "h": 10}]})", 1,
         "sheet.json: A: x: expected a number"},
    };
    for (const Case& c : cases) {
        std::string folder = std::string("broken/") + c.name;
        writeResource(folder + "/sheet.json", c.json);
        // The sheets name their image relative to their own folder, so each folder needs a copy.
        // The escapes sheet points at the parent folder instead and gets none.
        if (std::string(c.name) != "escapes")
            std::filesystem::copy_file(folder_.path() / "Resources" / "atlas.png",
                                       folder_.path() / "Resources" / folder / "atlas.png");
        // Cleared before the load, so that a line left by an earlier case cannot satisfy this one.
        h_->log().clear();
        EXPECT_EQ(Resources::loadAll<Sprite>(folder + "/sheet").size(), c.sprites) << c.name;
        EXPECT_TRUE(h_->log().contains(c.logged)) << c.name;
    }
    auto big = Resources::load<Sprite>("broken/clamped/sheet/Big");
    ASSERT_TRUE(big);
    // The image is 50 x 10 pixels, so a 30 x 30 rect starting at x 40 is cut to a width of 50 - 40
    // = 10 and a height of 10.
    EXPECT_EQ(big->rect, (Rect{40, 0, 10, 10}));
}

TEST_F(Sprites, LonePngIsAWholeImageSprite) {
    std::filesystem::copy_file(folder_.path() / "Resources" / "atlas.png", folder_.path() / "Resources" / "Intero.png");
    auto s = Resources::load<Sprite>("Intero");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->rect, (Rect{0, 0, 50, 10}));
    // No sheet sets a scale for a lone image, so 100 pixels per unit applies: 50 x 10 pixels
    // become 0.5 x 0.1 units.
    EXPECT_EQ(s->size(), (Vec2{0.5f, 0.1f}));
}

TEST_F(Sprites, MaterialsFromFiles) {
    auto white = Resources::load<Material>("Materiali/Bianco");
    ASSERT_TRUE(white);
    EXPECT_EQ(white->shader, MaterialShader::Silhouette);
    EXPECT_EQ(white->name, "Bianco");
    EXPECT_EQ(Resources::load<Material>("Materiali/Bianco"), white) << "the same material twice: identity holds";
    auto glow = Resources::load<Material>("Materiali/Additivo");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->blend, BlendMode::Additive);

    // Bad fields do not reject the material. The unknown shader name and the numeric blend each
    // fall back to a default and log an error, while the valid color in the same file still
    // applies.
    writeResource("Materiali/Strano.json", R"({"shader": "plasma", "blend": 3, "color": [0, 0, 1]})");
    auto odd = Resources::load<Material>("Materiali/Strano");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->shader, MaterialShader::Sprite);
    EXPECT_EQ(odd->blend, BlendMode::Alpha);
    EXPECT_EQ(odd->color, Color::blue());
    EXPECT_TRUE(h_->log().contains(LogLevel::Error, "unknown shader"));
    EXPECT_TRUE(h_->log().contains(LogLevel::Error, "unknown blend"));
    // Text that does not parse gives no material at all, unlike the bad fields above.
    writeResource("Materiali/Rotto.json", "[1, 2");
    EXPECT_FALSE(Resources::load<Material>("Materiali/Rotto"));
}

TEST_F(Sprites, MaterialCloneIsANewEqualMaterial) {
    auto white = Resources::load<Material>("Materiali/Bianco");
    ASSERT_TRUE(white);
    // The clone must be a separate object. Loads of this path share one material, so if the copy
    // were the same object, painting it red would recolour every user of the shared one.
    std::shared_ptr<Material> copy = white->clone();
    EXPECT_NE(copy, white);
    EXPECT_EQ(copy->shader, white->shader);
    copy->color = Color::red();
    EXPECT_EQ(white->color, Color::white());
    SpriteRenderer sr;
    EXPECT_EQ(sr.material, Material::defaultMaterial());
}

TEST_F(Sprites, RenderComponentsLoadFromScenes) {
    std::filesystem::create_directories(folder_.path() / "Scenes");
    fs::writeTextAtomic(folder_.path() / "Scenes" / "Prova.json", R"({"objects": [
      {"name": "Main Camera", "position": [0, 0, -10],
       "components": [{"type": "Camera", "orthographicSize": 4, "backgroundColor": [0, 0, 0.2, 1], "greyscale": true}]},
      {"name": "Nave", "components": [{"type": "SpriteRenderer", "sprite": "atlas/Verde", "color": [1, 1, 1, 0.5],
        "flipX": true, "material": "Materiali/Bianco", "sortingLayerName": "Default", "sortingOrder": 3}]},
      {"name": "Rotta", "components": [{"type": "SpriteRenderer", "sprite": "atlas/Manca"}]}]})");
    // The load as a whole succeeds although the object Rotta names a sprite that does not exist.
    ASSERT_TRUE(h_->loadScene("Prova"));
    Camera* main = Camera::main();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->orthographicSize, 4);
    EXPECT_TRUE(main->greyscale);
    auto* sr = h_->scene().find("Nave")->getComponent<SpriteRenderer>();
    ASSERT_TRUE(sr);
    // Sprite and material are stored in the scene as resource paths. Comparing with a direct load
    // shows that the component holds the same shared object, not a second one built from the same
    // file.
    EXPECT_EQ(sr->sprite, Resources::load<Sprite>("atlas/Verde"));
    EXPECT_EQ(sr->material, Resources::load<Material>("Materiali/Bianco"));
    EXPECT_TRUE(sr->flipX);
    EXPECT_EQ(sr->sortingOrder, 3);
    EXPECT_EQ(sr->color.a, 0.5f);
    // The component is still created for the missing sprite; only its sprite stays null, so code
    // that draws or reads it has to allow for that.
    EXPECT_FALSE(h_->scene().find("Rotta")->getComponent<SpriteRenderer>()->sprite);
    EXPECT_TRUE(h_->log().contains(LogLevel::Error, "resource not found: atlas/Manca"));
}

// Damaged atlases give their sprites or nothing, naming the file; never a crash.
TEST_F(Sprites, MutatedAtlasesLoadOrAreRefusedNamingTheFile) {
    const std::string valid = R"({"image": "atlas.png", "pixelsPerUnit": 100,
        "sprites": [{"name": "A", "x": 0, "y": 0, "w": 16, "h": 16, "pivot": [0.5, 0.5]},
                    {"name": "B", "x": 16, "y": 0, "w": 16, "h": 16}]})";
    const auto file = folder_.path() / "Resources" / "atlas.json";
    // The seed is fixed and each text is derived from the intact sheet, so damage does not pile up
    // from one round to the next.
    Mutator mutate(6502);
    Log::setEcho(false);
    for (int i = 0; i < 300; ++i) {
        const std::string text = mutate(valid);
        // The temporary stream is closed at the end of this statement, so the whole text is on
        // disk before loadAtlas opens the file.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        h_->log().clear();
        // Called directly because Resources::load hands back the sprite it already has for a path,
        // which would hide the new text in later rounds.
        const auto sprites = loadAtlas(file);
        if (sprites.empty()) {
            // An error line naming the file is required only when nothing was loaded, since some
            // mutations leave a readable sheet. The failure message shows the first 300 characters
            // of the text.
            EXPECT_TRUE(h_->log().contains(LogLevel::Error, file.string())) << text.substr(0, 300);
        }
        for (const auto& sp : sprites) EXPECT_TRUE(sp->rect.width >= 0 && sp->rect.height >= 0);
    }
    Log::setEcho(true);
}

}  // namespace
}  // namespace zv::test
