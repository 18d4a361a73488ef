/*
 * Builds whole levels in the test scene and checks what `Gestore` sets up, keeps running and
 * undoes. `livello` takes a function that adjusts the manager before the level starts, so start
 * height and time scale have to be given there; afterwards the tests look the results up by object
 * name or through the manager's fields. Time scale and target frame rate are global, and the pause
 * tests follow them through `pausa` and `riprendi`. Tests that build a level again first clear the
 * scene and drop the fixture's `camera` pointer.
 */
#include <gtest/gtest.h>

#include "AmbienteLivello.hpp"
#include "fx/AttivaComandiDopoTotSec.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "play/level/Bufferaggi.hpp"
#include "state/pool/ObjectPool.hpp"

namespace zv::test {
namespace {

class GestoreTest : public AmbienteLivello {};

struct CasoPartenza {
    float altezza;
    float pollice;
    float camera;
};

TEST_F(GestoreTest, StartHeightPutsThumbAndCameraApart) {
    // A raised start lifts the thumb and the camera by the same amount: 50 gives 50 - 2.985 =
    // 47.015 for the thumb. A negative height counts as no raise, so -10 lands where 0 does.
    for (CasoPartenza c : {CasoPartenza{0, -2.985f, 0}, {50, 47.015f, 50}, {-10, -2.985f, 0}}) {
        SCOPED_TRACE(c.altezza);
        // The pointer would otherwise still refer to the camera of the scene being cleared.
        camera = nullptr;
        h.scene().clearForLoad();
        livello([&](Gestore& g) { g.altezzaPartenza = c.altezza; });
        EXPECT_NEAR(GameObject::find("Pollice")->transform().position().y, c.pollice, 1e-4f);
        EXPECT_NEAR(GameObject::find("Main Camera")->transform().position().y, c.camera, 1e-4f);
    }
}

TEST_F(GestoreTest, BuildsShipHudAndBlocksTheThumb) {
    Gestore* g = livello([](Gestore& gg) { gg.scalaTempo = 0.5f; });
    GameObject* nave = GameObject::find("Pollice/PlayerShip");
    ASSERT_NE(nave, nullptr);
    EXPECT_EQ(g->astronave.get(), nave);
    EXPECT_NE(GameObject::find("CanvasScreen"), nullptr);
    EXPECT_EQ(g->componentiNave.size(), 2u);
    for (auto& parte : g->componentiNave) EXPECT_FALSE(parte->activeSelf());
    EXPECT_TRUE(pollice->getComponent<InputManager>()->trascinamentoBloccato);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_EQ(CaricamentoLivello::scenaDaCaricare, "");
    // The three pause buttons wait hidden; the map's editor layers are gone once the frame ends.
    EXPECT_FALSE(GameObject::find("CanvasScreen")->transform().find("MenuButton")->gameObject().activeSelf());
    h.frames(1);
    EXPECT_EQ(GameObject::find("Nemici"), nullptr);
    EXPECT_EQ(GameObject::find("Ostacoli"), nullptr);
    EXPECT_NE(GameObject::find("Portale(Clone)"), nullptr);
}

// The level blocks the thumb as it builds; only the level's start delay lifts the block, in game time.
TEST_F(GestoreTest, ThumbBlockedUntilTheStartDelayHasPassed) {
    livello([](Gestore& g) {
        g.scalaTempo = 0.5f;
        g.gameObject().addComponent<AttivaComandiDopoTotSec>()->secondi = 1;
    });
    auto* input = pollice->getComponent<InputManager>();
    EXPECT_TRUE(input->trascinamentoBloccato);
    // The delay of 1 is game time, which runs at half speed here: 1.9 s of frames make 0.95 and
    // leave the block on, 2.1 s make 1.05 and lift it.
    h.seconds(1.9f);
    EXPECT_TRUE(input->trascinamentoBloccato);
    h.seconds(0.2f);
    EXPECT_FALSE(input->trascinamentoBloccato);
}

TEST_F(GestoreTest, SpawnListsReversedWithPowerUpAndBricksFirst) {
    Gestore* g = livello();
    ASSERT_EQ(g->elementiNemici.size(), 2u);
    EXPECT_EQ(g->elementiNemici[0].nome, "SenzaSprite");
    ASSERT_EQ(g->elementiOggetti.size(), 3u);
    // In an ordinary pass the spawner examines the first ten pending records of a list, so a
    // record at the head is looked at from the first pass on.
    EXPECT_EQ(g->elementiOggetti[0].nome, "potenziamento_5");
    EXPECT_EQ(g->elementiOggetti[1].nome, "mattoncini");
    EXPECT_EQ(g->elementiOggetti[2].nome, "Mela");
}

TEST_F(GestoreTest, MoveToHeadIgnoresCaseAndLeavesListWithoutTheName) {
    std::vector<ElementoMappa> l(3);
    l[0].nome = "a";
    l[1].nome = "b";
    l[2].nome = "POTENZIAMENTO_5";
    Gestore::spostaElementoInTesta(l, "Potenziamento_5", 0);
    EXPECT_EQ(l[0].nome, "POTENZIAMENTO_5");
    Gestore::spostaElementoInTesta(l, "nessuno", 0);
    EXPECT_EQ(l[0].nome, "POTENZIAMENTO_5");
    EXPECT_EQ(l.size(), 3u);
}

TEST_F(GestoreTest, LevelNumberCaptionAndRunningTotalFromTheRecord) {
    struct Caso {
        std::int64_t master, salvato, atteso;
    };
    // The running total is the master score less what this planet last earned: 900 - 300 = 600. It
    // stops at 0, as 200 - 300 shows.
    for (Caso c : {Caso{900, 300, 600}, Caso{200, 300, 0}}) {
        SCOPED_TRACE(c.master);
        camera = nullptr;
        h.scene().clearForLoad();
        // The level number comes from the scene's name, so the name and the saved record must both
        // be in place before `livello` runs: `03` picks planet 3, and the caption shows it without
        // the zero.
        h.scene().setName("03-Liv");
        Persistenti p;
        p.PunteggioMaster = c.master;
        p.PianetaDiGioco[3].UltimoPunteggioMaturato = c.salvato;
        SalvataggioFile::impostaCartellaApplicazione(dati.path());
        scriviRecord(p, dati.path());
        Gestore* g = livello();
        ASSERT_TRUE(g->salvataggi);
        EXPECT_EQ(g->salvataggi->record.Livellooo, 3);
        EXPECT_EQ(g->salvataggi->record.PunteggioMasterTemporaneo, c.atteso);
        EXPECT_EQ(GameObject::find("CanvasScreen/Level")->getComponent<Text>()->text,
                  Localization::instance().get("Livello.ScrittaLivello") + " 3");
    }
}

TEST_F(GestoreTest, TimerTextFromTheFirstSecondInMinutesAndSeconds) {
    livello([](Gestore& g) { g.scalaTempo = 1; });
    Text* tempo = GameObject::find("CanvasScreen/Tempo")->getComponent<Text>();
    h.frames(50);
    EXPECT_EQ(tempo->text, "");
    while (Time::timeSinceLevelLoad() < 75.5f) h.frames(1);
    // The loop may overshoot 75.5 s, and the expected text holds just within that second: 75 s is
    // 60 + 15, shown as 01:15 with the fraction dropped.
    ASSERT_LT(Time::timeSinceLevelLoad(), 76);
    EXPECT_EQ(tempo->text, "01:15");
}

TEST_F(GestoreTest, TimerStopsOnceTheLevelHasEnded) {
    Gestore* g = livello([](Gestore& gg) { gg.scalaTempo = 1; });
    Text* tempo = GameObject::find("CanvasScreen/Tempo")->getComponent<Text>();
    h.seconds(2.5f);
    const std::string fermo = tempo->text;
    g->livelloFinito = true;
    h.seconds(3);
    EXPECT_EQ(tempo->text, fermo);
}

// Consuming the copied lists must leave the cached template whole for the next level of the run.
TEST_F(GestoreTest, TuningListsCopiedByValueSoASecondLevelStillPrewarms) {
    for (int passata = 0; passata < 2; ++passata) {
        SCOPED_TRACE(passata);
        camera = nullptr;
        h.scene().clearForLoad();
        Gestore* g = livello();
        ASSERT_EQ(g->listaCollezionabili.size(), 1u);
        EXPECT_EQ(g->listaCollezionabili[0], "Mela");
        const ObjectPool* scintille =
            ObjectPoolSystem::poolOf(Resources::load<GameObject>("Prefabbricati/Particellari/Scintilla"));
        ASSERT_NE(scintille, nullptr);
    }
    auto* modello = Resources::load<GameObject>("Prefabbricati/Player/TempScripts")->getComponent<Bufferaggi>();
    EXPECT_EQ(modello->collezionabili.size(), 1u);
    EXPECT_EQ(modello->particellari.size(), 1u);
}

TEST_F(GestoreTest, RestoredShipGetsItsColliderBack) {
    Gestore* g = livello();
    auto* collider = g->astronave->getComponent<PolygonCollider2D>();
    ASSERT_NE(collider, nullptr);
    collider->setEnabled(false);
    g->ripristinaNave();
    EXPECT_TRUE(collider->enabled());
}

TEST_F(GestoreTest, MissingSceneObjectsAreLoggedNotFatal) {
    // The two components are added with callbacks held back, so `Gestore` starts up when the tree
    // is activated, with the persistent data already beside it.
    h.scene().suspendCallbacks();
    GameObject* gc = h.create("GameController");
    gc->addComponent<DichiarazionePersistenti>();
    gc->addComponent<Gestore>();
    h.scene().resumeCallbacks();
    h.scene().activateTree(*gc);
    h.frames(3);
    EXPECT_TRUE(h.log().contains("missing scene object \"Pollice\""));
    EXPECT_TRUE(h.log().contains("missing scene object \"Main Camera\""));
    EXPECT_TRUE(h.log().contains("no map template"));
}

TEST_F(GestoreTest, ResumeAtTimeScaleOneOnlyRestoresTheFrameRate) {
    Gestore* g = livello([](Gestore& gg) { gg.scalaTempo = 1; });
    g->pausa(true);
    EXPECT_TRUE(g->inPausa());
    EXPECT_EQ(Time::targetFrameRate(), 30);
    EXPECT_TRUE(camera->getComponent<Camera>()->greyscale);
    // Setting the scale back to 1 by hand makes `riprendi` take its short way: the frame rate
    // returns to 60, but the grey view and the menu stay.
    Time::setTimeScale(1);
    g->riprendi();
    EXPECT_EQ(Time::targetFrameRate(), 60);
    EXPECT_TRUE(camera->getComponent<Camera>()->greyscale);
    EXPECT_TRUE(GameObject::find("MenuButton") != nullptr);
}

TEST_F(GestoreTest, PauseAndResumeAtTheLevelsTimeScale) {
    Gestore* g = livello([](Gestore& gg) { gg.scalaTempo = 0.5f; });
    g->pausa(true);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    // `find` passes over inactive objects, so a null further down means that the button is hidden.
    // The marker differs: its object stays active and its image is switched off.
    EXPECT_NE(GameObject::find("MenuButton"), nullptr);
    EXPECT_TRUE(GameObject::find("TuSeiQui")->getComponent<Image>()->enabled());
    g->riprendi();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_EQ(GameObject::find("MenuButton"), nullptr);
    EXPECT_FALSE(GameObject::find("TuSeiQui")->getComponent<Image>()->enabled());
    EXPECT_FALSE(camera->getComponent<Camera>()->greyscale);
    // On a level that already runs again, this call shows no menu and leaves the frame rate at 60.
    g->pausa(false);
    EXPECT_EQ(GameObject::find("MenuButton"), nullptr);
    EXPECT_EQ(Time::targetFrameRate(), 60);
}

TEST_F(GestoreTest, MarkerMirroredToTheLeftOfAShipRightOfCentre) {
    Gestore* g = livello();
    GameObject* segno = GameObject::find("TuSeiQui");
    g->pausa(true);
    EXPECT_NEAR(segno->transform().rotation().eulerAngles().y, 0, 1e-3f);
    pollice->transform().setPosition({2, pollice->transform().position().y, 0});
    // The marker's side is settled when the level pauses, so the moved ship needs a resume and a
    // second pause to show the change.
    g->riprendi();
    g->pausa(true);
    EXPECT_NEAR(segno->transform().rotation().eulerAngles().y, 180, 1e-3f);
}

TEST_F(GestoreTest, TimeScaleBackToOneWhenTheLevelSceneUnloads) {
    installPlay(h.engine());
    livello([](Gestore& g) { g.scalaTempo = 0.5f; });
    ASSERT_FLOAT_EQ(Time::timeScale(), 0.5f);
    ASSERT_TRUE(h.loadScene("Vuota"));
    // The time scale is global and outlives the scene; without the reset the next scene would run
    // at half speed.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

}  // namespace
}  // namespace zv::test
