// The simple menu panel: five buttons sliding in 0.2 s apart, and "Gioca" fading into the first
// level.
#include <nlohmann/json.hpp>

#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/ui/Button.hpp"
#include "screens/AmbienteSchermate.hpp"
#include "screens/Menu.hpp"
#include "state/scenes/Fader.hpp"

namespace zv::test {
namespace {

// Builds the panel by hand rather than loading a scene, and keeps its own list of the animators in
// creation order, so the tests can compare it with the list the menu collects.
class MenuTest : public AmbienteSchermate {
protected:
    void SetUp() override {
        // The clip has a length and no curves: the tests look only at which state an animator is
        // in, never at positions.
        auto controller = AnimatorController::fromJson(nlohmann::json::parse(R"({"layers": [{"name": "Base",
            "states": [{"name": "Fermo"}, {"name": "SxToDx", "clip": {"length": 0.3, "curves": []}}]}]})"),
                                                       "test");
        ASSERT_TRUE(controller);
        GameObject* radice = h->create("MenuSemplice");
        GameObject* pannello = h->create("Panel_Home", radice);
        // The order of these names is the slide-in order the tests expect, index by index.
        for (const char* nome : {"Gioca", "Settaggi", "Potenzia", "Punteggi", "Crediti"}) {
            GameObject* b = h->create(nome, pannello);
            b->addComponent<Animator>()->setController(controller);
            animatori.push_back(b->getComponent<Animator>());
        }
        pannello->transform().find("Gioca")->gameObject().addComponent<Button>();
        // Added last, so the panel, buttons, animators and the Button on "Gioca" are all there by
        // the time the menu looks for them.
        menu = radice->addComponent<Menu>();
    }
    // A button that has finished its 0.3 s clip still counts, so the number only grows: 1 after
    // the first step, 3 after the third.
    int scivolati() const {
        int n = 0;
        for (Animator* a : animatori) n += a->currentState(0).isName("SxToDx") ? 1 : 0;
        return n;
    }

    std::vector<Animator*> animatori;
    Menu* menu = nullptr;
};

TEST_F(MenuTest, TheButtonsSlideInOneAfterAnotherInOrder) {
    h->frames(1);
    ASSERT_EQ(menu->animatori.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(menu->animatori[i].get(), animatori[i]);
    EXPECT_EQ(scivolati(), 0);
    h->seconds(0.21f);
    EXPECT_EQ(scivolati(), 1);
    EXPECT_TRUE(animatori[0]->currentState(0).isName("SxToDx"));
    // 0.61 s in all, just past the steps at 0.2, 0.4 and 0.6 s, so three buttons have started and
    // the fourth, due at 0.8 s, has not.
    h->seconds(0.4f);
    EXPECT_EQ(scivolati(), 3);
    EXPECT_TRUE(animatori[2]->currentState(0).isName("SxToDx"));
    EXPECT_FALSE(animatori[3]->currentState(0).isName("SxToDx"));
    h->seconds(1.0f);
    EXPECT_EQ(menu->indice, 5);
}

TEST_F(MenuTest, PlayStopsTheSlideInAndFadesIntoTheFirstLevel) {
    h->frames(1);
    h->seconds(0.21f);
    menu->pulsanteGioca->getComponent<Button>()->press();
    EXPECT_TRUE(menu->fermo);
    // Looked up with no frame in between: the press itself has to create the fader and fill in its
    // fields.
    GameObject* fader = GameObject::find("Fader");
    ASSERT_NE(fader, nullptr);
    Fader* f = fader->getComponent<Fader>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->scena, "01-Liv");
    EXPECT_EQ(f->colore, (Color{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(f->velocitaEntrata, 5);
    EXPECT_FLOAT_EQ(f->velocitaUscita, 0.5f);
    h->seconds(0.15f);
    EXPECT_EQ(scivolati(), 1) << "buttons went on sliding in after Play";
    h->seconds(1.0f);
    EXPECT_EQ(scena(), "01-Liv") << "alpha " << f->alpha;
}

}  // namespace
}  // namespace zv::test
