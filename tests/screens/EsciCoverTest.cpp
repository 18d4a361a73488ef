// The cover: its start modes, the version it shows and the way it moves on to the menu.
#include <algorithm>
#include <optional>
#include <string>

#include "platform/services/DeviceInfo.hpp"
#include "screens/AmbienteSchermate.hpp"

namespace zv::test {
namespace {

// Opens the "Cover" scene on a prepared save and follows it to the scene it hands over to: the
// menu "Start" after a delay or a tap, or a level at once when start mode 1 or 2 can be honoured.
// The save is written with scrivi before the scene opens, since its start mode decides the path.
// The tests then step the clock and read scena(), the panel's texts and the static
// CaricamentoLivello::scenaDaCaricare.
class EsciCoverTest : public AmbienteSchermate {};

struct CoverMostrata {
    const char* caso;
    int tipoAvvio;
    std::optional<std::string> ultimoLivello;
};

class CoverMostrataTest : public EsciCoverTest, public ::testing::WithParamInterface<CoverMostrata> {};

// The start modes that show the cover: the version at 30 frames per second, no black overlay, and
// the menu 0.1 s after the cover's own delay.
TEST_P(CoverMostrataTest, ShowsTheVersionAndMovesToTheMenuAfterTheDelay) {
    Persistenti p;
    p.TipoAvvio = GetParam().tipoAvvio;
    p.UltimoLivelloGiocato = GetParam().ultimoLivello;
    scrivi(p);
    apri("Cover");

    EXPECT_EQ(testo("Canvas/Cover/Versione"), "Versione " + DeviceInfo::appVersion());
    EXPECT_EQ(Time::targetFrameRate(), 30);
    // Reached through the Canvas transform because the overlay is expected hidden, and
    // GameObject::find gives null for a hidden object, which is how the cover's closing is checked
    // below.
    EXPECT_FALSE(oggetto("Canvas")->transform().find("Nero")->gameObject().activeSelf());
    EXPECT_EQ(CaricamentoLivello::scenaDaCaricare, "01-Liv");

    // The three checks fall at 1.95 s, 2.05 s and 2.15 s after opening, on either side of the
    // close at 2 s and the menu at 2.1 s.
    h->seconds(1.95f);
    EXPECT_EQ(scena(), "Cover");
    EXPECT_TRUE(GameObject::find("Canvas/Cover") != nullptr);
    h->seconds(0.1f);  // closed at 2 s, the menu not yet
    EXPECT_EQ(scena(), "Cover");
    EXPECT_EQ(GameObject::find("Canvas/Cover"), nullptr) << "the cover panel is still shown";
    h->seconds(0.1f);
    EXPECT_EQ(scena(), "Start");
}

// Mode 0 ignores the stored level. Mode 1 falls back to the cover when that level is empty, absent
// or outside the build, and the unknown mode 5 behaves like 0.
INSTANTIATE_TEST_SUITE_P(Modi, CoverMostrataTest,
                         ::testing::Values(CoverMostrata{"Normale", 0, "03-Liv"},
                                           CoverMostrata{"UltimoLivelloVuoto", 1, ""},
                                           CoverMostrata{"UltimoLivelloMai", 1, std::nullopt},
                                           CoverMostrata{"UltimoLivelloFuoriBuild", 1, "07-Liv"},
                                           CoverMostrata{"TipoSconosciuto", 5, "03-Liv"}),
                         [](const auto& caso) { return std::string(caso.param.caso); });

TEST_F(EsciCoverTest, ATapClosesTheCoverAndTheMenuFollowsATenthOfASecondLater) {
    scrivi(Persistenti{});
    apri("Cover");
    h->seconds(0.5f);
    tocca("Canvas/Cover/PulsanteCover");
    EXPECT_EQ(GameObject::find("Canvas/Cover"), nullptr);
    EXPECT_EQ(scena(), "Cover");
    h->seconds(0.1f);
    EXPECT_EQ(scena(), "Start");
    // This clock restarts when a scene loads, so a small value means the menu has only just come
    // up.
    EXPECT_LT(Time::timeSinceLevelLoad(), 0.05f) << "the menu came well before the cover's own delay";
    for (const LogLine& l : h->log().lines()) EXPECT_EQ(l.level, LogLevel::Info) << l.text;
}

TEST_F(EsciCoverTest, StartModeOneGoesStraightToTheLastLevelPlayed) {
    Persistenti p;
    p.TipoAvvio = 1;
    p.UltimoLivelloGiocato = "03-Liv";
    scrivi(p);
    // Loaded directly with a single frame after it, which pins the hand-over to the level to the
    // very start of the cover.
    ASSERT_TRUE(h->loadScene("Cover"));
    h->frames(1);
    EXPECT_EQ(scena(), "03-Liv");
    EXPECT_EQ(CaricamentoLivello::scenaDaCaricare, "01-Liv") << "the scene-to-load string is not the cover's to change";
    EXPECT_EQ(Time::targetFrameRate(), 60) << "the cover set its own frame rate";
}

TEST_F(EsciCoverTest, StartModeTwoStartsTheEndlessLevelInTheEndlessMode) {
    Persistenti p;
    p.TipoAvvio = 2;
    p.UltimoLivelloGiocato = "03-Liv";
    scrivi(p);
    ASSERT_TRUE(h->loadScene("Cover"));
    h->frames(1);
    EXPECT_EQ(scena(), "inf-Liv");
    EXPECT_EQ(CaricamentoLivello::scenaDaCaricare, "inf-Liv");
    EXPECT_EQ(Time::targetFrameRate(), 60);
}

TEST_F(EsciCoverTest, AStartLevelMissingFromTheBuildIsLoggedAndTheCoverShown) {
    h->engine().scenes().build.erase(
        std::find(h->engine().scenes().build.begin(), h->engine().scenes().build.end(), "inf-Liv"));
    Persistenti p;
    p.TipoAvvio = 2;
    scrivi(p);
    apri("Cover");
    EXPECT_TRUE(h->log().contains("\"inf-Liv\" is not in the build"));
    EXPECT_EQ(CaricamentoLivello::scenaDaCaricare, "01-Liv");
    EXPECT_EQ(testo("Canvas/Cover/Versione"), "Versione " + DeviceInfo::appVersion());
    h->seconds(2.2f);
    EXPECT_EQ(scena(), "Start");
}

TEST_F(EsciCoverTest, AMenuMissingFromTheBuildLeavesTheCoverScene) {
    auto& build = h->engine().scenes().build;
    build.erase(std::find(build.begin(), build.end(), "Start"));
    scrivi(Persistenti{});
    apri("Cover");
    // 2.5 s is past the 2.1 s at which the menu is asked for; the failed load leaves the current
    // scene in place.
    h->seconds(2.5f);
    EXPECT_EQ(scena(), "Cover");
    EXPECT_TRUE(h->log().contains("Scene 'Start' couldn't be loaded"));
}

}  // namespace
}  // namespace zv::test
