/*
 * Checks the step from a loaded TMX map to a GameObject template, and the use of such templates
 * from scene data. The first fixture loads a committed map or XML written to a temporary folder,
 * passes it to buildMapTemplate and inspects the tree by path: root, layer, then tile or object.
 * The second writes a small assets folder, loads its scene and follows the references to the map.
 * Map pixels count y downwards and the template counts it upwards, so lower rows have more
 * negative y.
 */
#include "platform/tilemap/MapTemplate.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/data/Resources.hpp"
#include "platform/data/Template.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/PhysicsTypes.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/render/RenderTypes.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/tilemap/MapProperties.hpp"
#include "platform/tilemap/TileMapInfo.hpp"
#include "platform/tilemap/TilemapTypes.hpp"
#include "platform/tilemap/TmxLoader.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

const std::filesystem::path kMaps = std::filesystem::path(ZV_TEST_FIXTURES) / "maps";

// A property holder with one text field, standing in for a game's tile data.
class Etichetta : public Component {
public:
    std::string colore;
};

class MapTemplateTest : public ::testing::Test {
protected:
    // The registry is one instance for the process while the fixture is built anew for each test,
    // so the find() check keeps Etichetta from being added twice.
    MapTemplateTest()
        : h(test::repoAssets(), [] {
              registerTilemapTypes();
              if (!TypeRegistry::instance().find<Etichetta>())
                  TypeRegistry::instance().add<Etichetta>("Etichetta").field("colore", &Etichetta::colore);
          }) {}

    // Gives nullptr both when the file does not load and when the loaded map cannot be built; a
    // test that needs the reason reads the log.
    GameObject* build(const std::filesystem::path& folder, const std::string& file) {
        auto map = TmxLoader(folder).load(file);
        if (!map) return nullptr;
        return buildMapTemplate(*map, Resources::templateStore(), "Prova");
    }
    GameObject* buildText(const std::string& xml) {
        // The temporary stream closes at the end of this statement, so the whole text is written
        // before build() opens the file. A second call overwrites m.tmx.
        std::ofstream(tmp.path() / "m.tmx") << xml;
        return build(tmp.path(), "m.tmx");
    }
    static GameObject* at(GameObject* root, std::string_view path) {
        Transform* t = root->transform().find(path);
        return t ? &t->gameObject() : nullptr;
    }

    test::Harness h;
    test::TempFolder tmp;
};

// Both arguments are whole properties elements or empty: the first lands on the map, the second on
// the object, which is then found at "Nemici/nave".
std::string oneObjectMap(const std::string& mapProperties, const std::string& objectProperties) {
    return R"(<?xml version="1.0"?>
<map version="1.10" orientation="orthogonal" width="2" height="2" tilewidth="64" tileheight="64">)" +
           mapProperties + R"(
 <objectgroup id="1" name="Nemici">
  <object id="1" name="nave" x="100" y="200" width="64" height="64">)" +
           objectProperties + R"(</object>
 </objectgroup>
</map>)";
}

TEST_F(MapTemplateTest, FixtureTreeHasGridLayersAndObjects) {
    GameObject* root = build(kMaps, "Mappa_1.tmx");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "Prova");
    auto* grid = root->getComponent<TileMapInfo>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->tileWidth, 64);
    EXPECT_EQ(grid->tileHeight, 64);
    EXPECT_EQ(grid->width, 4);
    EXPECT_EQ(grid->height, 6);
    std::vector<std::string> layers;
    for (int i = 0; i < root->transform().childCount(); ++i)
        layers.push_back(root->transform().child(i)->gameObject().name());
    EXPECT_EQ(layers, (std::vector<std::string>{"Sfondo", "Dettagli", "Nemici", "Oggetti", "Ostacoli"}));
    EXPECT_FALSE(at(root, "Dettagli")->activeSelf());  // hidden in the editor
    // The layer has 4 x 6 = 24 cells but 6 children: an empty cell gets no object.
    EXPECT_EQ(at(root, "Sfondo")->transform().childCount(), 6);
    EXPECT_EQ(at(root, "Nemici")->transform().childCount(), 3);
    // The fixture's tileset pictures are not committed: logged, the tiles draw nothing.
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "elementi.png"));
}

