// Leaving level 1 through the HUD: Escape presses the menu button while the game is paused, the
// dialog asks, and the answer decides whether the level goes on or the menu comes back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/data/Resources.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/data/Template.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/input/ScriptedInput.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "play/hud/GestioneBottoni.hpp"
#include "play/level/Gestore.hpp"
#include "play/level/UtilitaOggetti.hpp"
#include "state/audio/PellowSequencerLoops.hpp"
#include "state/save/GestoreSalvataggi.hpp"
#include "support/GiocoCompleto.hpp"

namespace zv::test {
namespace {

constexpr const char* kPulsanti = "ModalPanel/Pannello/BottomPanel/";

// A child of the HUD canvas by path, shown or not.
GameObject* hud(const std::string& percorso) {
    GameObject* canvas = GameObject::find("CanvasScreen");
    Transform* t = canvas ? canvas->transform().find(percorso) : nullptr;
    return t ? &t->gameObject() : nullptr;
}

// Where a HUD object is drawn, in screen pixels from the bottom-left (the overlay's world space).
Rect sulloSchermo(GameObject* go) {
    const RectTransform* rt = go->getComponent<RectTransform>();
    const Rect r = rt->rect();
    const Vec3 a = rt->toWorld({r.x, r.y}), b = rt->toWorld({r.xMax(), r.yMax()});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

bool dentro(const Rect& interno, const Rect& esterno) {
    return interno.x >= esterno.x && interno.y >= esterno.y && interno.xMax() <= esterno.xMax() &&
           interno.yMax() <= esterno.yMax();
}

class UscitaDalLivelloTest : public ::testing::Test {
protected:
    GiocoCompleto g;

    void SetUp() override {
        ASSERT_TRUE(g.h->loadScene("01-Liv"));
        g.h->frames(120);
        g.h->log().clear();  // what follows is the HUD's
    }

    // The thumb let go: the level pauses with its overlay, and the menu buttons show.
    void pausa() {
        Gestore* gestore = Gestore::diScena();
        ASSERT_NE(gestore, nullptr);
        gestore->pausa(true);
        g.h->frames(1);
    }

    void premiEsc() {
        installInput(g.h->engine())->play(ScriptedInput().key(0, KeyCode::Escape, 0.05f));
        g.h->frames(3);
    }

    bool dialogoAperto() {
        GameObject* d = hud("ModalPanel");
        return d && d->activeInHierarchy();
    }

    void rispondi(const char* bottone) {
        GameObject* go = hud(std::string(kPulsanti) + bottone);
        ASSERT_NE(go, nullptr) << bottone;
        go->getComponent<Button>()->press();
    }

    // Frames until `scena` is the active scene, at most `massimo`.
    bool aspettaScena(const std::string& scena, int massimo) {
        for (int i = 0; i < massimo && SceneManager::activeSceneName() != scena; ++i) g.h->frames(1);
        return SceneManager::activeSceneName() == scena;
    }
};

TEST_F(UscitaDalLivelloTest, EscapeThenYesReturnsToStartAtTimeScaleOne) {
    pausa();
    ASSERT_EQ(Time::timeScale(), 0);
    premiEsc();
    ASSERT_TRUE(dialogoAperto());
    EXPECT_EQ(hud("ModalPanel/Pannello/QuestionPanel/Text")->getComponent<Text>()->text,
              Localization::instance().get("MsgBox.Messaggio1"));
    rispondi("YesButton");
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(dialogoAperto());
    EXPECT_TRUE(GameObject::find("OrigineAudioMusica")->getComponent<PellowSequencerLoops>()->inSfumatura)
        << "the music does not fade out";
    EXPECT_NE(GameObject::find("Fader"), nullptr);
    ASSERT_TRUE(aspettaScena("Start", 600));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(g.lamentele(), std::vector<std::string>{});
}

TEST_F(UscitaDalLivelloTest, EscapeThenNoLeavesThePausedLevel) {
    pausa();
    premiEsc();
    ASSERT_TRUE(dialogoAperto());
    rispondi("NoButton");
    EXPECT_FALSE(dialogoAperto());
    g.h->frames(300);
    EXPECT_EQ(SceneManager::activeSceneName(), "01-Liv");
    EXPECT_EQ(Time::timeScale(), 0);
}

// In every language the whole question shows inside the panel, above the two buttons, which sit
// side by side inside the panel and centred on it.
TEST_F(UscitaDalLivelloTest, QuestionAndButtonsFitInsideThePanelInEveryLanguage) {
    Localization& lingue = Localization::instance();
    const std::string prima = lingue.currentLanguage();
    ASSERT_FALSE(lingue.languages().empty());
    pausa();
    for (const std::string& lingua : lingue.languages()) {
        SCOPED_TRACE(lingua);
        ASSERT_TRUE(lingue.setCurrentLanguage(lingua));
        premiEsc();
        ASSERT_TRUE(dialogoAperto());
        const Rect pannello = sulloSchermo(hud("ModalPanel/Pannello"));
        GameObject* domanda = hud("ModalPanel/Pannello/QuestionPanel/Text");
        EXPECT_TRUE(domanda->getComponent<Text>()->layout().fits) << "the question is cut off";
        const Rect testo = sulloSchermo(domanda);
        const Rect si = sulloSchermo(hud(std::string(kPulsanti) + "YesButton"));
        const Rect no = sulloSchermo(hud(std::string(kPulsanti) + "NoButton"));
        EXPECT_TRUE(dentro(testo, pannello));
        for (const Rect& b : {si, no}) {
            EXPECT_TRUE(dentro(b, pannello)) << "a button pokes out of the panel";
            EXPECT_FALSE(b.overlaps(testo)) << "a button covers the question";
        }
        EXPECT_LE(si.xMax(), no.x) << "yes is not left of no";
        EXPECT_NEAR((si.center().x + no.center().x) / 2, pannello.center().x, 1);
        EXPECT_NEAR(si.center().y, no.center().y, 1);
        rispondi("NoButton");
    }
    lingue.setCurrentLanguage(prima);
}

// A tap where the player sees the yes button answers the question.
TEST_F(UscitaDalLivelloTest, TappingTheDrawnYesButtonLeavesTheLevel) {
    pausa();
    premiEsc();
    ASSERT_TRUE(dialogoAperto());
    const Vec2 centro = sulloSchermo(hud(std::string(kPulsanti) + "YesButton")).center();
    installInput(g.h->engine())->play(ScriptedInput().pointerDown(0, centro).pointerUp(0.05f, centro));
    g.h->frames(5);
    EXPECT_FALSE(dialogoAperto());
    EXPECT_TRUE(aspettaScena("Start", 600));
}

// The menu button only shows while the game is paused; Escape in play asks nothing.
TEST_F(UscitaDalLivelloTest, EscapeDuringPlayAsksNothing) {
    premiEsc();
    EXPECT_FALSE(dialogoAperto());
    EXPECT_EQ(SceneManager::activeSceneName(), "01-Liv");
    EXPECT_EQ(Time::timeScale(), 0.5f);
}

// At most one of the audio panel, the legend and the dialog shows: each opener refuses while
// another is up.
TEST_F(UscitaDalLivelloTest, OnlyOnePanelShowsAtATime) {
    struct Caso {
        const char* primo;    // button pressed first
        const char* secondo;  // button pressed while the first panel shows
        const char* pannelloPrimo;
        const char* pannelloSecondo;
    };
    const Caso casi[] = {
        {"LegendaButton", "MenuButton", "Legenda", "ModalPanel"},
        {"AudioButton", "MenuButton", "CanvasAudio", "ModalPanel"},
        {"MenuButton", "AudioButton", "ModalPanel", "CanvasAudio"},
        {"MenuButton", "LegendaButton", "ModalPanel", "Legenda"},
        {"AudioButton", "LegendaButton", "CanvasAudio", "Legenda"},
        {"LegendaButton", "AudioButton", "Legenda", "CanvasAudio"},
    };
    pausa();
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.primo) + " then " + c.secondo);
        hud(c.primo)->getComponent<Button>()->press();
        ASSERT_TRUE(hud(c.pannelloPrimo)->activeSelf());
        hud(c.secondo)->getComponent<Button>()->press();
        EXPECT_TRUE(hud(c.pannelloPrimo)->activeSelf());
        EXPECT_FALSE(hud(c.pannelloSecondo)->activeSelf());
        for (const char* p : {"ModalPanel", "CanvasAudio", "Legenda"}) hud(p)->setActive(false);
    }
    EXPECT_EQ(g.lamentele(), std::vector<std::string>{});
}

