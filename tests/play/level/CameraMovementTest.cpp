/*
 * Checks how the camera's climb slows to a stop and picks up again, how the camera drifts sideways
 * with the ship, and where the side walls stand. Ferma() and Riparti() change the speed by one
 * step per interval, so the expected values follow from the game time passed divided by the
 * interval. The cases on a bare camera use scroll(); those that depend on level settings use
 * livello(), which applies them before the manager wakes. The wall case builds its own camera and
 * objects.
 */
#include <gtest/gtest.h>

#include "AmbienteLivello.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "play/level/AttaccaABordiCamera.hpp"
#include "play/level/SettaMuri.hpp"
#include "play/player/PlayerConfiniViewport.hpp"

namespace zv::test {
namespace {

// A camera scroll on its own (no level manager, so it keeps its speed), frame by frame.
class CameraMovementTest : public AmbienteLivello {
protected:
    // Fills `camera` but not `scorrimento`, so a test must use the pointer returned. A livello()
    // call after it would find `camera` set and skip oggettiDiScena().
    CameraMovement* scroll(float velocita = 1) {
        camera = h.create("Main Camera");
        camera->addComponent<Camera>();
        auto* c = camera->addComponent<CameraMovement>();
        c->velocita = velocita;
        h.frames(1);
        return c;
    }
    // Steps of 1/60 s until `secondi` of game time have passed.
    void tempo(float secondi) { h.frames(static_cast<int>(std::lround(secondi * 60))); }
};

// From 1, steps of 0.03 need 34 intervals: 33 leave 0.01, and the last must end at 0, not -0.02.
// The test waits 35 in all, one to spare.
TEST_F(CameraMovementTest, StopRampsDownBy003PerIntervalUntilStill) {
    CameraMovement* c = scroll();
    c->Ferma(0, 0.2f, false);
    tempo(0.2f);
    EXPECT_NEAR(c->velocita, 0.97f, 1e-4f);
    tempo(34 * 0.2f);
    EXPECT_FLOAT_EQ(c->velocita, 0);
    EXPECT_FALSE(c->inArresto);
    EXPECT_TRUE(c->InArresto());  // only because the speed is 0
    const float y = camera->transform().position().y;
    h.frames(30);
    EXPECT_FLOAT_EQ(camera->transform().position().y, y);
}

// The second restart comes while the stop is still running, after about ten of its steps, and must
// cancel it. The 4 s that follow hold 40 intervals, ample to regain the speed.
TEST_F(CameraMovementTest, RestartRampsBackToTheSavedSpeedAndAtItChangesNothing) {
    CameraMovement* c = scroll();
    c->Riparti(0.2f, false);
    h.frames(60);
    EXPECT_FLOAT_EQ(c->velocita, 1);
    EXPECT_TRUE(c->inRipartenza);  // stays set until a stop clears it
    c->Ferma(0, 0.1f, false);
    tempo(1);
    EXPECT_FALSE(c->inRipartenza);
    const float v = c->velocita;
    EXPECT_LT(v, 1);
    c->Riparti(0.1f, false);
    EXPECT_FALSE(c->inArresto);
    tempo(4);
    EXPECT_FLOAT_EQ(c->velocita, 1);
    // A restart that had speed to regain clears its flag when done, unlike the first one, made at
    // full speed.
    EXPECT_FALSE(c->inRipartenza);
}

// The 120 frames would be 2 s, ten steps of the stop, but at time scale 0 neither the height nor
// the speed may change. The fixture's destructor sets the scale back to 1.
TEST_F(CameraMovementTest, ClimbsAtItsSpeedAndFreezesAtTimeScaleZero) {
    CameraMovement* c = scroll(2);
    const float y0 = camera->transform().position().y;
    tempo(1);
    EXPECT_NEAR(camera->transform().position().y - y0, 2, 1e-3f);
    c->Ferma(0, 0.2f, false);
    Time::setTimeScale(0);
    const float y1 = camera->transform().position().y;
    h.frames(120);
    EXPECT_FLOAT_EQ(camera->transform().position().y, y1);
    EXPECT_FLOAT_EQ(c->velocita, 2);
}

// Switching the scroll off sets the speed to 0 but keeps the speed to return to, so Riparti()
// still brings it up to 1.
TEST_F(CameraMovementTest, LevelWithoutScrollStandsStillYetARestartStartsIt) {
    Gestore* g = livello([](Gestore& gg) { gg.scorrimentoAttivo = false; });
    (void)g;
    h.frames(2);
    EXPECT_FLOAT_EQ(scorrimento->velocita, 0);
    const float y = camera->transform().position().y;
    h.frames(30);
    EXPECT_FLOAT_EQ(camera->transform().position().y, y);
    scorrimento->Riparti(0.1f, false);
    h.frames(600);
    EXPECT_FLOAT_EQ(scorrimento->velocita, 1);
}

TEST_F(CameraMovementTest, LayerSpeedsRampToZeroAndBackAndReachTheManager) {
    Gestore* g = livello([](Gestore& gg) {
        gg.scorrimentoAttivo = true;
        gg.velocitaStrato = -0.06f;
        gg.velocitaStrato2 = 0.5f;
    });
    h.frames(2);
    scorrimento->Ferma(0, 0.1f, false);
    // Half a second is about five intervals: enough for the layer to go from -0.06 to 0, while the
    // camera, losing 0.03 at a time, is still near 0.85. The restart below therefore catches the
    // camera in mid-stop.
    h.frames(30);
    EXPECT_FLOAT_EQ(scorrimento->velocitaStrato, 0);
    EXPECT_FLOAT_EQ(scorrimento->velocitaStrato2, 0.5f);  // a positive layer speed is left alone
    EXPECT_FLOAT_EQ(g->velocitaStrato, 0);
    scorrimento->Riparti(0.1f, false);
    h.frames(30);
    EXPECT_FLOAT_EQ(scorrimento->velocitaStrato, -0.06f);
    EXPECT_FLOAT_EQ(g->velocitaStrato, -0.06f);
}

// The climb speed is 0, so only the drift of 1 unit per second moves the camera. The tolerance of
// 0.02 covers one frame of drift, 1/60.
TEST_F(CameraMovementTest, SideDriftOnlyInsideTheAllowedExcursion) {
    struct Caso {
        bool sinistra, destra;
        float escursione, x, atteso;  // camera x after one second
    };
    const Caso casi[] = {
        {true, false, 1, 0, -1},            // drifts left
        {false, true, 1, 0, 1},             // drifts right
        {true, false, 0.5f, -0.5f, -0.5f},  // already at the left limit
        {true, false, 0, 0, 0},             // no excursion: never drifts
        {false, false, 1, 0.3f, 0.3f},      // ship in the middle
    };
    CameraMovement* c = scroll(0);
    GameObject* nave = h.create("PlayerShip");
    auto* confini = nave->addComponent<PlayerConfiniViewport>();
    // Disabled so that its own update does not overwrite the flags set by hand.
    confini->setEnabled(false);  // the test sets its flags
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.x);
        c->confini = confini;
        camera->transform().setPosition({k.x, 0, -10});
        h.frames(1);
        confini->vicinoSinistra = k.sinistra;
        confini->vicinoDestra = k.destra;
        confini->escursioneCamera = k.escursione;
        // Placed again because the frame above ran with the previous case's flags and may have
        // moved the camera.
        camera->transform().setPosition({k.x, 0, -10});
        tempo(1);
        EXPECT_NEAR(camera->transform().position().x, k.atteso, 0.02f);
    }
}