TEST_F(MapTemplateTest, TilesSitOnTheirCellsWithTheEditorsFlips) {
    GameObject* root = build(kMaps, "Mappa_1.tmx");
    ASSERT_NE(root, nullptr);
    GameObject* first = at(root, "Sfondo/Tile_0_0");
    ASSERT_NE(first, nullptr);
    // A tile is centred on its cell: column 0 gives x = 0 * 64 + 32 = 32 and row 0 gives y = -(0 *
    // 64 + 32) = -32. For Tile_0_4 the row is 4, hence -(4 * 64 + 32) = -288.
    EXPECT_EQ(first->transform().localPosition(), Vec3(32, -32, 0));
    ASSERT_NE(first->getComponent<SpriteRenderer>(), nullptr);
    EXPECT_FALSE(first->getComponent<SpriteRenderer>()->flipX);
    GameObject* flipped = at(root, "Sfondo/Tile_0_4");  // gid 1 with the horizontal flag
    ASSERT_NE(flipped, nullptr);
    EXPECT_EQ(flipped->transform().localPosition(), Vec3(32, -288, 0));
    EXPECT_TRUE(flipped->getComponent<SpriteRenderer>()->flipX);
    GameObject* half = at(root, "Dettagli/Tile_1_1");  // a layer at half opacity
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->getComponent<SpriteRenderer>()->color.a, 0.5f);
}

// Each listed combination must come out as an optional X mirror followed by a turn about z. For a
// vertical flip the corner (1, 1) is mirrored to (-1, 1) and turned by 180 degrees to (1, -1), the
// same as negating y. With both flips the mirrors cancel and a half turn remains. The diagonal
// flag swaps the axes, which is a mirror plus 90 degrees; one further flip cancels that mirror and
// leaves a quarter turn.
TEST_F(MapTemplateTest, FlipFlagsBecomeAMirrorAndAQuarterTurns) {
    struct Case {
        std::uint32_t flags;
        bool flipX;
        float degrees;  // z turn, counter-clockwise with y up
    };
    const Case cases[] = {
        {0, false, 0},
        {kTmxFlipHorizontal, true, 0},
        {kTmxFlipVertical, true, 180},
        {kTmxFlipHorizontal | kTmxFlipVertical, false, 180},
        {kTmxFlipDiagonal, true, 90},
        {kTmxFlipDiagonal | kTmxFlipHorizontal, false, -90},  // the editor's turn clockwise
        {kTmxFlipDiagonal | kTmxFlipVertical, false, 90},     // and counter-clockwise
    };
    for (const Case& c : cases) {
        // The flags share the number with the tile id, so the single cell holds id 1 with the flag
        // bits above it, written in decimal: 2147483649 for the horizontal flag.
        const std::string xml = R"(<?xml version="1.0"?>
<map version="1.10" orientation="orthogonal" width="1" height="1" tilewidth="64" tileheight="64">
 <tileset firstgid="1" name="t" tilewidth="64" tileheight="64" tilecount="1" columns="1"/>
 <layer id="1" name="Primo" width="1" height="1"><data encoding="csv">)" +
                                std::to_string(1u | c.flags) + R"(</data></layer>
</map>)";
        GameObject* root = buildText(xml);
        ASSERT_NE(root, nullptr) << c.flags;
        GameObject* tile = at(root, "Primo/Tile_0_0");
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->getComponent<SpriteRenderer>()->flipX, c.flipX) << std::hex << c.flags;
        EXPECT_EQ(tile->transform().localRotation(), Quat::euler(0, 0, c.degrees)) << std::hex << c.flags;
    }
}

TEST_F(MapTemplateTest, ObjectsArePlacedByTheirTopLeftCornerWithYUp) {
    GameObject* root = build(kMaps, "Mappa_1.tmx");
    ASSERT_NE(root, nullptr);
    // A tile object turned 90° clockwise about its bottom-left corner (64, 128): its top-left corner
    // swings to (128, 128).
    GameObject* nemico = at(root, "Nemici/nemico_01 (1)");
    ASSERT_NE(nemico, nullptr);
    const Vec3 p = nemico->transform().localPosition();
    EXPECT_NEAR(p.x, 128, 1e-4);
    EXPECT_NEAR(p.y, -128, 1e-4);
    // Negative because positive z turns run counter-clockwise here, while the editor's 90 degrees
    // run clockwise.
    EXPECT_EQ(nemico->transform().localRotation(), Quat::euler(0, 0, -90));
    GameObject* rect = at(root, "Nemici/RectangleObject");
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->transform().localPosition(), Vec3(10.5f, -20.25f, 0));
    GameObject* boss = at(root, "Nemici/boss_drago");  // unturned tile object: y - height
    ASSERT_NE(boss, nullptr);
    // The file gives y = 320.5 for the bottom edge; less the height of 128 that is 192.5 for the
    // top, negated for y up.
    EXPECT_EQ(boss->transform().localPosition(), Vec3(128, -192.5f, 0));
}

