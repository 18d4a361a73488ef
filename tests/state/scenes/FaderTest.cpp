// Faded scene changes through AvviaDissolvenza::Dissolvi on the test scenes of fixtures/fader, with
// the UI system running the interface pass once per frame at 60 frames per second.
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/Gui.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/UiTypes.hpp"
#include "state/StateTypes.hpp"
#include "state/scenes/AvviaDissolvenza.hpp"
#include "state/scenes/Fader.hpp"
#include "support/Harness.hpp"

namespace zv::test {
namespace {

class FaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        HarnessOptions o;
        o.assets = fixtures() / "fader";
        o.registerTypes = [] {
            registerUiTypes();
            registerStateTypes();
        };
        o.install = [](Engine& e) { installUi(e); };
        o.quiet = true;
        h.emplace(o);
        ASSERT_TRUE(h->loadScene("Uno"));
        ascoltatoriIniziali = SceneManager::sceneLoaded().size();
    }
    void TearDown() override { h.reset(); }

    std::vector<Fader*> faders() { return h->scene().findObjectsOfType<Fader>(); }
    Fader* fader() {
        auto all = faders();
        return all.empty() ? nullptr : all.front();
    }
    // What the last interface pass drew.
    static std::vector<Gui::Command> disegnato() { return Gui::endPass(); }
    std::string scena() const { return SceneManager::activeSceneName(); }

    std::optional<Harness> h;
    std::size_t ascoltatoriIniziali = 0;
};

// Runs to full cover (load asked on that run), and fade-out runs until the object is handed for removal.
struct Velocita {
    float entrata, uscita;
    int passiCopertura, passiUscita;
};

class FaderVelocitaTest : public FaderTest, public ::testing::WithParamInterface<Velocita> {};

TEST_P(FaderVelocitaTest, CoversLoadsAtFullCoverUncoversAndRemovesItself) {
    const Velocita v = GetParam();
    AvviaDissolvenza::Dissolvi("Due", Color::black(), v.entrata, v.uscita);
    Fader* f = fader();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->gameObject().name(), "Fader");
    EXPECT_TRUE(f->attivo);
    EXPECT_EQ(f->alpha, 0);
    EXPECT_EQ(SceneManager::sceneLoaded().size(), ascoltatoriIniziali + 1);
    Ref<Fader> ref(f);

    h->frames(v.passiCopertura - 1);
    if (v.passiCopertura > 1) {
        EXPECT_LT(f->alpha, 1);
    }
    h->frames(1);
    EXPECT_EQ(f->alpha, 1);
    EXPECT_FALSE(f->inUscita);
    EXPECT_EQ(scena(), "Uno");  // the load happens at the end of the next frame

    h->frames(1);
    ASSERT_TRUE(ref);
    EXPECT_EQ(scena(), "Due");
    EXPECT_EQ(h->scene().find("Segnaposto Uno"), nullptr);
    EXPECT_NE(h->scene().find("Segnaposto Due"), nullptr);
    EXPECT_TRUE(f->inUscita);

    // The notification came before this frame's pass, so that pass was the first fade-out run.
    if (v.passiUscita > 1) {
        h->frames(v.passiUscita - 2);
        ASSERT_TRUE(ref);
        EXPECT_GT(f->alpha, 0);
        h->frames(1);
    }
    EXPECT_EQ(f->alpha, 0);
    h->frames(1);  // removal is deferred to the next frame
    EXPECT_FALSE(ref);
    EXPECT_EQ(h->scene().find("Fader"), nullptr);
    EXPECT_EQ(SceneManager::sceneLoaded().size(), ascoltatoriIniziali);
    EXPECT_EQ(scena(), "Due");
}

INSTANTIATE_TEST_SUITE_P(Callers, FaderVelocitaTest,
                         ::testing::Values(Velocita{4, 0.5f, 35, 287},    // back to the menu
                                           Velocita{5, 0.5f, 28, 287},    // the simple menu's play
                                           Velocita{60, 60, 1, 1},        // a whole step per run
                                           Velocita{1000, 1000, 1, 1}));  // rate x delta clamped to 1