// An opened panel is drawn over the other HUD children.
TEST_F(UscitaDalLivelloTest, OpenedPanelIsDrawnOnTop) {
    pausa();
    hud("AudioButton")->getComponent<Button>()->press();
    GameObject* canvas = GameObject::find("CanvasScreen");
    EXPECT_EQ(&canvas->transform().children().back()->gameObject(), hud("CanvasAudio"));
}

// With the legend open the menu button refuses; once it is closed the question comes.
TEST_F(UscitaDalLivelloTest, MenuButtonWaitsForTheLegendToClose) {
    pausa();
    hud("LegendaButton")->getComponent<Button>()->press();
    GameObject* legenda = hud("Legenda");
    ASSERT_NE(legenda, nullptr);
    premiEsc();
    EXPECT_FALSE(dialogoAperto());
    legenda->transform().find("Chiudi")->gameObject().getComponent<Button>()->press();
    EXPECT_FALSE(legenda->activeSelf());
    premiEsc();
    EXPECT_TRUE(dialogoAperto());
}

// The tutorial panel is armed by the level's set-up without a pause; shown later (a missile pick-up
// left play) it pauses the game, and its close button hides it without resuming.
TEST_F(UscitaDalLivelloTest, MissileTutorialPausesTheLevelAndClosesWithoutResuming) {
    GameObject* pannello = hud("IstruzRazzi");
    ASSERT_NE(pannello, nullptr);
    EXPECT_FALSE(pannello->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.5f);
    GestioneBottoni* bottoni = GestioneBottoni::diScena();
    ASSERT_NE(bottoni, nullptr);
    bottoni->mostraTutorialRazzi();
    EXPECT_TRUE(pannello->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);
    g.h->frames(2);
    hud("IstruzRazzi/Esci")->getComponent<Button>()->press();
    EXPECT_FALSE(pannello->activeSelf());
    g.h->frames(2);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(g.lamentele(), std::vector<std::string>{});
}