TEST_F(MapTemplateTest, CollidersCoverTheObjects) {
    GameObject* root = build(kMaps, "Mappa_1.tmx");
    ASSERT_NE(root, nullptr);
    struct Case {
        const char* path;
        Vec2 size;
    };
    const Case cases[] = {
        {"Nemici/nemico_01 (1)", {64, 64}},
        {"Nemici/RectangleObject", {100, 50}},
        {"Oggetti/Potenziamento_5 (2)", {32, 32}},
        {"Ostacoli/asteroide", {1, 1}},  // a sizeless object still gets a pixel
    };
    for (const Case& c : cases) {
        GameObject* o = at(root, c.path);
        ASSERT_NE(o, nullptr) << c.path;
        auto* box = o->getComponent<BoxCollider2D>();
        ASSERT_NE(box, nullptr) << c.path;
        EXPECT_EQ(box->size(), c.size) << c.path;
        // The object's origin is its top left corner, so the box centre lies half a size to the
        // right and half a size down: 100 x 50 gives (50, -25).
        EXPECT_EQ(box->offset(), Vec2(c.size.x / 2, -c.size.y / 2)) << c.path;
    }
}

// Tile properties act as defaults that an object's own values replace name by name: the first
// object keeps attivo from its tile while vita changes from 3 to 5.5.
TEST_F(MapTemplateTest, PropertiesAreTextsWithTheTilesUnderTheObjectsOwn) {
    GameObject* root = build(kMaps, "Mappa_1.tmx");
    ASSERT_NE(root, nullptr);
    auto* p = at(root, "Nemici/nemico_01 (1)")->getComponent<MapProperties>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->get("attivo"), "si");       // from the external tileset's tile
    EXPECT_EQ(p->get("puntiMorte"), "100");  // likewise
    EXPECT_EQ(p->get("vita"), "5.5");        // the object's own over the tile's 3
    EXPECT_EQ(p->get("danno"), "2");
    EXPECT_FALSE(p->has("quantita"));
    auto* ogg = at(root, "Oggetti/Potenziamento_5 (2)")->getComponent<MapProperties>();
    EXPECT_EQ(ogg->get("quantita"), "5");  // own 5 over the embedded tile's 3
    EXPECT_EQ(ogg->get("attivo"), "si");
    EXPECT_TRUE(at(root, "Ostacoli/asteroide")->getComponent<MapProperties>()->names.empty());
}

// The map property propertiesComponent picks the component type that holds the objects'
// properties. A property goes to the registered field of the same name, the colour as its
// unchanged text, and the default MapProperties is not added.
TEST_F(MapTemplateTest, ANamedPropertyComponentTakesTheTexts) {
    GameObject* root =
        buildText(oneObjectMap(R"(<properties><property name="propertiesComponent" value="Etichetta"/></properties>)",
                               R"(<properties><property name="colore" type="color" value="#ff102030"/></properties>)"));
    ASSERT_NE(root, nullptr);
    GameObject* nave = at(root, "Nemici/nave");
    ASSERT_NE(nave, nullptr);
    ASSERT_NE(nave->getComponent<Etichetta>(), nullptr);
    EXPECT_EQ(nave->getComponent<Etichetta>()->colore, "#ff102030");
    EXPECT_EQ(nave->getComponent<MapProperties>(), nullptr);
}

// One fault refuses the whole map: an unregistered component type, a property without a field in
// the named component, or XML that does not parse.
TEST_F(MapTemplateTest, BadMapsAreLoggedAndGiveNoTemplate) {
    struct Case {
        const char* what;
        std::string xml;
        const char* logged;
    };
    const Case cases[] = {
        {"unknown holder",
         oneObjectMap(R"(<properties><property name="propertiesComponent" value="Nessuno"/></properties>)", ""),
         "Nessuno"},
        {"property without a field",
         oneObjectMap(R"(<properties><property name="propertiesComponent" value="Etichetta"/></properties>)",
                      R"(<properties><property name="forma" value="x"/></properties>)"),
         "forma"},
        {"malformed XML", "<map><objectgroup>", "m.tmx"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, otherwise an earlier error could satisfy the check below.
        h.log().clear();
        EXPECT_EQ(buildText(c.xml), nullptr) << c.what;
        EXPECT_TRUE(h.log().contains(LogLevel::Error, c.logged)) << c.what;
    }
    h.log().clear();
    EXPECT_EQ(loadMapTemplate("NonEsiste"), nullptr);
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "NonEsiste"));
}

}  // namespace
}  // namespace zv

