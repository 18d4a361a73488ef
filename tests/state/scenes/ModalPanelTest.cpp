/*
 * Drives a modal dialog through simulated taps and checks what it shows, which action it runs and
 * when it closes. The first fixture builds the dialog's object tree in code and installs
 * rendering, input and UI, so a tap travels from screen point to button to recorded action.
 * Actions append their names to a shared list, which lets a test see both that the right one ran
 * and that it ran once. The second fixture loads small scenes instead, to check that scene data
 * fills in the references and that the static accessor follows scene changes. Openings are
 * followed by a frame before a tap or a size check.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/core/Scene.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/ui/UiTypes.hpp"
#include "state/StateTypes.hpp"
#include "state/scenes/ModalPanel.hpp"
#include "support/Harness.hpp"

namespace zv::test {
namespace {

// Compared with the log word for word: one test expects it absent, one expects it as an error, and
// one counts it.
constexpr const char* kNessunPannello = "There needs to be one active ModalPanel script on a GameObject in your scene.";

// Screen points (pixels; the 1080 x 1920 canvas is drawn at half a pixel per unit) of the buttons,
// which sit on the horizontal line through the centre of the screen.
const Vec2 kSi{195, 480}, kNo{345, 480}, kSingolo{270, 480};

// The dialog as the level scenes carry it: "PanelManager" with the component, and
// "CanvasScreen"/"ModalPanel"/"Pannello" holding "QuestionPanel"/"Text" and the four buttons
// under "BottomPanel".
class ModalPanelTest : public ::testing::Test {
protected:
    ModalPanelTest() {
        installRender(h_.engine());
        input_ = installInput(h_.engine());
        installUi(h_.engine());

        GameObject* canvas = h_.create("CanvasScreen");
        canvas->addComponent<RectTransform>();
        canvas->addComponent<Canvas>();
        pannello_ = rect("ModalPanel", canvas, {0, 0}, {1, 1}, {0, 0});
        // The starting size of 400 x 400 differs from the sizes expected after an opening, so
        // those checks can't pass unless the dialog has resized the box.
        GameObject* riquadro = rect("Pannello", pannello_, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
        riquadro->addComponent<Image>();
        GameObject* domanda = rect("QuestionPanel", riquadro, {0, 0}, {1, 1}, {0, 0});
        GameObject* testo = rect("Text", domanda, {0, 0}, {1, 1}, {0, 0});
        GameObject* fondo = rect("BottomPanel", riquadro, {0, 0}, {1, 1}, {0, 0});

        panel_ = h_.create("PanelManager")->addComponent<ModalPanel>();
        panel_->pannello = pannello_;
        panel_->testo = testo->addComponent<Text>();
        panel_->pulsanteSi = button("YesButton", fondo, -150);
        panel_->pulsanteNo = button("NoButton", fondo, 150);
        panel_->pulsanteAnnulla = button("CancelButton", fondo, 0);
        // Shares its place with the cancel button. This works because a message shows one of the
        // two and hides the other, so a tap on the centre has a single target.
        panel_->pulsanteOk = button("Ok", fondo, 0);
        // The dialog starts closed, as a test's first opening expects. The frame that follows runs
        // the start-up of all these objects before any test body begins.
        pannello_->setActive(false);
        h_.frames(1);
    }
    // Anchors {0, 0} and {1, 1} with a zero size stretch the rectangle over its parent. Equal
    // anchors at {0.5, 0.5} centre it and make `size` its actual size.
    GameObject* rect(const std::string& name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 size) {
        GameObject* go = h_.create(name, parent);
        auto* rt = go->addComponent<RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->sizeDelta = size;
        return go;
    }
    Button* button(const std::string& name, GameObject* parent, float x) {
        GameObject* go = rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100});
        go->getComponent<RectTransform>()->setAnchoredPosition({x, 0});
        go->addComponent<Image>();
        return go->addComponent<Button>();
    }
    // Press and release fall in separate frames, so the UI sees the pointer go down and then up.
    // When this returns, the action of the tapped button has already run.
    void tap(Vec2 screen) {
        input_->pressPointer(screen);
        h_.frames(1);
        input_->releasePointer(screen);
        h_.frames(1);
    }
    // An action that notes its name each time it runs.
    ModalPanel::Azione nota(std::string name) {
        // The name is captured by value because the dialog keeps the action long after this call
        // has returned.
        return [this, name] { calls_.push_back(name); };
    }
    // Asks about the whole chain of parents, so a button also counts as hidden when the dialog
    // around it is closed.
    bool mostrato(const Ref<Button>& b) const { return b->gameObject().activeInHierarchy(); }
    Vec2 dimensioneRiquadro() const {
        // Relies on "Pannello" being the first child of "ModalPanel", so another child must not be
        // created ahead of it.
        return pannello_->transform().child(0)->gameObject().getComponent<RectTransform>()->size();
    }

    Harness h_{repoAssets(), [] {
                   registerUiTypes();
                   registerStateTypes();
               }};
    InputSystem* input_ = nullptr;
    GameObject* pannello_ = nullptr;
    ModalPanel* panel_ = nullptr;
    std::vector<std::string> calls_;
};

TEST_F(ModalPanelTest, QuestionShowsTheLocalizedTextWithYesAndNoOnly) {
    Localization::instance().ensureLoaded();
    ASSERT_TRUE(Localization::instance().setCurrentLanguage("Italiano"));
    ModalPanel* dialogo = ModalPanel::Instance();
    ASSERT_EQ(dialogo, panel_);
    dialogo->domanda(Localization::instance().get("MsgBox.Messaggio1"), "domanda", nota("si"), nota("no"), 261);
    h_.frames(1);

    EXPECT_TRUE(pannello_->activeInHierarchy());
    EXPECT_EQ(panel_->testo->text, "Tornare al menu? I progressi di questo livello andranno persi.");
    // The width is the same 552 in each opening, and the height is the last argument of domanda:
    // 261 here, 323 in other tests.
    EXPECT_EQ(dimensioneRiquadro(), Vec2(552, 261));
    EXPECT_TRUE(mostrato(panel_->pulsanteSi));
    EXPECT_TRUE(mostrato(panel_->pulsanteNo));
    EXPECT_FALSE(mostrato(panel_->pulsanteAnnulla));
    EXPECT_FALSE(mostrato(panel_->pulsanteOk));
    EXPECT_TRUE(calls_.empty());
}

TEST_F(ModalPanelTest, EachAnswerRunsItsOwnActionOnceAndCloses) {
    struct Case {
        const char* what;
        Vec2 where;
        std::vector<std::string> calls;
    };
    // Both cases use the same panel, so the second also shows that a dialog closed by one answer
    // can be opened again and answered differently.
    for (const Case& c : {Case{"yes", kSi, {"si"}}, Case{"no", kNo, {"no"}}}) {
        SCOPED_TRACE(c.what);
        calls_.clear();
        ModalPanel::Instance()->domanda("Continuare?", "", nota("si"), nota("no"), 323);
        h_.frames(1);
        tap(c.where);
        EXPECT_EQ(calls_, c.calls);
        EXPECT_FALSE(pannello_->activeInHierarchy());
        tap(c.where);  // a closed dialog takes no more answers
        EXPECT_EQ(calls_, c.calls);
    }
}

TEST_F(ModalPanelTest, ActionsDoNotPileUpOverOpenings) {
    panel_->domanda("prima", "", nota("si-1"), nota("no-1"), 261);
    // Opened again without an answer to the first question. The new actions must replace the old
    // ones: if they were added instead, the tap would record "si-1" as well.
    panel_->domanda("seconda", "", nota("si-2"), nota("no-2"), 261);
    h_.frames(1);
    EXPECT_EQ(panel_->testo->text, "seconda");
    tap(kSi);
    EXPECT_EQ(calls_, (std::vector<std::string>{"si-2"}));

    calls_.clear();
    // The same check after a proper close, this time through the no button, whose earlier actions
    // "no-1" and "no-2" must be gone too.
    panel_->domanda("terza", "", nota("si-3"), nota("no-3"), 261);
    h_.frames(1);
    tap(kNo);
    EXPECT_EQ(calls_, (std::vector<std::string>{"no-3"}));
}

TEST_F(ModalPanelTest, MessageShowsOnlyTheChosenButtonAndKeepsTheSize) {
    struct Case {
        bool secondoPulsante;
        const char* shown;
    };
    for (Case c : {Case{false, "CancelButton"}, Case{true, "Ok"}}) {
        SCOPED_TRACE(c.shown);
        calls_.clear();
        // The question is left open on purpose. The message then has to hide the yes and no
        // buttons that are showing, and keep the 323 height it was not given itself.
        panel_->domanda("domanda", "", nota("si"), nota("no"), 323);
        panel_->messaggio("Accesso non riuscito", nota("ok"), c.secondoPulsante);
        h_.frames(1);

        EXPECT_EQ(panel_->testo->text, "Accesso non riuscito");
        EXPECT_EQ(dimensioneRiquadro(), Vec2(552, 323));
        EXPECT_FALSE(mostrato(panel_->pulsanteSi));
        EXPECT_FALSE(mostrato(panel_->pulsanteNo));
        // The flag picks the single button: false shows the cancel button, true shows the ok
        // button.
        EXPECT_EQ(mostrato(panel_->pulsanteAnnulla), !c.secondoPulsante);
        EXPECT_EQ(mostrato(panel_->pulsanteOk), c.secondoPulsante);

        tap(kSi);  // the hidden yes button does not answer
        EXPECT_TRUE(calls_.empty());
        tap(kSingolo);
        EXPECT_EQ(calls_, (std::vector<std::string>{"ok"}));
        EXPECT_FALSE(pannello_->activeInHierarchy());
    }
}

TEST_F(ModalPanelTest, AnswersWorkWhileTheGameIsPaused) {
    // A zero time scale stops scaled time, so opening, answering and closing must not wait on it.
    Time::setTimeScale(0);
    panel_->domanda("Uscire?", "", nota("si"), nota("no"), 261);
    h_.frames(1);
    tap(kSi);
    EXPECT_EQ(calls_, (std::vector<std::string>{"si"}));
    EXPECT_FALSE(pannello_->activeInHierarchy());

    panel_->messaggio("fatto", nota("ok"), true);
    h_.frames(1);
    tap(kSingolo);
    // The list is not cleared between the two dialogs, so it holds both answers in order.
    EXPECT_EQ(calls_, (std::vector<std::string>{"si", "ok"}));
}

TEST_F(ModalPanelTest, AnActionThatOpensTheDialogAgainLeavesItOpen) {
    // The yes action opens a message from inside the button press. The dialog must therefore close
    // before it runs the action: closing afterwards would hide the new message at once. It must
    // also keep the action registered by messaggio, which the second tap runs.
    panel_->domanda(
        "Azzerare?", "", [this] { panel_->messaggio("Accesso non riuscito", nota("ok"), true); }, {}, 323);
    h_.frames(1);
    tap(kSi);
    EXPECT_TRUE(pannello_->activeInHierarchy());
    EXPECT_EQ(panel_->testo->text, "Accesso non riuscito");
    EXPECT_TRUE(mostrato(panel_->pulsanteOk));
    tap(kSingolo);
    EXPECT_EQ(calls_, (std::vector<std::string>{"ok"}));
    EXPECT_FALSE(pannello_->activeInHierarchy());
}

// An action may be left empty when an answer needs no more than closing. The press then has
// nothing to call and must still hide the dialog.
TEST_F(ModalPanelTest, EmptyActionsStillClose) {
    panel_->domanda("?", "", {}, {}, 261);
    h_.frames(1);
    tap(kNo);
    EXPECT_FALSE(pannello_->activeInHierarchy());
}

TEST_F(ModalPanelTest, AccessorKeepsItsPanelAndFindsTheNextOne) {
    EXPECT_EQ(ModalPanel::Instance(), panel_);
    GameObject* altro = h_.create("PanelManager2");
    auto* secondo = altro->addComponent<ModalPanel>();
    EXPECT_EQ(ModalPanel::Instance(), panel_);  // remembered, not searched again

    // Removes the object at once, not at a later frame, so the next call has to notice that the
    // remembered panel is gone and search again. `panel_` must not be used after this line.
    h_.scene().destroyImmediate(&panel_->gameObject());
    EXPECT_EQ(ModalPanel::Instance(), secondo);
    EXPECT_FALSE(h_.log().contains(kNessunPannello));
}

TEST_F(ModalPanelTest, NoActivePanelLogsTheLineAndGivesNone) {
    // A panel on an inactive object is not found. The failed search must not be remembered either,
    // since the same panel has to be found once its object is active again.
    panel_->gameObject().setActive(false);
    EXPECT_EQ(ModalPanel::Instance(), nullptr);
    EXPECT_TRUE(h_.log().contains(LogLevel::Error, kNessunPannello));

    panel_->gameObject().setActive(true);
    EXPECT_EQ(ModalPanel::Instance(), panel_);
}

TEST_F(ModalPanelTest, MissingReferencesAreLoggedNotFatal) {
    // This panel has none of its references set. Each call logs the missing ones by object and
    // field name and carries on, and no action runs because no button could be pressed.
    auto* spoglio = h_.create("Spoglio")->addComponent<ModalPanel>();
    spoglio->domanda("?", "", nota("si"), nota("no"), 261);
    spoglio->messaggio("!", nota("ok"), false);
    spoglio->chiudi();
    h_.frames(1);
    EXPECT_TRUE(h_.log().contains(LogLevel::Error, "ModalPanel on Spoglio: pannello is not set"));
    EXPECT_TRUE(h_.log().contains(LogLevel::Error, "ModalPanel on Spoglio: pulsanteSi is not set"));
    EXPECT_TRUE(h_.log().contains(LogLevel::Error, "ModalPanel on Spoglio: pulsanteAnnulla is not set"));
    EXPECT_TRUE(calls_.empty());
}

// The dialog as scene data sets it up, in three small scenes: two with a panel, one without.
class ModalPanelSceneTest : public ::testing::Test {
protected:
    // No rendering, input or UI system is installed here, so this fixture can't tap and the test
    // presses the button directly.
    Harness h_{fixtures() / "dialog", [] {
                   registerUiTypes();
                   registerStateTypes();
               }};
};

TEST_F(ModalPanelSceneTest, SceneDataWiresThePanelAndEachSceneFindsItsOwn) {
    ASSERT_TRUE(h_.loadScene("DialogoA"));
    ModalPanel* a = ModalPanel::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject().name(), "PanelManager");
    EXPECT_EQ(a->pannello->name(), "ModalPanel");
    EXPECT_EQ(a->testo->gameObject().name(), "Text");
    EXPECT_EQ(a->icona->gameObject().name(), "Icona");
    EXPECT_EQ(a->pulsanteSi->gameObject().name(), "YesButton");
    EXPECT_EQ(a->pulsanteNo->gameObject().name(), "NoButton");
    EXPECT_EQ(a->pulsanteAnnulla->gameObject().name(), "CancelButton");
    EXPECT_EQ(a->pulsanteOk->gameObject().name(), "Ok");
    // The references above point to objects inside a closed dialog, so they must resolve for
    // inactive objects as well.
    EXPECT_FALSE(a->pannello->activeInHierarchy());

    int si = 0;
    a->domanda(
        "?", "", [&si] { ++si; }, {}, 261);
    a->pulsanteSi->press();
    EXPECT_EQ(si, 1);
    EXPECT_FALSE(a->pannello->activeInHierarchy());

    // Loading the next scene destroys the first panel, so `a` is no longer usable. The accessor
    // must give up the panel it remembered, and the different object name proves which one it
    // returned.
    ASSERT_TRUE(h_.loadScene("DialogoB"));
    ModalPanel* b = ModalPanel::Instance();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->gameObject().name(), "GestorePannelli");

    ASSERT_TRUE(h_.loadScene("SenzaDialogo"));
    EXPECT_EQ(ModalPanel::Instance(), nullptr);
    // One line in total: the two scenes with a panel log nothing, and the single call in the scene
    // without one logs it once.
    EXPECT_EQ(h_.log().count(kNessunPannello), 1);
    EXPECT_FALSE(h_.log().contains(LogLevel::Error, "DialogoA"));  // every reference resolved
}

}  // namespace
}  // namespace zv::test
