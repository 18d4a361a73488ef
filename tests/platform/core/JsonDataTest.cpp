// The typed JSON reader and the JSON data files behind templates and scenes: good and broken
// input, nesting that would overflow the tree builders, folders in a file's place, and seeded
// mutations of a valid template and scene.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "Probe.hpp"
#include "platform/core/FileSystem.hpp"
#include "platform/data/JsonReader.hpp"
#include "platform/data/Resources.hpp"
#include "platform/data/SceneManager.hpp"
#include "support/Mutator.hpp"

namespace zv::test {
namespace {

// Without the durable write's syncs, so hundreds of cases stay fast.
bool scrivi(const std::filesystem::path& file, const std::string& text) {
    // Binary mode writes the text byte for byte, and trunc drops what an earlier round left under
    // the same name.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // A failed open also sets the stream's fail state, so a missing folder or a folder in the
    // file's place returns false.
    return static_cast<bool>(out);
}

TEST(JsonReaderTest, PresentAbsentAndWrongTypes) {
    Log::Capture log;
    const Json node = Json::parse(R"({"s": "testo", "b": true, "i": 7, "f": 2.5, "grande": 99999999999,
                                      "lista": [1], "oggetto": {}, "nulla": null})");
    // The context supplies the prefix of each message, here "prova.json: Radice/Figlio: ", and
    // counts the errors.
    LoadContext ctx;
    ctx.file = "prova.json";
    ctx.objectPath = "Radice/Figlio";
    JsonReader r(node, ctx);
    // The starting values differ from those in the JSON, so a read that returned true without
    // storing anything would be noticed.
    std::string s = "prima";
    bool b = false;
    int i = 0;
    float f = 0;
    EXPECT_TRUE(r.read("s", s));
    EXPECT_TRUE(r.read("b", b));
    EXPECT_TRUE(r.read("i", i, 0, 10));
    EXPECT_TRUE(r.read("f", f));
    EXPECT_EQ(s, "testo");
    EXPECT_TRUE(b);
    EXPECT_EQ(i, 7);
    // An exact comparison works because 2.5 has an exact binary form.
    EXPECT_EQ(f, 2.5f);
    EXPECT_NE(r.list("lista"), nullptr);
    EXPECT_NE(r.object("oggetto"), nullptr);
    EXPECT_EQ(ctx.errors, 0);

    // Absent: nothing changes, nothing is logged unless the key is required.
    EXPECT_FALSE(r.read("manca", s));
    EXPECT_EQ(r.list("manca"), nullptr);
    EXPECT_EQ(ctx.errors, 0);
    EXPECT_FALSE(r.require("manca", s));
    EXPECT_TRUE(log.contains(LogLevel::Error, "prova.json: Radice/Figlio: manca: is required"));

    // Wrong type or range: logged with file, object path and key; the value stays.
    struct Caso {
        // The lambdas capture by reference, so each read runs inside the loop below, on the same
        // variables that are checked after it.
        std::function<bool()> leggi;
        const char* riga;
    };
    // The refusals cover more than plain type mismatches: 2.5 is not cut to 2 for an integer,
    // 99999999999 does not fit a 32-bit int, 7 passed with 0..10 but fails with 0..5, and a null
    // value counts as a wrong type, not as an absent key.
    const Caso casi[] = {
        {[&] { return r.read("i", s); }, "prova.json: Radice/Figlio: i: expected a string"},
        {[&] { return r.read("s", b); }, "prova.json: Radice/Figlio: s: expected a boolean"},
        {[&] { return r.read("f", i); }, "prova.json: Radice/Figlio: f: expected an integer"},
        {[&] { return r.read("i", i, 0, 5); }, "prova.json: Radice/Figlio: i: expected an integer 0..5"},
        {[&] { return r.read("grande", i); }, "prova.json: Radice/Figlio: grande: expected an integer"},
        {[&] { return r.read("nulla", f); }, "prova.json: Radice/Figlio: nulla: expected a number"},
        {[&] { return r.list("oggetto") != nullptr; }, "prova.json: Radice/Figlio: oggetto: expected a list"},
        {[&] { return r.object("lista") != nullptr; }, "prova.json: Radice/Figlio: lista: expected an object"},
    };
    for (const Caso& c : casi) {
        EXPECT_FALSE(c.leggi()) << c.riga;
        EXPECT_TRUE(log.contains(LogLevel::Error, c.riga)) << c.riga;
    }
    // Still the values from the successful reads at the top: the refused ones wrote nothing.
    EXPECT_EQ(s, "testo");
    EXPECT_EQ(i, 7);
}

TEST(JsonReaderTest, FilesThatCannotBeReadOrNestTooDeepNameThemselves) {
    TempFolder tmp;
    std::string error;
    // The brackets balance, so the text is well-formed JSON and only its depth can be the reason
    // for refusing it.
    const auto profondo = std::string(40000, '[') + std::string(40000, ']');
    const auto file = tmp.path() / "profondo.json";
    ASSERT_TRUE(scrivi(file, profondo));
    EXPECT_FALSE(readJsonFile(file, &error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find("nested deeper"), std::string::npos) << error;
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(parseJson("[\"" + std::string(1000, '[') + "\"]", &error));

    // Creating the inner folder also creates cartella.json as a folder, which gives a path that
    // exists but holds no readable text.
    std::filesystem::create_directories(tmp.path() / "cartella.json" / "dentro");
    EXPECT_FALSE(readJsonFile(tmp.path() / "cartella.json", &error));
    EXPECT_NE(error.find("cartella.json: it is a folder"), std::string::npos) << error;
    ASSERT_TRUE(scrivi(file, "{oops"));
    EXPECT_FALSE(readJsonFile(file, &error));
    EXPECT_NE(error.find(file.string() + ": not valid JSON"), std::string::npos) << error;
}

class JsonDataTest : public EngineTest {
protected:
    // The argument is evaluated before the base constructor runs, so the folders and the build
    // list exist when the engine starts on them.
    JsonDataTest() : EngineTest(prepara().path()) {}
    // The folder is static and shared by the tests of this fixture, while the lines after it run
    // on each call, also through templateFile() and sceneFile(). Existing folders are left as they
    // are and build.json is written again.
    static TempFolder& prepara() {
        static TempFolder t;
        std::filesystem::create_directories(t.path() / "Resources");
        std::filesystem::create_directories(t.path() / "Scenes");
        scrivi(t.path() / "Scenes" / "build.json", R"({"scenes": ["Prova"]})");
        return t;
    }
    std::filesystem::path templateFile() const { return prepara().path() / "Resources" / "Modello.json"; }
    std::filesystem::path sceneFile() const { return prepara().path() / "Scenes" / "Prova.json"; }
};

const char* const kModello = R"({"name": "Radice", "tag": "Player", "layer": 3, "active": true,
  "position": [1, 2, 0], "rotation": [0, 0, 90], "scale": [2, 2, 2],
  "children": [{"name": "Figlio", "children": [{"name": "Nipote", "active": false}]}]})";