// The audio panel's switches act once the panel is open, and closing it keeps the choice.
TEST_F(UscitaDalLivelloTest, AudioPanelSwitchesSoundAndClosingSavesIt) {
    pausa();
    hud("AudioButton")->getComponent<Button>()->press();
    g.h->frames(2);
    ASSERT_TRUE(hud("CanvasAudio")->activeSelf());
    hud("CanvasAudio/AttivaSuoni")->getComponent<Toggle>()->setIsOn(false);
    EXPECT_TRUE(GameObject::find("OrigineAudioSuoni")->getComponent<AudioSource>()->mute);
    hud("CanvasAudio/Chiudi")->getComponent<Button>()->press();
    EXPECT_FALSE(hud("CanvasAudio")->activeSelf());
    GestoreSalvataggi letto;
    letto.carica();
    EXPECT_FALSE(letto.record.attivaSuoni);
    EXPECT_EQ(g.lamentele(), std::vector<std::string>{});
}

// A homing-missile pick-up leaving play brings the tutorial up (and so the pause).
TEST_F(UscitaDalLivelloTest, MissilePickUpLeavingPlayShowsTheTutorial) {
    GameObject* modello = Resources::load<GameObject>("Prefabbricati/Collezionabili/Livello1/MissiliARicerca_1");
    ASSERT_NE(modello, nullptr);
    GameObject* raccolto = instantiate(modello, Vec3{0, 0, 0}, Quat{});
    g.h->frames(1);
    UtilitaOggetti::DistruggiOggetto(raccolto, false, false);
    EXPECT_TRUE(hud("IstruzRazzi")->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0);
}

}  // namespace
}  // namespace zv::test
