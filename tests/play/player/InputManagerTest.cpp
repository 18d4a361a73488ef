// The thumb: grab, slide onto it, drag with the ship and the guns, release with and without pause,
// the ship-ahead slide, keys while blocked, the pick-up layer, Escape on the menu button, missing HUD.
#include "play/player/InputManager.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "play/ScenaDiGioco.hpp"
#include "play/level/CameraMovement.hpp"
#include "play/pickups/Inventario.hpp"
#include "play/player/DatiModelloAstronave.hpp"
#include "play/player/SparoAttivo.hpp"
#include "play/weapons/MissiliARicerca.hpp"

namespace zv::test {
namespace {

// Drives an InputManager sitting on a thumb object with simulated touches and keys, then reads
// back the thumb, the ship, the guns and the time scale. The fixture hangs the ship under the
// thumb and the gun holder under the ship, so moving the thumb carries both. The press, drag and
// release helpers queue one input and run one frame, so an assertion after them sees the result of
// that frame. A derived fixture adds an enemy, HUD markers and a missile launcher, and checks the
// targets that taps leave in it.
class InputManagerTest : public ScenaDiGioco {
protected:
    void SetUp() override {
        ScenaDiGioco::SetUp();
        pollice = conCollider("Pollice", {0, -3, 0});
        pollice->setTag("Immortale");
        nave = h->create("PlayerShip", pollice);
        dati = nave->addComponent<DatiModelloAstronave>();
        dati->distanzaAvanti = 0.1f;
        GameObject* holder = h->create("OggettoSparo", nave);
        sparo = holder->addComponent<SparoAttivo>();
        GameObject* canvas = h->create("CanvasScreen");
        menu = h->create("MenuButton", canvas)->addComponent<Button>();
        menu->onClick.addListener([this] { ++clicMenu; });
        modale = h->create("ModalPanel", canvas);
        // The dialog starts closed because an open one keeps the thumb from being grabbed; the
        // table rows that need it switch it on.
        modale->setActive(false);
        im = pollice->addComponent<InputManager>();
        h->frames(1);
        // The holder already hangs under the ship here, so the lookup has something to find; the
        // tests then read the guns' state through `sparo`.
        im->trovaOggettoSparo();
    }

    // Takes a point in world units and converts it to screen coordinates, since the simulated
    // pointer works on the screen.
    void premi(Vec3 mondo) {
        input->pressPointer(schermo(mondo));
        h->frames(1);
    }
    // Moves a finger that is already down; without an earlier premi() there is no press for the
    // drag to continue.
    void trascina(Vec3 mondo) {
        input->movePointer(schermo(mondo));
        h->frames(1);
    }
    // Lifts the finger where it last was, so the release adds no movement of its own.
    void rilascia() {
        input->releasePointer(input->state().position);
        h->frames(1);
    }
    Vec3 posPollice() const { return pollice->transform().position(); }

