// The loading scene: the test "Caricamento" of fixtures/fader (bar, percentage, caption and both
// pictures, no sprites or fonts) loading the tiny level scenes there, and the game's own scene.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/ProcessState.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/localization/LocalizationTypes.hpp"
#include "platform/render/RenderTypes.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/UiTypes.hpp"
#include "state/StateTypes.hpp"
#include "state/level/CaricamentoLivello.hpp"
#include "state/scenes/GestisciLoader.hpp"
#include "support/Harness.hpp"

namespace zv::test {
namespace {

// Both the fixture and the game scene test hand this to their Harness as the callback that
// registers component types, so the two read scene data with the same set of types.
void registra() {
    registerRenderTypes();
    registerUiTypes();
    registerLocalizationTypes();
    registerStateTypes();
}

// Each test gets a fresh Harness on the small scenes. The name of the level to load and the
// localization instance are static and not part of the Harness, so SetUp deals with shared state
// first and builds the Harness last.
class GestisciLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetProcessState();
        Log::setEcho(false);
        // The sheet holds one key with its English text. It has no entry for the level word, so
        // captions here are expected to read "Livello  3", while the game's own sheets give "Level
        // 11".
        Localization::instance().loadSheet("Menu", "Keys,English\nMenu.PartitaInfinita,Endless mode\n");
        h.emplace(fixtures() / "fader", registra);
    }
    void TearDown() override { h.reset(); }

    // Opens the loading scene for `livello` and runs its start-up frame.
    GestisciLoader& apri(const std::string& livello, const std::string& scenaCaricamento = "Caricamento") {
        // The level name reaches the loader through this static. It is set before the scene loads
        // because the start-up frame already chooses the picture from it.
        CaricamentoLivello::scenaDaCaricare = livello;
        EXPECT_TRUE(h->loadScene(scenaCaricamento));
        h->frames(1);
        auto* l = h->scene().findObjectOfType<GestisciLoader>();
        EXPECT_NE(l, nullptr);
        return *l;
    }
    // Walks the whole scene instead of calling find, which gives null for inactive objects, so the
    // hidden picture can be reached too. The first match in visiting order wins. testo and barra
    // dereference the result directly, so their names must exist in the loaded scene.
    GameObject* oggetto(const char* nome) {
        GameObject* found = nullptr;
        h->scene().visit([&](GameObject& g) {
            if (!found && g.name() == nome) found = &g;
        });
        return found;
    }
    Text& testo(const char* nome) { return *oggetto(nome)->getComponent<Text>(); }
    Slider& barra() { return *oggetto("Barra")->getComponent<Slider>(); }
    std::string scena() const { return SceneManager::activeSceneName(); }

    std::optional<Harness> h;
};

TEST_F(GestisciLoaderTest, StartUpHidesTheCaptionPicksTheShipAndRunsAtThirty) {
    apri("03-Liv");
    EXPECT_EQ(Time::targetFrameRate(), 30);
    // The caption is hidden by disabling its Text component, whereas the unused picture is hidden
    // by deactivating its object, hence the two kinds of check.
    EXPECT_FALSE(testo("Didascalia").enabled());
    EXPECT_TRUE(oggetto("Astronave")->activeSelf());
    EXPECT_FALSE(oggetto("Infinito")->activeSelf());
    EXPECT_EQ(scena(), "Caricamento");
}

TEST_F(GestisciLoaderTest, LoadsTheLevelAsynchronouslyWithTheBarFollowingProgress) {
    GestisciLoader& l = apri("03-Liv");
    // The loader is destroyed with its scene once the level activates. The loop tests this
    // reference before each use of `l`, including right after the frame that may have removed it.
    Ref<GestisciLoader> ref(&l);
    std::vector<std::string> percentuali;
    std::vector<float> valori;
    for (int i = 0; i < 30 && ref; ++i) {
        h->frames(1);
        if (!ref || !l.operazioneCaricamento) continue;
        // A reading is stored when the label changes, so frames with the same text collapse into
        // one entry, and both vectors stay the same length.
        if (percentuali.empty() || percentuali.back() != testo("Percentuale").text) {
            percentuali.push_back(testo("Percentuale").text);
            valori.push_back(barra().value());
            if (percentuali.size() == 1) {
                EXPECT_TRUE(testo("Didascalia").enabled());
                EXPECT_EQ(testo("Didascalia").text, "Livello  3");
                // The load has to start on the first frame after a 0.1 s wait: at 30 frames per
                // second that is at most 0.1 + 0.0333 s, plus a small tolerance.
                EXPECT_LE(Time::timeSinceLevelLoad(), 0.1f + 1.0f / 30 + 1e-4f);
            }
        }
    }
    EXPECT_EQ(scena(), "03-Liv");
    EXPECT_NE(h->scene().find("Segnaposto 03-Liv"), nullptr);
    // The engine's progress goes 0, 0.3, 0.6, and 0.9 activates at the end of the frame whose step
    // showed 67%, so that step is only seen when the activation is held (next test).
    EXPECT_EQ(percentuali, (std::vector<std::string>{"0%", "33%"}));
    ASSERT_EQ(valori.size(), 2u);
    EXPECT_FLOAT_EQ(valori[0], 0);
    // The bar shows progress relative to 0.9, the value at which a load is ready: 0.3 / 0.9 =
    // 0.333, which the label rounds to "33%".
    EXPECT_NEAR(valori[1], 1.0f / 3, 1e-5);
}