TEST_F(JsonDataTest, DeepTreesAndFoldersAreRefusedNamingTheFile) {
    std::string profondo;
    // Each round opens an object and a list, so the finished text is 80000 levels deep around the
    // innermost "{}", and still well-formed.
    for (int i = 0; i < 40000; ++i) profondo += R"({"name": "n", "children": [)";
    profondo += "{}";
    for (int i = 0; i < 40000; ++i) profondo += "]}";
    ASSERT_TRUE(scrivi(templateFile(), profondo));
    h.log().clear();
    EXPECT_EQ(Resources::load<GameObject>("Modello"), nullptr);
    EXPECT_TRUE(h.log().contains(LogLevel::Error, templateFile().string() + ": nested deeper"));

    ASSERT_TRUE(scrivi(sceneFile(), R"({"objects": [)" + profondo + "]}"));
    EXPECT_FALSE(SceneManager::loadSceneNow("Prova"));
    EXPECT_TRUE(h.log().contains(LogLevel::Error, sceneFile().string() + ": nested deeper"));

    // The file has to go first, because a folder cannot be created over a file of the same name.
    std::filesystem::remove(sceneFile());
    std::filesystem::create_directories(sceneFile() / "dentro");
    EXPECT_FALSE(SceneManager::loadSceneNow("Prova"));
    EXPECT_TRUE(h.log().contains(LogLevel::Error, sceneFile().string() + ": it is a folder"));
    // The folder is not empty, so a plain remove would fail. The other test of this fixture writes
    // a file at this path.
    std::filesystem::remove_all(sceneFile());
    EXPECT_FALSE(SceneManager::loadSceneNow("build"));
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "is the build list, not a scene"));
}

TEST_F(JsonDataTest, MutatedTemplatesAndScenesLoadOrAreRefusedNamingTheFile) {
    Log::setEcho(false);
    Mutator muta(314159);
    // The scene holds the template's tree as its single object, so both loaders meet the same
    // fields.
    const std::string scena = std::string(R"({"objects": [)") + kModello + "]}";
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(scrivi(templateFile(), muta(std::string(kModello))));
        // Without this, a template cached in an earlier round could be returned and the new text
        // would not be read.
        Resources::clearCache();
        h.log().clear();
        // A mutated text may still be valid, so either outcome passes; what fails the test is a
        // refusal that does not name the file.
        if (!Resources::load<GameObject>("Modello")) {
            EXPECT_TRUE(h.log().contains(LogLevel::Error, templateFile().string()));
        }
        ASSERT_TRUE(scrivi(sceneFile(), muta(scena)));
        // Cleared again so that an error about the template cannot be taken for one about the
        // scene.
        h.log().clear();
        if (!SceneManager::loadSceneNow("Prova")) {
            EXPECT_TRUE(h.log().contains(LogLevel::Error, sceneFile().string()));
        }
    }
    Log::setEcho(true);
}

}  // namespace
}  // namespace zv::test
