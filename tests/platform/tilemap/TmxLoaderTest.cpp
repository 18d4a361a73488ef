/*
 * Checks that TmxLoader turns TMX files into plain data and refuses faulty ones. FixtureMap loads
 * one committed map a single time, and its tests read different parts of that shared result:
 * tilesets, layers, objects and properties. BrokenMaps writes small files into a scratch folder,
 * many of them built with mapWith and objectWith, and looks at the outcome and the log. Positions
 * stay as the file has them, with y pointing down, while flip flags are split off from the tile
 * ids.
 */
#include "platform/tilemap/TmxLoader.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/core/Log.hpp"

namespace zv {
namespace {

const std::filesystem::path kMaps = std::filesystem::path(ZV_TEST_FIXTURES) / "maps";

class FixtureMap : public ::testing::Test {
protected:
    // Runs once before the tests of the suite, which then share the map. The capture is open
    // during the load, so a line logged about the good fixture counts as a failure.
    static void SetUpTestSuite() {
        Log::Capture capture;
        map_ = new std::optional<TmxMap>(TmxLoader(kMaps).load("Mappa_1.tmx"));
        for (const LogLine& l : capture.lines()) ADD_FAILURE() << "unexpected log line: " << l.text;
    }
    static void TearDownTestSuite() {
        delete map_;
        map_ = nullptr;
    }
    // The first star follows the pointer and the second opens the optional, so a loaded map is
    // required. SetUp asserts that, and a fatal failure there keeps the test body from running.
    const TmxMap& map() const { return **map_; }
    void SetUp() override { ASSERT_TRUE(map_->has_value()); }
    const TmxObject& object(std::string_view layer, std::size_t i) const {
        return map().objectGroup(layer)->objects.at(i);
    }
    static std::optional<TmxMap>* map_;
};
std::optional<TmxMap>* FixtureMap::map_ = nullptr;

TEST_F(FixtureMap, MapAndTilesets) {
    EXPECT_EQ(map().orientation, "orthogonal");
    EXPECT_EQ(map().width, 4);
    EXPECT_EQ(map().height, 6);
    EXPECT_EQ(map().tileWidth, 64);
    EXPECT_EQ(map().tileHeight, 64);
    EXPECT_EQ(map().properties.text("didascalia"), "LEVEL 1");

    ASSERT_EQ(map().tilesets.size(), 2u);
    const TmxTileset& external = map().tilesets[0];
    EXPECT_EQ(external.firstGid, 1u);
    EXPECT_EQ(external.source, "tileset/elementi.tsx");
    EXPECT_EQ(external.name, "elementi");
    EXPECT_EQ(external.tileCount, 4);
    EXPECT_EQ(external.columns, 2);
    EXPECT_EQ(external.image, "elementi.png");
    ASSERT_NE(external.tile(0), nullptr);
    EXPECT_EQ(external.tile(0)->type, "Nemico");
    // A number below tileCount can still give nullptr: the tileset counts 4 tiles but has no entry
    // for tile 2.
    EXPECT_EQ(external.tile(2), nullptr);

    const TmxTileset& embedded = map().tilesets[1];
    EXPECT_EQ(embedded.firstGid, 5u);
    EXPECT_TRUE(embedded.source.empty());
    // The first ids are 1 and 5, and the last tileset starting at or below an id owns it: 6
    // belongs to the embedded one, 4 to the external one. Id 0 is an empty cell and has no
    // tileset.
    EXPECT_EQ(map().tilesetFor(6), &embedded);
    EXPECT_EQ(map().tilesetFor(4), &external);
    EXPECT_EQ(map().tilesetFor(0), nullptr);
}

TEST_F(FixtureMap, TileLayersInBothEncodingsWithFlipsMasked) {
    ASSERT_EQ(map().tileLayers.size(), 2u);
    const TmxTileLayer& csv = *map().tileLayer("Sfondo");
    EXPECT_EQ(csv.gids.size(), 24u);
    EXPECT_EQ(csv.gidAt(0, 0), 1u);
    EXPECT_EQ(csv.gidAt(2, 1), 3u);
    EXPECT_EQ(csv.gidAt(3, 5), 2u);
    EXPECT_EQ(csv.gidAt(0, 4), 1u) << "flip flag left in the gid";
    // Cells are stored row by row, so column 0 of row 4 is at 4 * 4 + 0 = 16. The flags are kept
    // apart from the id, shifted down by 28 bits.
    EXPECT_EQ(csv.flips[4 * 4], kTmxFlipHorizontal >> 28);
    // A column outside the layer must read as empty. Plain index arithmetic would turn (4, 0) into
    // 0 * 4 + 4 = 4, the first cell of the next row.
    EXPECT_EQ(csv.gidAt(4, 0), 0u);
    EXPECT_EQ(csv.gidAt(-1, 0), 0u);
    EXPECT_TRUE(csv.visible);

    const TmxTileLayer& base64 = *map().tileLayer("Dettagli");
    EXPECT_FALSE(base64.visible);
    EXPECT_FLOAT_EQ(base64.opacity, 0.5f);
    EXPECT_EQ(base64.gidAt(1, 1), 5u);
    EXPECT_EQ(base64.gidAt(2, 3), 6u);
    EXPECT_EQ(base64.gidAt(0, 5), 5u);
    EXPECT_EQ(base64.flips[5 * 4], kTmxFlipHorizontal >> 28);
}

TEST_F(FixtureMap, ObjectLayersInFileOrderWithGroupsFlattened) {
    std::vector<std::string> names;
    for (const TmxObjectGroup& g : map().objectGroups) names.push_back(g.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Nemici", "Oggetti", "Ostacoli"}));
    EXPECT_EQ(map().objectGroup("Nemici")->objects.size(), 3u);
    EXPECT_EQ(map().objectGroup("Ostacoli")->objects.at(0).name, "asteroide");
    EXPECT_EQ(map().objectGroup("Assente"), nullptr);
}

TEST_F(FixtureMap, ObjectPlacementAndFlags) {
    const TmxObject& enemy = object("Nemici", 0);
    EXPECT_EQ(enemy.id, 1);
    EXPECT_EQ(enemy.name, "nemico_01 (1)");
    EXPECT_EQ(enemy.type, "Nemico");
    // For a tile object this is the bottom left corner, as in the file; the conversion to a top
    // left origin with y up happens when the template is built.
    EXPECT_FLOAT_EQ(enemy.x, 64);
    EXPECT_FLOAT_EQ(enemy.y, 128);
    EXPECT_FLOAT_EQ(enemy.width, 64);
    EXPECT_FLOAT_EQ(enemy.height, 64);
    EXPECT_FLOAT_EQ(enemy.rotation, 90);
    EXPECT_EQ(enemy.gid, 1u);
    EXPECT_FALSE(enemy.flipHorizontal);

    const TmxObject& boss = object("Nemici", 1);
    // The flip flag has to be off the id, since with it the number would fit no tile of the
    // tileset.
    EXPECT_EQ(boss.gid, 2u);
    EXPECT_TRUE(boss.flipHorizontal);
    EXPECT_FALSE(boss.flipVertical);
    EXPECT_FLOAT_EQ(boss.y, 320.5f);
    EXPECT_FLOAT_EQ(boss.rotation, 0);

    const TmxObject& rect = object("Nemici", 2);
    EXPECT_EQ(rect.gid, 0u);
    EXPECT_FALSE(rect.visible);
    EXPECT_FLOAT_EQ(rect.x, 10.5f);
    EXPECT_FLOAT_EQ(rect.y, 20.25f);
    EXPECT_TRUE(map().objectProperties(rect).empty());

    EXPECT_EQ(object("Oggetti", 0).type, "Oggetto") << "the newer class attribute";
}

TEST_F(FixtureMap, PropertiesOfEveryType) {
    const TmxProperties& p = object("Nemici", 1).properties;
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p.find("bersaglio")->type, TmxPropertyType::Object);
    EXPECT_EQ(p.find("bersaglio")->intValue, 1);
    EXPECT_EQ(p.find("colore")->type, TmxPropertyType::Color);
    // With eight digits the first pair is alpha: #ff102030 gives ff for alpha, then 10, 20 and 30
    // for red, green and blue.
    EXPECT_EQ(p.find("colore")->color, (TmxColor{0x10, 0x20, 0x30, 0xff}));
    EXPECT_EQ(p.find("colore")->text, "#ff102030");
    EXPECT_EQ(p.find("immagine")->type, TmxPropertyType::File);
    EXPECT_EQ(p.text("immagine"), "../sprites/drago.png");
    EXPECT_EQ(p.text("nota"), "prima riga\nseconda riga");
    EXPECT_EQ(p.find("visibile")->type, TmxPropertyType::Bool);
    EXPECT_FALSE(p.find("visibile")->boolValue);
    const TmxProperty& assetto = *p.find("assetto");
    EXPECT_EQ(assetto.type, TmxPropertyType::Class);
    // For a class property the text holds the name of the class, and its values sit in members.
    EXPECT_EQ(assetto.text, "Assetto");
    ASSERT_EQ(assetto.members.size(), 1u);
    EXPECT_EQ(assetto.members[0].intValue, 7);

    const TmxProperty& vita = *object("Nemici", 0).properties.find("vita");
    EXPECT_EQ(vita.type, TmxPropertyType::Float);
    EXPECT_DOUBLE_EQ(vita.floatValue, 5.5);
    EXPECT_EQ(vita.text, "5.5");
}

TEST_F(FixtureMap, TilePropertiesUnderTheObjectsOwn) {
    // The tile is found through the object's id: 1 minus the tileset's first id 1 is tile 0 of the
    // external tileset. Its values are the base, and the object's own replace those of the same
    // name.
    const TmxProperties enemy = map().objectProperties(object("Nemici", 0));
    EXPECT_EQ(enemy.text("attivo"), "si");       // from the external tileset's tile
    EXPECT_EQ(enemy.text("puntiMorte"), "100");  // from the tile
    EXPECT_EQ(enemy.text("vita"), "5.5");        // the object's own wins
    EXPECT_EQ(enemy.text("danno"), "2");         // the object's only
    EXPECT_EQ(enemy.text("quantita", "-"), "-");

    const TmxProperties boss = map().objectProperties(object("Nemici", 1));
    EXPECT_EQ(boss.text("attivo"), "no") << "flip flags must not hide the tile";

    const TmxProperties powerUp = map().objectProperties(object("Oggetti", 0));
    EXPECT_EQ(powerUp.text("attivo"), "si");  // embedded tileset
    EXPECT_EQ(powerUp.find("quantita")->intValue, 5);
}

// Broken maps are written into a scratch maps folder, next to a good tileset.
class BrokenMaps : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        root_ = std::filesystem::temp_directory_path() / ("zv_tmx_" + std::to_string(rd()));
        std::filesystem::create_directories(root_ / "sub");
        write(
            "good.tsx",
            R"(<tileset name="t" tilewidth="8" tileheight="8" tilecount="2" columns="2"><image source="t.png"/></tileset>)");
        // This one lands beside root_, not in it. It has to exist so that its refusal shows the
        // check on the location and not a failed read.
        write("../zv_outside.tsx", R"(<tileset name="o" tilecount="2"/>)");
        Log::setEcho(false);
    }
    void TearDown() override {
        Log::setEcho(true);
        // The error_code overloads report failures without throwing. The outside file needs its
        // own removal because deleting root_ does not reach it.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
        std::filesystem::remove(root_.parent_path() / "zv_outside.tsx", ec);
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(root_ / name, std::ios::binary) << text;
    }
    std::filesystem::path root_;
};

