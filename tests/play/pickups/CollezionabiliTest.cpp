// Collectibles as the player sees them: what a touch of the ship gives and when, the flight of
// fruits and gems, the lifetime, the energy flag, and the faults a pooled collectible must not
// carry into its next life (late timers, a double pick-up).
#include "../AmbienteGioco.hpp"
#include "platform/core/Transform.hpp"
#include "platform/data/Resources.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Material.hpp"
#include "play/enemies/MoveForward.hpp"
#include "play/hud/MostraPuntoIngame.hpp"
#include "play/level/GeneratoreElementi.hpp"
#include "play/pickups/ComportamentoCollez.hpp"
#include "play/pickups/GestoreComboESpeciali.hpp"
#include "play/pickups/GestoreDannoCollez.hpp"

namespace zv::test {
namespace {

// Where the ship waits between touches, well away from the spawn points used here.
constexpr Vec3 lontano{0, -50, 0};

// A ship with a real collider on a running physics world, so pick-ups happen by contact and not by
// direct calls. Tests move the ship onto a collectible and back to lontano, then read the score
// and the temporary planet's counters.
class Collezionabili : public AmbienteGioco {
protected:
    Collezionabili() {
        installPhysics(h.engine());
        gestore = gameController();
        score = preparaPunti(*gestore);
        nave = h.create("PlayerShip");
        nave->setLayer(8);
        spriteNave = conSprite(nave);
        nave->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
        nave->addComponent<CircleCollider2D>()->setRadius(0.3f);
        nave->transform().setPosition(lontano);
        gestore->astronave = nave;
        h.frames(1);
    }

    // A collectible of level 1 from the pool at `pos`, started.
    GestoreDannoCollez* collezionabile(const std::string& nome, Vec3 pos = {0, 2, 0}) {
        GameObject* templ = Resources::load<GameObject>(std::string(Gestore::cartellaOggetti) + nome);
        EXPECT_NE(templ, nullptr) << nome;
        GameObject* go = ObjectPoolSystem::Spawn(templ, pos, Quat{});
        // Lets the spawned collectible start before a test changes its fields or touches it.
        h.frames(1);
        return go->getComponent<GestoreDannoCollez>();
    }

    // The ship on the collectible for `fotogrammi` frames, then away again.
    void tocca(GestoreDannoCollez* c, int fotogrammi = 2) {
        // The ship goes to the collectible, not the reverse, so the collectible's own position is
        // unaffected. The last frame lets the separation take effect before the caller goes on.
        nave->transform().setPosition(c->transform().position());
        h.frames(fotogrammi);
        nave->transform().setPosition(lontano);
        h.frames(1);
    }

    // The tint is recognised by the material's name; a sprite without a material counts as not
    // blue.
    bool blu(const GestoreDannoCollez* c) const {
        const auto* sr = c->getComponent<SpriteRenderer>();
        return sr->material && sr->material->name == "Blue";
    }
    int frutti() const { return salvataggi->record.pianetaTemporaneo.Frutti; }
    int gemme() const { return salvataggi->record.pianetaTemporaneo.Diamanti; }