TEST_F(GestisciLoaderTest, HeldAtNinetyPercentReadsFullThenNinetyNine) {
    GestisciLoader& l = apri("03-Liv");
    h->seconds(0.1f);
    while (!l.operazioneCaricamento) h->frames(1);
    l.operazioneCaricamento->allowSceneActivation = false;  // a load that takes its time to activate
    std::vector<std::string> visti{testo("Percentuale").text};
    for (int i = 0; i < 5; ++i) {
        h->frames(1);
        visti.push_back(testo("Percentuale").text);
    }
    // The first entry is the label from the frame that started the load. 0.6 / 0.9 gives "67%" and
    // 0.9 / 0.9 gives "100%", which lasts one frame. After that the label stays at "99%" while the
    // bar remains full.
    EXPECT_EQ(visti, (std::vector<std::string>{"0%", "33%", "67%", "100%", "99%", "99%"}));
    EXPECT_EQ(barra().value(), 1);
    EXPECT_EQ(scena(), "Caricamento");

    l.operazioneCaricamento->allowSceneActivation = true;
    h->frames(1);
    EXPECT_EQ(scena(), "03-Liv");
}

TEST_F(GestisciLoaderTest, EndlessLevelShowsItsPictureAndCaption) {
    apri("inf-Liv");
    EXPECT_FALSE(oggetto("Astronave")->activeSelf());
    EXPECT_TRUE(oggetto("Infinito")->activeSelf());
    h->seconds(0.1f);
    h->frames(1);
    EXPECT_EQ(testo("Didascalia").text, "Endless mode !");
    h->frames(10);
    EXPECT_EQ(scena(), "inf-Liv");
}

// The caption is set even though the load is refused, and the label and bar stay at zero because
// there is no progress to follow.
TEST_F(GestisciLoaderTest, SceneNotInTheBuildIsLoggedAndTheLoadingSceneStays) {
    apri("07-Liv");
    h->frames(30);
    EXPECT_TRUE(h->log().contains(LogLevel::Error, "Scene '07-Liv' couldn't be loaded"));
    EXPECT_TRUE(h->log().contains(LogLevel::Error, "staying in the loading scene"));
    EXPECT_EQ(scena(), "Caricamento");
    EXPECT_EQ(testo("Didascalia").text, "Livello  7");
    EXPECT_EQ(testo("Percentuale").text, "0%");
    EXPECT_EQ(barra().value(), 0);
}

TEST_F(GestisciLoaderTest, LoadingSceneWithoutItsPartsLogsThemAndStillLoads) {
    apri("03-Liv", "Spoglio");
    // These errors come from the start-up frame that apri runs, so they can be checked before the
    // load has begun.
    EXPECT_TRUE(h->log().contains(LogLevel::Error, "no object \"Astronave\""));
    EXPECT_TRUE(h->log().contains(LogLevel::Error, "no object \"Infinito\""));
    h->frames(15);
    EXPECT_EQ(scena(), "03-Liv");
}

struct Numero {
    const char* nome;
    const char* atteso;
};
class NumeroLivelloTest : public ::testing::TestWithParam<Numero> {};
TEST_P(NumeroLivelloTest, LevelNumberFromTheSceneName) {
    EXPECT_EQ(GestisciLoader::numeroLivello(GetParam().nome), GetParam().atteso);
}
// A leading zero is dropped but a trailing one is kept: "07" gives "7", "20" stays "20". With
// nothing before the dash, or an empty name, the result is empty.
INSTANTIATE_TEST_SUITE_P(Nomi, NumeroLivelloTest,
                         ::testing::Values(Numero{"07-Liv", "7"}, Numero{"03-Liv", "3"}, Numero{"10-Liv", "10"},
                                           Numero{"20-Liv", "20"}, Numero{"12-Liv", "12"}, Numero{"-Liv", ""},
                                           Numero{"", ""}));

struct Percento {
    float frazione;
    const char* atteso;
};
class PercentualeTest : public ::testing::TestWithParam<Percento> {};
TEST_P(PercentualeTest, WholePercentHalvesToEven) {
    EXPECT_EQ(GestisciLoader::percentuale(GetParam().frazione), GetParam().atteso);
}
// 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 goes down to 12 and 37.5 up to
// 38. 0.45f lies just under 0.45, so cutting off the decimals could give 44.
INSTANTIATE_TEST_SUITE_P(Frazioni, PercentualeTest,
                         ::testing::Values(Percento{0, "0%"}, Percento{0.45f, "45%"}, Percento{0.125f, "12%"},
                                           Percento{0.375f, "38%"}, Percento{2.0f / 3, "67%"}, Percento{1, "100%"}));

// The game's own scene, on the repository's assets: wiring, localized caption, a level not in the build.
TEST(GestisciLoaderScenaGioco, CaptionFromTheSheetsAndAnUnbuiltLevelStays) {
    Log::setEcho(false);
    Localization::resetInstance();
    {
        Harness h(repoAssets(), registra);
        CaricamentoLivello::scenaDaCaricare = "11-Liv";
        ASSERT_TRUE(h.loadScene("Caricamento"));
        // Checked before any frame runs, because the later frames are expected to log an error for
        // the level that is not in the build.
        for (const LogLine& line : h.log().lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
        h.frames(1);
        EXPECT_EQ(Time::targetFrameRate(), 30);
        ASSERT_NE(h.scene().find("Astronave"), nullptr);
        EXPECT_EQ(h.scene().find("Infinito"), nullptr);  // inactive
        h.frames(10);
        Text* didascalia = h.scene().find("Canvas/Didascalia")->getComponent<Text>();
        EXPECT_TRUE(didascalia->enabled());
        EXPECT_EQ(didascalia->text, "Level  11");
        EXPECT_TRUE(h.log().contains(LogLevel::Error, "Scene '11-Liv' couldn't be loaded"));
        EXPECT_EQ(SceneManager::activeSceneName(), "Caricamento");
    }
    CaricamentoLivello::reimposta();
    Localization::resetInstance();
    Log::setEcho(true);
}

}  // namespace
}  // namespace zv::test