// Gives a map of 2 x 1 cells whose tileset has 2 tiles starting at id 1, so 1 and 2 are valid and
// 3 is the first id without an owner. The body goes after the tileset, the extra attributes into
// the map element.
std::string mapWith(const std::string& body, const std::string& attributes = "") {
    return R"(<?xml version="1.0"?><map orientation="orthogonal" width="2" height="1" tilewidth="8" tileheight="8" )" +
           attributes + R"(><tileset firstgid="1" source="good.tsx"/>)" + body + "</map>";
}

std::string objectWith(const std::string& property) {
    return R"(<objectgroup name="Nemici"><object id="1" x="0" y="0"><properties>)" + property +
           "</properties></object></objectgroup>";
}

TEST_F(BrokenMaps, EachFaultIsLoggedWithTheFileAndGivesNoMap) {
    struct Case {
        const char* name;
        std::string text;  // empty: the file is not written
        const char* expected;
    };
    // In a 2 x 1 layer, "1,9" has the right count but an unowned id, while "1" is one cell short.
    // A float with a decimal comma and a colour of five digits are refused too. The isometric case
    // swaps the 10 letters of orthogonal in an otherwise valid map.
    const Case cases[] = {
        {"assente.tmx", "", "cannot be read"},
        {"troncato.tmx", "<map width=\"2\"><layer>", "malformed XML"},
        {"radice.tmx", "<tileset/>", "not <map>"},
        {"iso.tmx", mapWith("", "").replace(mapWith("", "").find("orthogonal"), 10, "isometric"), "isometric"},
        {"infinita.tmx", mapWith("", "infinite=\"1\""), "infinite"},
        {"larghezza.tmx", R"(<map width="due" height="1" tilewidth="8" tileheight="8"/>)", "not an integer"},
        {"senzaAltezza.tmx", R"(<map width="2" tilewidth="8" tileheight="8"/>)", "\"height\""},
        {"tsxAssente.tmx",
         R"(<map width="2" height="1" tilewidth="8" tileheight="8"><tileset firstgid="1" source="nessuno.tsx"/></map>)",
         "nessuno.tsx"},
        {"tsxFuori.tmx",
         R"(<map width="2" height="1" tilewidth="8" tileheight="8"><tileset firstgid="1" source="../zv_outside.tsx"/></map>)",
         "outside the maps folder"},
        {"gidStrato.tmx", mapWith(R"(<layer name="L" width="2" height="1"><data encoding="csv">1,9</data></layer>)"),
         "tile id 9 belongs to no tileset"},
        {"gidOggetto.tmx", mapWith(R"(<objectgroup name="Nemici"><object id="4" gid="3"/></objectgroup>)"),
         "object 4: tile id 3"},
        {"celle.tmx", mapWith(R"(<layer name="L" width="2" height="1"><data encoding="csv">1</data></layer>)"),
         "holds 1 tiles instead of 2"},
        {"csv.tmx", mapWith(R"(<layer name="L" width="2" height="1"><data encoding="csv">1,x</data></layer>)"),
         "\"x\", not a tile id"},
        {"zlib.tmx",
         mapWith(
             R"(<layer name="L" width="2" height="1"><data encoding="base64" compression="zlib">eJw=</data></layer>)"),
         "compressed tile data (zlib)"},
        {"base64.tmx", mapWith(R"(<layer name="L" width="2" height="1"><data encoding="base64">AQ*A</data></layer>)"),
         "Base64 tile data is damaged"},
        {"int.tmx", mapWith(objectWith(R"(<property name="danno" type="int" value="tre"/>)")),
         "property \"danno\" = \"tre\" is not an int"},
        {"float.tmx", mapWith(objectWith(R"(<property name="vita" type="float" value="1,5"/>)")), "is not a float"},
        {"bool.tmx", mapWith(objectWith(R"(<property name="b" type="bool" value="si"/>)")), "is not a bool"},
        {"colore.tmx", mapWith(objectWith(R"(<property name="c" type="color" value="#12345"/>)")), "is not a colour"},
        {"oggetto.tmx", mapWith(objectWith(R"(<property name="o" type="object" value="-2"/>)")), "not an object id"},
        {"tipo.tmx", mapWith(objectWith(R"(<property name="q" type="vector" value="1"/>)")), "unknown type \"vector\""},
        {"tsxRotto.tmx",
         R"(<map width="2" height="1" tilewidth="8" tileheight="8"><tileset firstgid="1" source="sub/rotto.tsx"/></map>)",
         "rotto.tsx: malformed XML"},
    };
    // Written ahead of the loop, which writes just the map that refers to it.
    write("sub/rotto.tsx", "<tileset><tile id=\"0\">");
    for (const Case& c : cases) {
        if (!c.text.empty()) write(c.name, c.text);
        Log::Capture capture;
        EXPECT_FALSE(TmxLoader(root_).load(c.name).has_value()) << c.name;
        // One fault must give exactly one line, not a second one on the way out. The assertion
        // also guards lines()[0]; when it fails, the remaining cases are not run.
        ASSERT_EQ(capture.lines().size(), 1u) << c.name;
        const LogLine& line = capture.lines()[0];
        EXPECT_EQ(line.level, LogLevel::Error) << c.name;
        EXPECT_NE(line.text.find(c.name), std::string::npos) << line.text;
        EXPECT_NE(line.text.find(c.expected), std::string::npos) << c.name << ": " << line.text;
    }
}

TEST_F(BrokenMaps, MapPathLeavingTheRootIsRefused) {
    Log::Capture capture;
    // good.tsx does exist one level up, so the refusal comes from the root being sub and not from
    // a missing file.
    EXPECT_FALSE(TmxLoader(root_ / "sub").load("../good.tsx").has_value());
    EXPECT_TRUE(capture.contains(LogLevel::Error, "outside the maps folder"));
}

TEST_F(BrokenMaps, SmallestValidMapsLoad) {
    struct Case {
        const char* name;
        std::string text;
    };
    // The first layer has no encoding, so its cells are tile elements, and one without a gid is
    // empty. The second map has no orientation, tilesets or layers. The third holds an empty
    // colour and one without alpha.
    const Case cases[] = {
        {"xml.tmx", mapWith(R"(<layer name="L" width="2" height="1"><data><tile gid="2"/><tile/></data></layer>)")},
        {"vuota.tmx", R"(<map width="1" height="1" tilewidth="8" tileheight="8"/>)"},
        {"coloreVuoto.tmx",
         mapWith(objectWith(
             R"(<property name="c" type="color" value=""/><property name="d" type="color" value="#102030"/>)"))},
    };
    for (const Case& c : cases) {
        write(c.name, c.text);
        Log::Capture capture;
        const auto map = TmxLoader(root_).load(c.name);
        EXPECT_TRUE(map.has_value()) << c.name << (capture.lines().empty() ? "" : capture.lines()[0].text);
    }
    // Reads a file that the loop above has written, so it has to stay below it.
    const auto xml = TmxLoader(root_).load("xml.tmx");
    ASSERT_TRUE(xml);
    EXPECT_EQ(xml->tileLayers[0].gids, (std::vector<std::uint32_t>{2, 0}));
    const auto colours = TmxLoader(root_).load(root_ / "coloreVuoto.tmx");  // absolute inside the root
    ASSERT_TRUE(colours);
    const TmxProperties& p = colours->objectGroups[0].objects[0].properties;
    EXPECT_EQ(p.find("c")->color, TmxColor{});
    // Six digits carry no alpha, which is then taken as ff, fully opaque.
    EXPECT_EQ(p.find("d")->color, (TmxColor{0x10, 0x20, 0x30, 0xff}));
}

}  // namespace
}  // namespace zv