    Gestore* gestore = nullptr;
    Score* score = nullptr;
    GameObject* nave = nullptr;
    SpriteRenderer* spriteNave = nullptr;
};

// A collectible taken at first contact, with the points, fruits and gems that this one pick-up
// adds.
struct PresaSubito {
    const char* nome;
    bool senzaAttrazione;
    bool cadente;
    std::int64_t punti;
    int frutti, gemme;
};

TEST_F(Collezionabili, WhatIsTakenAtTheFirstTouchPaysAndCountsAtOnce) {
    const PresaSubito casi[] = {
        {"Fragola", true, false, 50, 1, 0},            // a fruit that is not drawn in
        {"Fragola", false, true, 50, 1, 0},            // a falling fruit
        {"Gemma", true, false, 100, 0, 1},             // a gem that is not drawn in
        {"Potenziamento_5", false, false, 100, 0, 0},  // no fruit, no gem: never drawn in
    };
    // Running totals, as the score is not reset between rows: 50, 100, 200, 300 points, with 2
    // fruits and 1 gem at the end.
    std::int64_t atteso = 0;
    int f = 0, g = 0;
    for (const PresaSubito& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + (c.cadente ? " falling" : ""));
        GestoreDannoCollez* d = collezionabile(c.nome);
        d->senzaAttrazione = c.senzaAttrazione;
        d->cadente = c.cadente;
        Ref<GameObject> go(&d->gameObject());
        nave->transform().setPosition(d->transform().position());
        h.frames(2);
        atteso += c.punti;
        f += c.frutti;
        g += c.gemme;
        EXPECT_EQ(score->punteggio, atteso);
        EXPECT_EQ(frutti(), f);
        EXPECT_EQ(gemme(), g);
        // Accepts an object that is gone as well as one that is inactive in its pool.
        EXPECT_FALSE(go && go->activeSelf());  // back in its pool
        nave->transform().setPosition(lontano);
        h.frames(1);
    }
}

TEST_F(Collezionabili, AFruitTouchedOnceFliesBlueAfterAFifthOfASecondAndIsTakenAtTheNextTouch) {
    GestoreDannoCollez* d = collezionabile("Fragola");
    // A single frame of contact starts the attraction without also counting as the second touch
    // that would take the fruit.
    tocca(d, 1);
    ASSERT_TRUE(d->inAttrazione);
    EXPECT_EQ(score->punteggio, 0);
    h.seconds(0.1f);
    EXPECT_FALSE(blu(d));
    // 0.1 + 0.15 s is past the 0.2 s at which the flight starts, whereas the check above fell
    // before it.
    h.seconds(0.15f);
    EXPECT_TRUE(blu(d));
    EXPECT_TRUE(d->getComponent<MoveForward>()->enabled());
    EXPECT_TRUE(d->raccoltaSuContatto);
    // The flight has carried the fruit off, so it is put back at a known place.
    d->transform().setPosition({0, 2, 0});  // the test's ship waits for it
    tocca(d);
    EXPECT_EQ(score->punteggio, 50);
    EXPECT_EQ(frutti(), 1);
}

TEST_F(Collezionabili, WithTheShipHiddenADrawnInFruitVanishesUnpaidButCountsAsAFruit) {
    GestoreDannoCollez* d = collezionabile("Fragola");
    Ref<GameObject> go(&d->gameObject());
    tocca(d, 1);
    // Hidden while the attraction step is still pending, since that step is where the ship's
    // visibility makes the difference.
    spriteNave->setEnabled(false);
    h.seconds(0.25f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(score->punteggio, 0);
    EXPECT_EQ(frutti(), 1);
}

TEST_F(Collezionabili, RegressionAFruitReturnedAndRespawnedWithinAFifthOfASecondNeitherFliesNorCountsTwice) {
    GestoreDannoCollez* d = collezionabile("Fragola");
    GameObject* go = &d->gameObject();
    tocca(d, 1);
    ASSERT_TRUE(d->inAttrazione);
    d->Die();  // a sweep takes it while its attraction step is pending
    // Removal itself counts the fruit, without paying points.
    EXPECT_EQ(frutti(), 1);
    GestoreDannoCollez* di_nuovo = collezionabile("Fragola", {1, 3, 0});
    ASSERT_EQ(&di_nuovo->gameObject(), go);  // the same pooled instance, in its next life
    // Twice the attraction delay, so a step surviving from the first life would have struck by
    // now.
    h.seconds(0.4f);
    EXPECT_FALSE(blu(di_nuovo));
    EXPECT_FALSE(di_nuovo->getComponent<MoveForward>()->enabled());
    EXPECT_FALSE(di_nuovo->inAttrazione);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(frutti(), 1);
}

// A drop's point multiplier belongs to that life: reused, the fruit is worth its template's points.
TEST_F(Collezionabili, RegressionAPointMultiplierDoesNotCompoundOverPoolReuse) {
    GestoreDannoCollez* d = collezionabile("Fragola");
    const std::int32_t base = d->punti;
    // The changed value stays on the instance when it returns to the pool; unless the next life
    // restores it, a further X4 would multiply it again.
    d->punti = base * 4;  // as the generator's "X4!" leaves it
    d->Die();
    GestoreDannoCollez* di_nuovo = collezionabile("Fragola");
    ASSERT_EQ(di_nuovo, d);
    EXPECT_EQ(di_nuovo->punti, base);
}

TEST_F(Collezionabili, RegressionADelayedPickUpDoesNotStrikeTheNextLife) {
    GestoreDannoCollez* d = collezionabile("Gemma");
    GameObject* go = &d->gameObject();
    d->senzaAttrazione = true;  // kept by the instance: a late pick-up would take it at once
    d->AttivaRaccoltaRitardata();
    d->Die();
    EXPECT_EQ(gemme(), 1);
    collezionabile("Gemma");
    // Longer than the half second of the delayed pick-up requested in the previous life.
    h.seconds(0.7f);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(score->punteggio, 0);
    EXPECT_EQ(gemme(), 1);
}

TEST_F(Collezionabili, TwoShipCollidersInOneStepOrASweepAfterThePickUpTakeItOnce) {
    // The smaller circle reaches 0.1 + 0.2 = 0.3 to the right, the edge of the first one, so both
    // overlap the fruit in the same step.
    auto* secondo = nave->addComponent<CircleCollider2D>();
    secondo->setRadius(0.2f);
    secondo->setOffset({0.1f, 0});
    GestoreDannoCollez* d = collezionabile("Fragola");
    d->senzaAttrazione = true;
    tocca(d);
    EXPECT_EQ(score->punteggio, 50);
    EXPECT_EQ(frutti(), 1);
    // Direct calls on a fruit already taken must change neither the points nor the count.
    d->Raccogli();
    d->Die();
    EXPECT_EQ(score->punteggio, 50);
    EXPECT_EQ(frutti(), 1);
}

TEST_F(Collezionabili, ADelayedPickUpWithoutAPowerUpIsSimplyTakenHalfASecondLater) {
    GestoreDannoCollez* d = collezionabile("Gemma");
    d->senzaAttrazione = true;
    d->AttivaRaccoltaRitardata();
    // The two waits bracket the delay: nothing at 0.45 s, taken by 0.55 s.
    h.seconds(0.45f);
    EXPECT_EQ(score->punteggio, 0);
    h.seconds(0.1f);
    EXPECT_EQ(score->punteggio, 100);
    EXPECT_EQ(gemme(), 1);
    EXPECT_FALSE(d->raccoltaSuContatto);
    EXPECT_FALSE(h.log().contains(LogLevel::Error, ""));
}

TEST_F(Collezionabili, AppearsAfterItsWaitAndGoesItsLifetimeLaterUnscored) {
    GestoreDannoCollez* d = collezionabile("Potenziamento_5");
    auto* cc = d->getComponent<ComportamentoCollez>();
    auto* sr = d->getComponent<SpriteRenderer>();
    // Puts the collectible back into its waiting state by hand, as it has already been through its
    // first frame.
    sr->setEnabled(false);
    cc->apparso = false;
    cc->attesa = 0.4f;
    cc->durataVita = 3.5f;
    // The checks sit close to both limits: 0.38 and 0.42 s around the appearance at 0.4, then 3.87
    // and 3.92 s around the end at 0.4 + 3.5 = 3.9. The lifetime therefore counts from the
    // appearance, not from the spawn.
    h.seconds(0.38f);
    EXPECT_FALSE(sr->enabled());
    h.seconds(0.04f);
    EXPECT_TRUE(sr->enabled());
    h.seconds(3.45f);
    EXPECT_TRUE(d->gameObject().activeSelf());
    h.seconds(0.05f);
    EXPECT_FALSE(d->gameObject().activeSelf());
    EXPECT_EQ(score->punteggio, 0);
}

TEST_F(Collezionabili, WithoutALifetimeItStaysUntilTaken) {
    GestoreDannoCollez* d = collezionabile("Potenziamento_5");
    // Zero means no limit, not an immediate end.
    d->getComponent<ComportamentoCollez>()->durataVita = 0;
    h.seconds(10);
    EXPECT_TRUE(d->gameObject().activeSelf());
}

TEST_F(Collezionabili, AnEnergyPickUpMarksTheSceneWhileItIsThere) {
    // The flag is static and may hold a value from earlier, so it is cleared to show that the
    // spawn sets it.
    CaricamentoLivello::energiaInScena = false;
    GestoreDannoCollez* d = collezionabile("Energia");
    EXPECT_TRUE(CaricamentoLivello::energiaInScena);
    d->Die();
    EXPECT_FALSE(CaricamentoLivello::energiaInScena);
}

TEST_F(Collezionabili, ABigPopupShowsInSize133) {
    GestoreDannoCollez* d = collezionabile("Gemma");
    d->senzaAttrazione = true;
    d->popupGrande = true;
    auto* popup = d->getComponent<MostraPuntoIngame>();
    d->Raccogli();
    ASSERT_TRUE(popup->testoPopup);
    EXPECT_EQ(popup->testoPopup->fontSize, 133);
}

TEST_F(Collezionabili, RemovalResetsTheCaptionAndTheWait) {
    GestoreDannoCollez* d = collezionabile("Fragola");
    auto* cc = d->getComponent<ComportamentoCollez>();
    cc->MostraTestoSotto("X2!");
    // A separate reference, because the component drops its own on removal and the caption must
    // still be checked afterwards.
    Ref<GameObject> didascalia = cc->didascalia;
    ASSERT_TRUE(didascalia);
    // Longer than the longest possible wait of 1 s, so the collectible has certainly appeared.
    h.seconds(1.1f);
    ASSERT_TRUE(cc->apparso);
    d->Die();
    EXPECT_FALSE(cc->apparso);
    EXPECT_FALSE(cc->didascalia);
    EXPECT_FALSE(didascalia && didascalia->activeSelf());
    // The wait is renewed for the next life and may be anything from 0 to 1 s, so only the range
    // can be checked.
    EXPECT_GE(cc->attesa, 0);
    EXPECT_LE(cc->attesa, 1);
}

}  // namespace
}  // namespace zv::test