namespace zv {
namespace {

// A level holder naming its map by a template reference, as scene data does.
class Livello : public Component {
public:
    Ref<GameObject> mappa;
    Ref<TileMapInfo> griglia;
    std::string nome;
};

// An assets folder with one small map and a scene whose fields and objects name it.
class MapInScene : public ::testing::Test {
protected:
    // Members are initialised in declaration order, and h is built from the folder that
    // writeAssets fills, so tmp has to be declared before h. Physics is installed on the finished
    // engine, before a test loads the scene.
    MapInScene() : h(writeAssets(tmp.path()), registerTypes) { installPhysics(h.engine()); }

    static void registerTypes() {
        registerPhysicsTypes();
        registerRenderTypes();
        registerTilemapTypes();
        if (!TypeRegistry::instance().find<Livello>())
            TypeRegistry::instance()
                .add<Livello>("Livello")
                .field("mappa", &Livello::mappa)
                .field("griglia", &Livello::griglia)
                .field("nome", &Livello::nome);
    }
    // Returns the root it was given, so that the call can stand in the initialiser list and the
    // files exist before the harness gets the folder.
    static std::filesystem::path writeAssets(const std::filesystem::path& root) {
        // An ofstream does not create folders; without these the writes below would fail without a
        // message.
        for (const char* d : {"Resources", "Maps", "Scenes"}) std::filesystem::create_directories(root / d);
        std::ofstream(root / "Maps" / "Piccola.tmx") << R"(<?xml version="1.0"?>
<map version="1.10" orientation="orthogonal" width="2" height="2" tilewidth="64" tileheight="64">
 <objectgroup name="Nemici"><object name="Nave" x="10" y="20" width="64" height="64"/></objectgroup>
</map>)";
        std::ofstream(root / "Scenes" / "build.json") << R"({"scenes": ["Prova"]})";
        // The objects cover three uses: references held in fields, a reference to a map that does
        // not exist, and an object made from a map itself. The map is named with and without .tmx,
        // and both forms must resolve.
        std::ofstream(root / "Scenes" / "Prova.json") << R"({"objects": [
  {"name": "GameController", "components": [{"type": "Livello", "mappa": {"template": "Maps/Piccola"},
    "griglia": {"template": "Maps/Piccola.tmx"}}]},
  {"name": "Sbagliato", "components": [{"type": "Livello", "mappa": {"template": "Maps/NonEsiste"}, "nome": "x"}]},
  {"name": "MappaInScena", "template": "Maps/Piccola"}]})";
        return root;
    }
    static Livello* livello(const std::string& object) {
        GameObject* go = Engine::current().scene().find(object);
        return go ? go->getComponent<Livello>() : nullptr;
    }

    test::TempFolder tmp;
    test::Harness h;
};

TEST_F(MapInScene, AFieldNamesTheMapTemplateThroughTheMapsFolder) {
    ASSERT_TRUE(h.loadScene("Prova"));
    // Named without the Maps folder here. The pointer comparisons below show that the scene and
    // this call share one template instead of building it twice.
    GameObject* tpl = loadMapTemplate("Piccola");
    ASSERT_NE(tpl, nullptr);
    Livello* l = livello("GameController");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->mappa.get(), tpl);                                 // a GameObject field: the map's root
    EXPECT_EQ(l->griglia.get(), tpl->getComponent<TileMapInfo>());  // a component field: its component
    ASSERT_NE(tpl->transform().find("Nemici/Nave"), nullptr);
    GameObject* inst = instantiate(l->mappa.get());
    ASSERT_NE(inst, nullptr);
    EXPECT_EQ(inst->name(), "Piccola(Clone)");
    EXPECT_NE(inst->transform().find("Nemici/Nave"), nullptr);
}

TEST_F(MapInScene, ASceneObjectCanBeAnInstanceOfAMap) {
    ASSERT_TRUE(h.loadScene("Prova"));
    GameObject* m = Engine::current().scene().find("MappaInScena");
    ASSERT_NE(m, nullptr);
    EXPECT_NE(m->getComponent<TileMapInfo>(), nullptr);
    EXPECT_NE(m->transform().find("Nemici/Nave"), nullptr);
}

TEST_F(MapInScene, AMissingMapIsLoggedWithTheFieldAndTheRestLoads) {
    ASSERT_TRUE(h.loadScene("Prova"));
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "Sbagliato: Livello.mappa: template not found: Maps/NonEsiste"));
    Livello* l = livello("Sbagliato");
    ASSERT_NE(l, nullptr);
    // The failed reference stays null and does not stop the component: nome is still read.
    EXPECT_EQ(l->mappa.get(), nullptr);
    EXPECT_EQ(l->nome, "x");
}

}  // namespace
}  // namespace zv
