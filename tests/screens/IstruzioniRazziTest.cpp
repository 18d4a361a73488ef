// The missile tutorial panel: armed without a pause by the HUD's set-up, it pauses the game each time
// it shows afterwards; "Esci" hides it without resuming; its toggle stores the player's choice.
#include <gtest/gtest.h>

#include "../play/AmbienteGioco.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Toggle.hpp"
#include "screens/IstruzioniRazzi.hpp"

namespace zv::test {
namespace {

// The panel is built in code on top of AmbienteGioco, with the toggle and the button as children
// under the names the component reports when they are missing.
class IstruzioniRazziTest : public AmbienteGioco {
protected:
    void SetUp() override {
        // This comes first so that a level manager exists before the panel does; the last test
        // removes that object to get the opposite case.
        gameController();
        // Half speed differs from both a pause (0) and normal speed (1), so either change made
        // during the set-up would show.
        Time::setTimeScale(0.5f);
        pannello = h.create("IstruzRazzi");
        interruttore = h.create("NonMostrarePiu", pannello)->addComponent<Toggle>();
        esci = h.create("Esci", pannello)->addComponent<Button>();
        animatore = pannello->addComponent<Animator>();
        animatore->setEnabled(false);
        istruzioni = pannello->addComponent<IstruzioniRazzi>();
        istruzioni->animatore = animatore;
        // The HUD's set-up: on and off in one frame.
        pannello->setActive(false);
        h.frames(1);
    }

    GameObject* pannello = nullptr;
    Toggle* interruttore = nullptr;
    Button* esci = nullptr;
    Animator* animatore = nullptr;
    IstruzioniRazzi* istruzioni = nullptr;
};

TEST_F(IstruzioniRazziTest, SetUpArmsWithoutPausingThenEachShowingPauses) {
    EXPECT_TRUE(istruzioni->armato);
    EXPECT_EQ(Time::timeScale(), 0.5f);
    EXPECT_FALSE(animatore->enabled());
    // The second round proves that closing the panel does not disarm it. The scale goes back to
    // 0.5 each time, so the 0 can only come from this showing.
    for (int volta = 0; volta < 2; ++volta) {
        SCOPED_TRACE(volta);
        Time::setTimeScale(0.5f);
        pannello->setActive(true);
        EXPECT_EQ(Time::timeScale(), 0);
        EXPECT_EQ(Time::targetFrameRate(), 30);
        EXPECT_TRUE(animatore->enabled());
        esci->press();
        EXPECT_FALSE(pannello->activeSelf());
        EXPECT_FALSE(animatore->enabled());
        EXPECT_EQ(Time::timeScale(), 0) << "closing the panel must not resume the game";
    }
}

TEST_F(IstruzioniRazziTest, ToggleStoresTheChoiceAndShowsItAgain) {
    struct Caso {
        bool scelta;
    };
    // The last value goes back to true, so both directions of change are covered.
    for (const Caso c : {Caso{true}, Caso{false}, Caso{true}}) {
        SCOPED_TRACE(c.scelta);
        pannello->setActive(true);
        interruttore->setIsOn(c.scelta);
        istruzioni->NonMostrarePiu();
        EXPECT_EQ(salvataggi->record.nonMostrarePiuTutorialMissili, c.scelta);
        // A second save manager reads the storage afresh, so a choice kept only in memory fails
        // here.
        GestoreSalvataggi letto;
        letto.carica();
        EXPECT_EQ(letto.record.nonMostrarePiuTutorialMissili, c.scelta) << "not saved";
        esci->press();
        // Turned the wrong way without notifying, so the record keeps the choice: for true, the
        // toggle is off, the record says true, and the next showing must switch it on again.
        interruttore->setIsOnWithoutNotify(!c.scelta);
        pannello->setActive(true);
        EXPECT_EQ(interruttore->isOn(), c.scelta) << "the toggle does not show the record";
        esci->press();
    }
}

// A panel without its toggle and button, in a scene without a level manager: logged, no crash.
TEST_F(IstruzioniRazziTest, PanelWithoutItsPartsLogsAndStillShows) {
    destroy(GameObject::find("GameController"));
    h.frames(1);
    GameObject* spoglio = h.create("Spoglio");
    // Inactive until armed, so that the activation below already counts as a showing.
    spoglio->setActive(false);
    spoglio->addComponent<IstruzioniRazzi>()->armato = true;
    spoglio->setActive(true);
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "\"NonMostrarePiu\""));
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "\"Esci\""));
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "no level manager"));
    // With no toggle or button to act on, the handlers are called directly.
    spoglio->getComponent<IstruzioniRazzi>()->NonMostrarePiu();
    spoglio->getComponent<IstruzioniRazzi>()->chiudi();
    EXPECT_FALSE(spoglio->activeSelf());
}

}  // namespace
}  // namespace zv::test
