// The screens' one way of binding an event to their own method: the call reaches the method while
// the screen lives, carries the event's value, and does nothing once the screen is gone.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/UiTypes.hpp"
#include "screens/CollegaPulsante.hpp"
#include "support/Harness.hpp"

namespace zv::test {
namespace {

class Schermata : public Component {
public:
    std::vector<bool> valori;
    int premuto = 0;
    void premi() { ++premuto; }
    void cambia(bool v) { valori.push_back(v); }
};

class CollegaPulsanteTest : public ::testing::Test {
protected:
    CollegaPulsanteTest() : h(repoAssets(), registerUiTypes) {
        bottone = h.create("Gioca")->addComponent<Button>();
        interruttore = h.create("Suoni")->addComponent<Toggle>();
        schermata = h.create("Schermata")->addComponent<Schermata>();
    }
    // The screen goes at the end of the frame, as a scene change would take it.
    void distruggiSchermata() {
        destroy(&schermata->gameObject());
        h.frames(1);
    }

    Harness h;
    Button* bottone = nullptr;
    Toggle* interruttore = nullptr;
    Schermata* schermata = nullptr;
};

TEST_F(CollegaPulsanteTest, EventsReachTheMethodWithTheirValueWhileTheScreenLives) {
    collega(bottone->onClick, *schermata, &Schermata::premi);
    collega(interruttore->onValueChanged, *schermata, &Schermata::cambia);
    bottone->press();
    interruttore->setIsOn(false);
    interruttore->setIsOn(true);
    EXPECT_EQ(schermata->premuto, 1);
    EXPECT_EQ(schermata->valori, (std::vector<bool>{false, true}));
}

TEST_F(CollegaPulsanteTest, AfterTheScreenIsGoneEveryBindingIsANoOp) {
    int azioni = 0;
    collega(bottone->onClick, *schermata, &Schermata::premi);
    collega(interruttore->onValueChanged, *schermata, &Schermata::cambia);
    ASSERT_TRUE(collegaPulsante("Schermata", "Gioca", *schermata, [&] { ++azioni; }));
    const auto risposta = guardato(*schermata, &Schermata::cambia);
    distruggiSchermata();

    bottone->press();
    interruttore->setIsOn(false);
    risposta(true);
    EXPECT_EQ(azioni, 0);
}

TEST_F(CollegaPulsanteTest, AMissingButtonIsNamedInTheLog) {
    EXPECT_FALSE(collegaPulsante("Schermata", "Indietro", *schermata, [] {}));
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "Schermata: no button \"Indietro\" in the scene"));
}

}  // namespace
}  // namespace zv::test