    GameObject* pollice = nullptr;
    GameObject* nave = nullptr;
    GameObject* modale = nullptr;
    DatiModelloAstronave* dati = nullptr;
    SparoAttivo* sparo = nullptr;
    Button* menu = nullptr;
    InputManager* im = nullptr;
    int clicMenu = 0;
};

struct CasoPresa {
    const char* nome;
    Vec3 pressione;  // where the finger goes down
    bool bloccato;
    bool pannelloAperto;
    // Expected outcome, used twice: for the drag flag right after the press and for the guns one
    // frame later.
    bool presa;
};

TEST_F(InputManagerTest, GrabsOnlyTheThumbUnderOrJustBeyondTheFinger) {
    const std::vector<CasoPresa> casi = {
        {"on the thumb", {0.2f, -3.1f, 0}, false, false, true},
        // 0.4 above the top edge: the ray runs away from the origin, down onto the thumb.
        {"just short of the thumb along the ray", {0, -2.1f, 0}, false, false, true},
        // 0.4 below the bottom edge: the ray runs on downwards, away from it.
        {"beside the thumb, away from the origin", {0, -3.9f, 0}, false, false, false},
        {"far from the thumb", {2, -3, 0}, false, false, false},
        {"dragging blocked", {0, -3, 0}, true, false, false},
        {"dialog open", {0, -3, 0}, false, true, false},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The rows share one thumb and one manager, so the position and the drag flag are put back
        // before each press.
        pollice->transform().setPosition({0, -3, 0});
        im->trascinando = false;
        im->trascinamentoBloccato = caso.bloccato;
        modale->setActive(caso.pannelloAperto);
        premi(caso.pressione);
        EXPECT_EQ(im->trascinando, caso.presa);
        EXPECT_EQ(sparo->attivo, false) << "the guns start with the first drag frame";
        h->frames(1);
        EXPECT_EQ(sparo->attivo, caso.presa);
        rilascia();
        // The next row expects the guns off right after its press, so they are cleared here
        // whatever the release did.
        sparo->attivo = false;
    }
}

TEST_F(InputManagerTest, SlidingOntoTheThumbGrabsItWithoutAJump) {
    premi({1.5f, -3, 0});
    EXPECT_FALSE(im->trascinando);
    // The finger comes down 1.5 to the right, misses, and slides on. The grab happens with the
    // finger 0.3 right of and 0.2 below the thumb's centre, and that offset is kept: the thumb
    // stays at (0, -3).
    trascina({0.3f, -3.2f, 0});
    ASSERT_TRUE(im->trascinando);
    EXPECT_NEAR(posPollice().x, 0, 1e-4f);
    EXPECT_NEAR(posPollice().y, -3, 1e-4f);
    trascina({1.3f, -2.2f, 0});
    // The same point is sent twice to give the thumb a second frame to get there. Finger (1.3,
    // -2.2) less the offset (0.3, -0.2) puts the thumb at (1, -2).
    trascina({1.3f, -2.2f, 0});
    EXPECT_NEAR(posPollice().x, 1, 1e-3f);
    EXPECT_NEAR(posPollice().y, -2, 1e-3f);
    EXPECT_NEAR(nave->transform().position().x, 1, 1e-3f) << "the ship rides on the thumb";
}

struct CasoRilascio {
    const char* nome;
    bool pausaAlRilascio;
    bool sparoDopoRilascio;
    // Cancels the pause on release: the last row sets both this and pausaAlRilascio and expects
    // time to keep running.
    bool nonPausare;
    bool pausa;
    bool sparoAcceso;
};

TEST_F(InputManagerTest, ReleaseStopsTheGunsAndPausesWhenTheLevelAsks) {
    const std::vector<CasoRilascio> casi = {
        {"plain release", false, false, false, false, false},
        {"pause on release", true, false, false, true, false},
        {"keeps firing after release", false, true, false, false, true},
        {"release after the slot machine", true, false, true, false, false},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // An earlier row may have left the game paused at scale 0, so each row starts again from
        // the level's own scale.
        Time::setTimeScale(gestore->scalaTempo);
        gestore->pausaAlRilascio = caso.pausaAlRilascio;
        gestore->sparoDopoRilascio = caso.sparoDopoRilascio;
        pollice->transform().setPosition({0, -3, 0});
        premi({0, -3, 0});
        // The press frame only grabs; the guns come on in this second frame.
        h->frames(1);
        ASSERT_TRUE(sparo->attivo);
        im->nonPausareAlRilascio = caso.nonPausare;
        input->releasePointer(input->state().position);
        h->frames(1);
        EXPECT_FALSE(im->trascinando);
        EXPECT_EQ(sparo->attivo, caso.sparoAcceso);
        // A pause shows as a time scale of exactly 0, so one comparison covers the rows with and
        // without it.
        EXPECT_EQ(Time::timeScale() == 0, caso.pausa);
        if (caso.pausa) {
            premi({0, -3, 0});
            EXPECT_FLOAT_EQ(Time::timeScale(), gestore->scalaTempo) << "touching the thumb resumes";
            rilascia();
        }
        // The row that keeps firing leaves the guns on. Uncleared, they would let the next row's
        // ASSERT_TRUE pass before its own drag had started them.
        sparo->attivo = false;
    }
}

TEST_F(InputManagerTest, ShipAheadSlidesOneStepAFrameAndTheThumbJumpsOnRelease) {
    salvataggi->record.astronaveAvantiDito = true;
    // The maximum is no multiple of the 0.04 step, so the test can tell stopping at the limit from
    // stopping at the first step past it.
    im->avanzamentoMassimo = 0.1f;
    premi({0, -3, 0});
    ASSERT_TRUE(im->trascinando);
    h->frames(1);
    // The press frame adds nothing; each frame after it adds 0.04. At 0.08 the value is still
    // below 0.1, so one more step is taken to 0.12, and the frames left over change nothing.
    EXPECT_NEAR(im->avanzamento, 0.04f, 1e-5f);
    h->frames(1);
    EXPECT_NEAR(im->avanzamento, 0.08f, 1e-5f);
    h->frames(5);
    EXPECT_NEAR(im->avanzamento, 0.12f, 1e-5f) << "stops at the first step past the maximum";
    const float yPollice = posPollice().y;
    rilascia();
    // The thumb rises by 0.1, not by the 0.12 the slide had reached, while the ship returns to its
    // place on the thumb and the slide goes back to 0.
    EXPECT_NEAR(posPollice().y, yPollice + 0.1f, 1e-4f);
    EXPECT_EQ(nave->transform().localPosition(), (Vec3{0, 0, 0}));
    EXPECT_FLOAT_EQ(im->avanzamento, 0);
}

// A pause that came while dragging was blocked (the ship down, its countdown frozen by the pause) must
// still end at a touch on the thumb, or nothing could ever lift the block again.
TEST_F(InputManagerTest, ATouchOnTheThumbEndsAPauseWhileDraggingIsBlockedWithoutGrabbing) {
    im->trascinamentoBloccato = true;
    gestore->pausa(true);
    h->frames(1);
    // This touch lands two units to the right of the thumb. It shows that the position of the
    // touch matters, not just that a finger came down.
    premi({2, -3, 0});
    EXPECT_EQ(Time::timeScale(), 0) << "a touch beside the thumb resumes nothing";
    rilascia();
    premi({0, -3, 0});
    EXPECT_FLOAT_EQ(Time::timeScale(), gestore->scalaTempo);
    EXPECT_FALSE(im->trascinando) << "the drag waits for the block to lift";
    rilascia();
}

TEST_F(InputManagerTest, KeysMoveTheThumbWhileDraggingIsBlocked) {
    im->trascinamentoBloccato = true;
    input->pressKey(KeyCode::RightArrow);
    h->frames(61);
    input->releaseKey(KeyCode::RightArrow);
    h->frames(1);
    // Fifteen units in about sixty frames is 0.25 a frame, so the tolerance of 0.3 forgives one
    // frame more or less. The fixture puts no clamp on the thumb, which can therefore run far past
    // the side of the screen.
    EXPECT_NEAR(posPollice().x, 15, 0.3f);
}

TEST_F(InputManagerTest, NothingButTheLookupRunsWhileTheShipLiesOnThePickUpLayer) {
    // Layer 20 marks the ship as a pick-up. A key and a touch are then given together, and neither
    // may have an effect in the eleven frames that follow.
    nave->setLayer(20);
    input->pressKey(KeyCode::RightArrow);
    premi({0, -3, 0});
    h->frames(10);
    EXPECT_FALSE(im->trascinando);
    EXPECT_FLOAT_EQ(posPollice().x, 0);
}

TEST_F(InputManagerTest, TheThumbClimbsWithTheCameraUnlessTheShipIsAPickUp) {
    h->scene().suspendCallbacks();  // the scroll's speed is read; the camera itself stays put
    camera->gameObject().addComponent<CameraMovement>()->velocita = 1.5f;
    h->scene().resumeCallbacks();
    h->seconds(1);
    // One second at 1.5 units a second lifts the thumb from -3 to -1.5, with no finger or key
    // involved.
    EXPECT_NEAR(posPollice().y, -3 + 1.5f, 0.03f);
    // The test does not write this field; the manager has taken the speed from the CameraMovement
    // on the camera.
    EXPECT_FLOAT_EQ(im->velocitaCamera, 1.5f);
    nave->setLayer(20);
    // The height is read after the layer change, so the second run measures the pick-up state
    // alone.
    const float y = posPollice().y;
    h->seconds(1);
    EXPECT_FLOAT_EQ(posPollice().y, y);
}

TEST_F(InputManagerTest, EscapePressesTheMenuButtonOnlyWhileItIsLive) {
    input->pressKey(KeyCode::Escape);
    h->frames(1);
    input->releaseKey(KeyCode::Escape);
    h->frames(1);
    // Counted after the key is up again, so one press and release must give one click, not two.
    EXPECT_EQ(clicMenu, 1);
    menu->gameObject().setActive(false);
    input->pressKey(KeyCode::Escape);
    h->frames(1);
    input->releaseKey(KeyCode::Escape);
    h->frames(1);
    EXPECT_EQ(clicMenu, 1) << "a deactivated menu button does nothing";
}

TEST_F(InputManagerTest, MissingHudObjectsAreLoggedOnceAndTheThumbStillWorks) {
    destroy(GameObject::find("CanvasScreen"));
    // One frame lets the removal of the canvas and its children take effect before the manager
    // needs them.
    h->frames(1);
    input->pressKey(KeyCode::Escape);
    premi({0, -3, 0});
    // Escape needs the menu button and the touch needs the dialog. Both stay missing over several
    // frames, yet each is logged once.
    h->frames(5);
    EXPECT_TRUE(im->trascinando);
    EXPECT_EQ(h->log().count("InputManager: oggetto mancante: CanvasScreen/MenuButton"), 1);
    EXPECT_EQ(h->log().count("InputManager: oggetto mancante: CanvasScreen/ModalPanel"), 1);
}

// Homing-missile targets from taps and drags on enemies, with the part "MissiliARicerca1" owned.
class BersagliTest : public InputManagerTest {
protected:
    void SetUp() override {
        InputManagerTest::SetUp();
        GameObject* canvas = GameObject::find("CanvasScreen");
        for (const char* nome : {"target01", "target02", "target03"}) {
            GameObject* m = h->create(nome, canvas);
            // The marker's image and its number start hidden, so a test that finds them shown
            // knows that a mark did it.
            m->addComponent<Image>()->setEnabled(false);
            Text* t = h->create("numTarget", m)->addComponent<Text>();
            t->text = "1";
            t->setEnabled(false);
        }
        inventario = h->create("TavolaElementiPosseduti", canvas)->addComponent<Inventario>();
        parte = h->create("MissiliARicerca1", h->create("Componenti", nave));
        // The part is kept off while it is wired up and is switched on once the level object holds
        // the part, the launcher and the ship.
        parte->setActive(false);
        lanciatore = parte->addComponent<MissiliARicerca>();
        lanciatore->missiliDisponibili = 3;
        gestore->componentiNave.emplace_back(parte);
        gestore->oggettoMissili = parte;
        gestore->astronave = nave;
        parte->setActive(true);
        nemico = conCollider("Nemico", {1, 1, 0}, 0.6f);
        nemico->setLayer(9);
        h->frames(1);
    }

