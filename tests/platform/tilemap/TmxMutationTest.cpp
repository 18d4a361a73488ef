// Damaged, hostile and oversized Tiled maps: never a crash, a hang or a huge allocation; every
// refused map is logged with its file's name.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"
#include "platform/data/Resources.hpp"
#include "platform/tilemap/MapTemplate.hpp"
#include "platform/tilemap/TilemapTypes.hpp"
#include "platform/tilemap/TmxLoader.hpp"
#include "support/Harness.hpp"
#include "support/Mutator.hpp"

namespace zv {
namespace {

namespace stdfs = std::filesystem;

// Each test works on its own temporary copy of the fixture maps, so m.tmx can be overwritten
// without touching the fixtures.
class TmxMutationTest : public ::testing::Test {
protected:
    TmxMutationTest() : h(test::repoAssets(), [] { registerTilemapTypes(); }) {
        stdfs::copy(stdfs::path(ZV_TEST_FIXTURES) / "maps", tmp.path(), stdfs::copy_options::recursive);
    }

    // Loads and builds `text` as a map; on refusal the log must name the file.
    bool loads(const std::string& text) {
        // The stream is a temporary, closed and flushed at the end of this statement, so the
        // loader below reads the whole text. Binary mode keeps the bytes as given.
        std::ofstream(file(), std::ios::binary | std::ios::trunc) << text;
        // Without this, an error left by an earlier map could satisfy the check on refusal below.
        h.log().clear();
        auto map = TmxLoader(tmp.path()).load("m.tmx");
        if (!map) {
            EXPECT_TRUE(h.log().contains(LogLevel::Error, file().string())) << text.substr(0, 200);
            return false;
        }
        // A map that parses can still break when it is turned into objects, so building is part of
        // the check. A null root is let through and still counts as loaded.
        GameObject* root = buildMapTemplate(*map, Resources::templateStore(), "Prova");
        if (root) Resources::templateStore().destroyImmediate(root);
        return true;
    }
    stdfs::path file() const { return tmp.path() / "m.tmx"; }

    // Declared before the harness, so the folder is made first and removed last.
    test::TempFolder tmp;
    test::Harness h;
};

TEST_F(TmxMutationTest, MutatedMapsLoadOrAreRefusedNamingTheFile) {
    const std::string valido = *fs::readText(tmp.path() / "Mappa_1.tmx");
    // The unchanged map has to load, or refusals of its mutants would show nothing.
    ASSERT_TRUE(loads(valido));
    Log::setEcho(false);
    test::Mutator muta(1701);
    // The result is ignored because both outcomes are fine; the checks that count are inside
    // loads, which runs on each mutant.
    for (int i = 0; i < 300; ++i) loads(muta(valido));
    Log::setEcho(true);
}

std::string mappa(const std::string& attributi, const std::string& dentro) {
    return "<?xml version=\"1.0\"?><map orientation=\"orthogonal\" " + attributi + ">" + dentro + "</map>";
}

TEST_F(TmxMutationTest, HostileSizesAndNestingAreRefused) {
    const std::string piccola = "width=\"2\" height=\"2\" tilewidth=\"8\" tileheight=\"8\"";
    // Four tile ids fill the 2 by 2 cells, so in the tileset cases the layer is in order and the
    // tileset is what must be refused.
    const std::string strato =
        "<layer name=\"s\" width=\"2\" height=\"2\"><data encoding=\"csv\">1,1,1,1</data></layer>";
    // As many groups are closed as opened, which keeps the XML well formed and leaves depth as the
    // problem.
    std::string gruppi;
    for (int i = 0; i < 20000; ++i) gruppi += "<group>";
    for (int i = 0; i < 20000; ++i) gruppi += "</group>";
    // One level is opened here and 5000 in the loop, 5001 in all, which is why the closing loop
    // runs to i <= 5000.
    std::string classi = "<properties><property name=\"p\" type=\"class\">";
    for (int i = 0; i < 5000; ++i) classi += "<properties><property name=\"p\" type=\"class\">";
    for (int i = 0; i <= 5000; ++i) classi += "</property></properties>";
    struct Caso {
        const char* nome;
        std::string testo;
    };
    // The sizes aim at arithmetic as well as memory: 100000 by 100000 is 10,000,000,000 cells,
    // more than 32 bits hold, and 2147483647 is the largest signed 32-bit int, so adding even 1 to
    // it overflows.
    const Caso casi[] = {
        {"1500 by 1500 tiles", mappa("width=\"1500\" height=\"1500\" tilewidth=\"8\" tileheight=\"8\"", "")},
        {"a huge tile width", mappa("width=\"2\" height=\"2\" tilewidth=\"2147483647\" tileheight=\"8\"", "")},
        {"a huge layer",
         mappa(piccola,
               "<layer name=\"s\" width=\"100000\" height=\"100000\"><data encoding=\"csv\">0</data></layer>")},
        {"a huge tileset margin",
         mappa(piccola,
               "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"8\" tileheight=\"8\" columns=\"1\" "
               "margin=\"2147483647\" spacing=\"2147483647\"><image source=\"tileset/elementi.png\"/></tileset>" +
                   strato)},
        {"a tileset image outside the maps",
         mappa(piccola,
               "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"8\" tileheight=\"8\" columns=\"1\">"
               "<image source=\"../../../../../../../../etc/passwd\"/></tileset>" +
                   strato)},
        {"groups 20000 deep", mappa(piccola, gruppi)},
        {"class properties 5000 deep", mappa(piccola, classi)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_FALSE(loads(c.testo));
        EXPECT_FALSE(h.log().contains("malformed XML"));  // refused for what it holds, not for its syntax
    }
}

TEST_F(TmxMutationTest, AFolderInTheMapsPlaceIsRefused) {
    // Creating a child makes m.tmx itself a folder, and one that is not empty.
    stdfs::create_directories(file() / "dentro");
    h.log().clear();
    EXPECT_FALSE(TmxLoader(tmp.path()).load("m.tmx"));
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "it is a folder"));
}

}  // namespace
}  // namespace zv