// Each wall stands outside its edge by its width plus 0.126. For a view from -3 to 3 that gives
// -4.126 on the left, with a width of 1, and 5.126 on the right, with the fixed width of 2.
TEST_F(CameraMovementTest, WallsPlacedJustOutsideTheView) {
    camera = h.create("Main Camera");
    auto* cam = camera->addComponent<Camera>();
    h.frames(1);
    const float sinistra = cam->screenToWorldPoint({0, 0, 0}).x;
    const float larghezzaVista = 2 * cam->orthographicSize * cam->aspect();
    struct Caso {
        const char* nome;
        bool bordoSinistro, larghezzaFissa;
        float larghezza, atteso;
    };
    const Caso casi[] = {
        {"MuroSx", true, false, 0, sinistra - 1 - 0.126f},
        {"MuroDx", false, true, 2, larghezzaVista + sinistra + 2 + 0.126f},
    };
    // With callbacks suspended the walls do not wake as their components are added, so the edge
    // and width are set before activateTree() starts them.
    h.scene().suspendCallbacks();
    std::vector<GameObject*> muri;
    for (const Caso& k : casi) {
        GameObject* muro = h.create(k.nome);
        muro->addComponent<BoxCollider2D>();
        auto* a = muro->addComponent<AttaccaABordiCamera>();
        a->bordoSinistro = k.bordoSinistro;
        a->bordoDestro = !k.bordoSinistro;
        a->larghezzaFissa = k.larghezzaFissa;
        a->larghezza = k.larghezza;
        muro->transform().setLocalPosition({0, 4, 1});
        muri.push_back(muro);
    }
    GameObject* posa = h.create("Muri");
    posa->addComponent<SettaMuri>();
    h.scene().resumeCallbacks();
    for (GameObject* m : muri) h.scene().activateTree(*m);
    h.scene().activateTree(*posa);
    h.frames(2);
    for (std::size_t i = 0; i < muri.size(); ++i) {
        EXPECT_NEAR(muri[i]->transform().localPosition().x, casi[i].atteso, 1e-4f);
        // Only x is changed; the height given to the wall stays.
        EXPECT_FLOAT_EQ(muri[i]->transform().localPosition().y, 4);
    }
    h.seconds(1.1f);
    // The object that places the walls is needed only at the start and must have switched itself
    // off by now.
    EXPECT_FALSE(posa->activeSelf());
}

}  // namespace
}  // namespace zv::test