    // Press at `da`, release at `a` one frame later.
    void gesto(Vec3 da, Vec3 a) {
        // Press, move and release take a frame each, so the manager sees the finger at both ends
        // even when they are the same point.
        premi(da);
        input->movePointer(schermo(a));
        h->frames(1);
        rilascia();
    }

    Inventario* inventario = nullptr;
    GameObject* parte = nullptr;
    GameObject* nemico = nullptr;
    MissiliARicerca* lanciatore = nullptr;
};

TEST_F(BersagliTest, ATapOnAnEnemyMarksItAndADragFromItUnmarksIt) {
    Time::setTimeScale(0);  // nothing moves and no salvo leaves
    struct Caso {
        const char* nome;
        Vec3 da, a;
        bool parteAccesa, dialogo;
        // A running total, not a count for the row: the launcher is shared and its list is not
        // emptied in between. The totals go 1, 2, then back to 1 when the drag takes one mark
        // away, and the last three rows leave it there.
        std::size_t bersagli;
    } casi[] = {
        {"tap", {1, 1, 0}, {1, 1, 0}, true, false, 1},
        {"tap moving under 0.1 on each axis", {1, 1, 0}, {1.08f, 0.92f, 0}, true, false, 2},
        {"drag from the enemy", {1, 1, 0}, {1.5f, 1, 0}, true, false, 1},
        {"press on nothing, release on the enemy", {-1, 1, 0}, {1, 1, 0}, true, false, 1},
        {"dialog open", {1, 1, 0}, {1, 1, 0}, true, true, 1},
        {"part not owned", {1, 1, 0}, {1, 1, 0}, false, false, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        parte->setActive(c.parteAccesa);
        modale->setActive(c.dialogo);
        gesto(c.da, c.a);
        EXPECT_EQ(lanciatore->bersagli.size(), c.bersagli);
    }
}

TEST_F(BersagliTest, WhileTheThumbIsDraggedTapsMarkNothing) {
    premi({0, -3, 0});
    ASSERT_TRUE(im->trascinando);
    // The finger ends up on the enemy, so a target would be marked if the release alone decided
    // it; the drag of the thumb rules it out.
    trascina({1, 1, 0});
    rilascia();
    EXPECT_TRUE(lanciatore->bersagli.empty());
}

// The object pressed is held until the release: one removed meanwhile counts as no hit at all.
TEST_F(BersagliTest, AnEnemyDestroyedBetweenPressAndReleaseIsNoHit) {
    premi({1, 1, 0});
    destroy(nemico);
    // The removal has to be complete before the finger is lifted, hence a frame in between.
    h->frames(1);
    rilascia();
    EXPECT_TRUE(lanciatore->bersagli.empty());
}

// The way a player marks targets on a level that pauses on release: lift the finger, tap, grab again.
TEST_F(BersagliTest, MarkedDuringThePauseTheSalvoLeavesWhenTheThumbIsGrabbed) {
    gestore->pausaAlRilascio = true;
    Time::setTimeScale(gestore->scalaTempo);
    premi({0, -3, 0});
    rilascia();
    ASSERT_EQ(Time::timeScale(), 0);
    // Three taps on one enemy mark it three times, which the first marker shows as the text "3"
    // and which uses up the three missiles available.
    for (int i = 0; i < 3; ++i) gesto({1, 1, 0}, {1, 1, 0});
    Transform* mirino = GameObject::find("CanvasScreen")->transform().find("target01");
    EXPECT_TRUE(mirino->gameObject().getComponent<Image>()->enabled());
    EXPECT_EQ(mirino->find("numTarget")->gameObject().getComponent<Text>()->text, "3");
    EXPECT_TRUE(GameObject::findGameObjectsWithTag("Missile").empty());
    premi({0, -3, 0});
    EXPECT_FLOAT_EQ(Time::timeScale(), gestore->scalaTempo);
    EXPECT_FALSE(mirino->gameObject().getComponent<Image>()->enabled()) << "the resume hides the markers";
    // Dividing by the level's scale makes 0.26 seconds of game time pass whatever that scale is:
    // at 0.5 the run lasts 0.52 seconds. Three marks must by then have sent three missiles.
    h->seconds(0.26f / gestore->scalaTempo);
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Missile").size(), 3u);
}

}  // namespace
}  // namespace zv::test