TEST_F(FaderTest, DrawsTheColourOverTheWholeScreenAtTheStrengthBeforeEachRun) {
    const Color colore{0.2f, 0.4f, 0.6f, 0.5f};
    AvviaDissolvenza::Dissolvi("Due", colore, 4, 0.5f);
    Fader* f = fader();

    h->frames(1);
    auto passo = disegnato();
    ASSERT_EQ(passo.size(), 1u);
    EXPECT_FALSE(passo[0].isLabel);
    EXPECT_EQ(passo[0].rect.x, 0);
    EXPECT_EQ(passo[0].rect.y, 0);
    EXPECT_EQ(passo[0].rect.width, Screen::width());
    EXPECT_EQ(passo[0].rect.height, Screen::height());
    EXPECT_FLOAT_EQ(passo[0].color.r, 0.2f);
    EXPECT_FLOAT_EQ(passo[0].color.g, 0.4f);
    EXPECT_FLOAT_EQ(passo[0].color.b, 0.6f);
    EXPECT_FLOAT_EQ(passo[0].color.a, 0);

    const float prima = f->alpha;
    EXPECT_NEAR(prima, 1.1f / 15, 1e-6);
    h->frames(1);
    passo = disegnato();
    ASSERT_EQ(passo.size(), 1u);
    EXPECT_FLOAT_EQ(passo[0].color.a, 0.5f * prima);

    // A see-through colour never covers fully, yet the scene changes when the strength gets there.
    h->frames(33);
    EXPECT_EQ(f->alpha, 1);
    h->frames(1);
    EXPECT_EQ(scena(), "Due");
    EXPECT_FLOAT_EQ(disegnato().at(0).color.a, 0.5f);
}

TEST_F(FaderTest, InactiveFaderDrawsAndDoesNothing) {
    Fader* f = h->create("Fader")->addComponent<Fader>();
    f->scena = "Due";
    f->velocitaEntrata = 60;
    h->frames(5);
    EXPECT_TRUE(disegnato().empty());
    EXPECT_EQ(f->alpha, 0);
    EXPECT_EQ(scena(), "Uno");
}

TEST_F(FaderTest, HeldWhileTheTimeScaleIsZero) {
    Time::setTimeScale(0);
    AvviaDissolvenza::Dissolvi("Due", Color::black(), 4, 0.5f);
    h->frames(100);
    EXPECT_EQ(fader()->alpha, 0);
    EXPECT_EQ(scena(), "Uno");

    Time::setTimeScale(1);
    h->frames(36);
    EXPECT_EQ(scena(), "Due");
}

TEST_F(FaderTest, PassesAtFullCoverDoNotAskAgain) {
    AvviaDissolvenza::Dissolvi("Due", Color::black(), 4, 0.5f);
    h->frames(35);
    Fader* f = fader();
    ASSERT_EQ(f->alpha, 1);

    // Another load asked for after the fader's own; more passes at full cover must not override it.
    ASSERT_TRUE(SceneManager::loadScene("Tre"));
    Gui::beginPass();
    f->onGui();
    f->onGui();
    Gui::endPass();
    h->frames(1);
    EXPECT_EQ(scena(), "Tre");
    ASSERT_EQ(fader(), f);  // kept across that load too, and now uncovering
    EXPECT_TRUE(f->inUscita);
}

TEST_F(FaderTest, TwoFadersStartedTogetherBothLoadAndBothLeave) {
    AvviaDissolvenza::Dissolvi("Due", Color::black(), 4, 0.5f);
    AvviaDissolvenza::Dissolvi("Tre", Color::black(), 4, 0.5f);
    EXPECT_EQ(faders().size(), 2u);
    h->frames(36);
    EXPECT_EQ(scena(), "Tre");  // both asked at full cover; the later request is the one loaded
    auto dopo = faders();
    ASSERT_EQ(dopo.size(), 2u);
    EXPECT_TRUE(dopo[0]->inUscita);
    EXPECT_TRUE(dopo[1]->inUscita);
    h->frames(287);
    EXPECT_TRUE(faders().empty());
    EXPECT_EQ(SceneManager::sceneLoaded().size(), ascoltatoriIniziali);
}

TEST_F(FaderTest, RefusedSceneIsLoggedAndTheCoverLiftsOverTheCurrentScene) {
    AvviaDissolvenza::Dissolvi("Nessuna", Color::black(), 4, 0.5f);
    Ref<Fader> ref(fader());
    h->frames(35);
    EXPECT_TRUE(h->log().contains(LogLevel::Error, "Scene 'Nessuna' couldn't be loaded"));
    EXPECT_TRUE(h->log().contains(LogLevel::Error, "Fader: scene 'Nessuna' cannot be loaded"));
    ASSERT_TRUE(ref);
    EXPECT_TRUE(ref->inUscita);
    h->frames(1);
    EXPECT_EQ(scena(), "Uno");
    EXPECT_NE(h->scene().find("Segnaposto Uno"), nullptr);
    EXPECT_LT(ref->alpha, 1);
    h->frames(287);
    EXPECT_FALSE(ref);
    EXPECT_EQ(scena(), "Uno");
}

}  // namespace
}  // namespace zv::test
