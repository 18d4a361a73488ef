// Enemy damage as the player sees it: hits, flashes, per-hit and death points, the view
// threshold, shields, the boss's missile rule, life thresholds, deaths without reward, a death that
// happens once, and the boss's death winning the level even though the boss itself is gone.
#include "../AmbienteGioco.hpp"
#include "fx/CollisionePermanente.hpp"
#include "platform/core/Transform.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/render/Material.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"
#include "play/hud/Score.hpp"
#include "play/weapons/GestoreDannoSparo.hpp"

namespace zv::test {
namespace {

class DannoNemici : public AmbienteGioco {
protected:
    // The order matters: preparaPunti stores the popup template on the level manager, so the
    // manager has to exist first. The camera sits at y = 0, which makes an enemy's world y its
    // height above the camera.
    DannoNemici() {
        gestore = gameController();
        score = preparaPunti(*gestore);
        h.create("Main Camera")->transform().setPosition({0, 0, -10});
    }

    // Builds an enemy that has already started. `sprite` is overwritten on each call, so bianco()
    // speaks for the enemy made last.
    GestoreDannoNemici* nemico(float vita, Vec3 pos = {0, 1, 0}) {
        GameObject* go = h.create("Nemico");
        go->setLayer(9);
        go->transform().setPosition(pos);
        sprite = conSprite(go);
        auto* n = go->addComponent<GestoreDannoNemici>();
        // Life has to be set before the frame below, because start records it as the starting life
        // that the half-life switch and reimposta() work from.
        n->vita = vita;
        n->puntiColpo = 10;
        n->puntiMorte = 100;
        h.frames(1);  // start: the starting life, the flash list, the popup component
        return n;
    }

    // The shot is asleep and only carries its data. Tests pass it to inoltraColpo by hand, so one
    // shot can hit several times and no physics step is involved.
    GameObject* sparo(float danno, int layer = 12, bool fuoriVista = false) {
        GameObject* go = h.create("Sparo");
        go->setLayer(layer);
        auto* s = addormentato<GestoreDannoSparo>(go);
        s->danno = danno;
        s->colpisceFuoriVista = fuoriVista;
        return go;
    }

    // A renderer without a material counts as not white; the null check has to come before the
    // name is read.
    bool bianco() const { return sprite->material && sprite->material->name == "Bianco"; }

    Gestore* gestore = nullptr;
    Score* score = nullptr;
    SpriteRenderer* sprite = nullptr;
};

// What one hit should leave behind: the remaining life, the running total of points and whether a
// flash begins.
struct Colpo {
    float vitaDopo;
    std::int64_t punteggioDopo;
    bool lampo;  // the hit starts the white flash
};

TEST_F(DannoNemici, ThreeHitsOfOneOnThreeLifeThenTheDeath) {
    GestoreDannoNemici* n = nemico(3);
    const Colpo colpi[] = {
        {2, 10, true},   // a popup of puntiColpo and a flash
        {1, 10, true},   // flash, no popup
        {0, 10, false},  // neither
    };
    GameObject* s = sparo(1);
    int i = 0;
    for (const Colpo& c : colpi) {
        SCOPED_TRACE(i++);
        // Cleared by hand because a flash outlasts the single frame between hits; without this the
        // flag left by the previous hit would hide that the last one starts none.
        n->flashAttivo = false;
        n->inoltraColpo(*s);
        EXPECT_FLOAT_EQ(n->vita, c.vitaDopo);
        EXPECT_EQ(score->punteggio, c.punteggioDopo);
        EXPECT_EQ(n->flashAttivo, c.lampo);
        if (c.lampo) {
            // The hit only raises the flag; the white material is looked for after a frame has
            // run.
            h.frames(1);
            EXPECT_TRUE(bianco());
        }
    }
    // Taken before the frame in which the enemy dies. After that frame `n` points to a destroyed
    // object, while the Ref can still be tested.
    Ref<GameObject> corpo(&n->gameObject());
    h.frames(1);
    // 10 from the first hit plus 100 for the death.
    EXPECT_EQ(score->punteggio, 110);  // the death popup of puntiMorte
    EXPECT_FALSE(corpo);               // no pool manages it: destroyed
}

TEST_F(DannoNemici, TheFlashLastsAFifthOfASecondThenTheNormalLookComesBack) {
    GestoreDannoNemici* n = nemico(10);
    n->inoltraColpo(*sparo(1));
    h.frames(1);
    EXPECT_TRUE(bianco());
    h.frames(30);  // 0.5 s of game time
    EXPECT_FALSE(bianco());
    EXPECT_FALSE(n->flashAttivo);
}

// One height above the camera, with whether the shot reaches out of view and whether the enemy
// should lose life.
struct CasoVista {
    const char* nome;
    float altezza;  // above the camera
    bool fuoriVista;
    bool ferito;
};

TEST_F(DannoNemici, ShotsDoNotHurtEnemiesTooFarAboveTheCameraButStillFlash) {
    // 4.1 and 4.3 stand on either side of the height limit. The third case repeats 4.3 with
    // colpisceFuoriVista set, which lifts the limit.
    const CasoVista casi[] = {
        {"in view", 4.1f, false, true},
        {"above the threshold", 4.3f, false, false},
        {"above, shot that hits out of view", 4.3f, true, true},
    };
    for (const CasoVista& c : casi) {
        SCOPED_TRACE(c.nome);
        // Enemies of earlier cases stay in the scene, but the hit is handed straight to `n`, so
        // they take no part.
        GestoreDannoNemici* n = nemico(5, {0, c.altezza, 0});
        n->inoltraColpo(*sparo(1, 12, c.fuoriVista));
        EXPECT_FLOAT_EQ(n->vita, c.ferito ? 4 : 5);
        EXPECT_TRUE(n->flashAttivo);
    }
}

TEST_F(DannoNemici, ABossTakesOneFromEachOfItsFirstThreeMissilesOnly) {
    GestoreDannoNemici* n = nemico(20);
    n->chiudeLivello = true;
    GameObject* missile = sparo(5, 23);
    // Layer 23 marks the missile. Its damage of 5 is replaced by 1 for a boss, and the fourth hit
    // takes nothing: 20, 19, 18, 17, 17.
    const float attese[] = {19, 18, 17, 17};
    for (float a : attese) {
        n->inoltraColpo(*missile);
        EXPECT_FLOAT_EQ(n->vita, a);
    }
    // Using up the missile allowance does not shield the boss from other shots: layers 12 and 16
    // still take their full 2, so 17 goes to 15 and then 13.
    n->inoltraColpo(*sparo(2, 12));
    EXPECT_FLOAT_EQ(n->vita, 15);
    n->inoltraColpo(*sparo(2, 16));
    EXPECT_FLOAT_EQ(n->vita, 13);
}

TEST_F(DannoNemici, DamageOnlyFromShotsTheShipAndObstacles) {
    struct Caso {
        int layer;
        bool conSparo;
        float vitaDopo;
    };
    // Both the layer and the damage component count. A shot of 2 on an accepted layer leaves 10 -
    // 2 = 8; layer 12 without the component leaves 10, and so does a real shot on layer 14, 0 or
    // 19.
    const Caso casi[] = {{12, true, 8},   {16, true, 8},  {25, true, 8}, {8, true, 8},  {13, true, 8},
                         {12, false, 10}, {14, true, 10}, {0, true, 10}, {19, true, 10}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.layer);
        GestoreDannoNemici* n = nemico(10);
        GameObject* altro = c.conSparo ? sparo(2, c.layer) : h.create("Pezzo");
        // Needed for the plain "Pezzo" object; sparo() has already set the layer on its own.
        altro->setLayer(c.layer);
        n->inoltraColpo(*altro);
        EXPECT_FLOAT_EQ(n->vita, c.vitaDopo);
    }
}

TEST_F(DannoNemici, NoHitCountsWhileAShieldExists) {
    GestoreDannoNemici* n = nemico(5);
    GameObject* scudo = h.create("Scudo");
    n->scudi.emplace_back(scudo);
    n->inoltraColpo(*sparo(1));
    EXPECT_FLOAT_EQ(n->vita, 5);
    EXPECT_FALSE(n->flashAttivo);
    h.scene().destroy(scudo);
    // Destruction takes effect with the frame, so the enemy's list still holds a live shield until
    // this has run.
    h.frames(1);
    n->inoltraColpo(*sparo(1));
    EXPECT_FLOAT_EQ(n->vita, 4);
}

TEST_F(DannoNemici, NameFilterLetsOnlyMatchingObjectsHit) {
    GestoreDannoNemici* n = nemico(5);
    n->filtroNome = "Laser";
    n->inoltraColpo(*sparo(1));
    EXPECT_FLOAT_EQ(n->vita, 5);
    GameObject* laser = sparo(1);
    // The filter is not an equality test: "Laser" has to match inside this longer clone name.
    laser->setName("LaserBlu(Clone)");
    n->inoltraColpo(*laser);
    EXPECT_FLOAT_EQ(n->vita, 4);
}

TEST_F(DannoNemici, HalfLifeSwitchesObjectsOnOnceInTheComponentsLife) {
    GestoreDannoNemici* n = nemico(20);
    GameObject* rinforzo = h.create("Rinforzo");
    rinforzo->setActive(false);
    n->attivaOggetti.SeHaRaggiuntoMetaVita = true;
    n->attivaOggetti.OggettiDaAttivare.emplace_back(rinforzo);
    GameObject* s = sparo(1);
    // Ten hits bring 20 down to exactly half, which must not trigger yet; the eleventh leaves 9
    // and does.
    for (int i = 0; i < 10; ++i) n->inoltraColpo(*s);  // life 10: not below half yet
    EXPECT_FALSE(rinforzo->activeSelf());
    n->inoltraColpo(*s);  // 9
    EXPECT_TRUE(rinforzo->activeSelf());
    // Switched off by hand so that the next hit, which leaves 8 and is still below half, would
    // show a second activation.
    rinforzo->setActive(false);
    n->inoltraColpo(*s);
    EXPECT_FALSE(rinforzo->activeSelf());
}

TEST_F(DannoNemici, KilledWithoutRewardStillExplodesAndPaysItsDeathPoints) {
    GestoreDannoNemici* n = nemico(5);
    n->uccidiSenzaPremio();
    EXPECT_TRUE(n->senzaDrop);
    h.frames(1);
    // Only puntiMorte is paid; the 10 points of puntiColpo are not, since no shot landed.
    EXPECT_EQ(score->punteggio, 100);
}

TEST_F(DannoNemici, DropsScatterAtTheDeathUnlessKilledWithoutReward) {
    gestore->listaCollezionabili = {"Fragola"};
    auto contaCollezionabili = [this] { return h.scene().findAllWithTag("Collezionabile").size(); };
    GestoreDannoNemici* n = nemico(1);
    // The upper bound is exclusive: a range of 3 to 4 has 3 as its single outcome, which makes the
    // count below exact.
    n->dropMin = 3;
    n->dropMax = 4;
    n->inoltraColpo(*sparo(1));
    h.frames(1);
    EXPECT_EQ(contaCollezionabili(), 3u);
    GestoreDannoNemici* m = nemico(1);
    m->dropMin = 3;
    m->dropMax = 4;
    m->uccidiSenzaPremio();
    h.frames(1);
    // The three drops of the first enemy are still in the scene, so an unchanged count means the
    // second one added none.
    EXPECT_EQ(contaCollezionabili(), 3u);
}

TEST_F(DannoNemici, LeavingTheScreenDiesWithoutPointsButLinkedEnemiesStillDie) {
    GestoreDannoNemici* n = nemico(5);
    GestoreDannoNemici* gregario = nemico(5, {2, 1, 0});
    n->collegati.emplace_back(&gregario->gameObject());
    // With esplode off, muori() pays nothing for this enemy. The linked one loses its life within
    // the same call and pays its own 100 in the next frame.
    n->esplode = false;
    n->muori();
    EXPECT_FLOAT_EQ(gregario->vita, 0);
    h.frames(1);
    EXPECT_EQ(score->punteggio, 100);  // the linked one's own death pays its points
}

TEST_F(DannoNemici, AnEnemyThatOnlyHidesAnotherObjectDiesOnce) {
    GestoreDannoNemici* n = nemico(1);
    GameObject* altro = h.create("Parte");
    // The death hides `altro` and leaves the enemy's own object active, so the component keeps
    // updating at zero life. Ten frames would pay 1000 points if the death were not remembered.
    n->nascondiAltroOggetto = true;
    n->oggettoDaNascondere = altro;
    n->inoltraColpo(*sparo(1));
    h.frames(10);
    EXPECT_EQ(score->punteggio, 100);  // one death, not one per frame
    EXPECT_FALSE(altro->activeSelf());
    EXPECT_TRUE(n->gameObject().activeSelf());
    // Restores the starting life of 1 and also clears the record of the death; without the second
    // part the next hit could not kill.
    n->reimposta();
    EXPECT_FLOAT_EQ(n->vita, 1);
    n->inoltraColpo(*sparo(1));
    h.frames(1);
    EXPECT_EQ(score->punteggio, 200);  // after a reset it can die again
}

TEST_F(DannoNemici, APooledEnemyComesBackAliveAndDiesAgain) {
    GameObject* modello = h.create("NavettaNemica");
    modello->setLayer(9);
    conSprite(modello);
    auto* m = modello->addComponent<GestoreDannoNemici>();
    m->vita = 2;
    m->puntiMorte = 100;
    // The template is switched off before its first frame, so the copies start and the template
    // itself does not.
    modello->setActive(false);
    for (int giro = 0; giro < 2; ++giro) {
        SCOPED_TRACE(giro);
        GameObject* go = ObjectPoolSystem::Spawn(modello, {0, 1, 0}, Quat{});
        ASSERT_NE(go, nullptr);
        h.frames(1);
        auto* n = go->getComponent<GestoreDannoNemici>();
        EXPECT_FLOAT_EQ(n->vita, 2);
        // A shot of 2 kills at once, and a killing hit gives no popup of its own, so each round
        // adds exactly 100.
        n->inoltraColpo(*sparo(2));
        h.frames(1);
        // The pool deactivates the object instead of destroying it, which is why `go` may still be
        // read here.
        EXPECT_FALSE(go->activeSelf());  // back in its pool
        EXPECT_EQ(score->punteggio, 100 * (giro + 1));
    }
}

TEST_F(DannoNemici, TheBossDeathWinsTheLevelASecondLaterThoughTheBossIsGone) {
    GestoreDannoNemici* boss = nemico(1);
    boss->chiudeLivello = true;
    Ref<GameObject> corpo(&boss->gameObject());
    boss->inoltraColpo(*sparo(1));
    h.frames(1);
    EXPECT_FALSE(corpo);
    // The level is finished as soon as the boss dies, but won only a second later. That wait has
    // to outlive the boss's object, which is already destroyed.
    EXPECT_TRUE(gestore->livelloFinito);
    EXPECT_FALSE(gestore->livelloVinto);
    h.frames(60);  // 1 s of game time at scale 1
    EXPECT_TRUE(gestore->livelloVinto);
}

TEST_F(DannoNemici, TriggersCollisionsAndTheBallByTheEnemysSwitch) {
    struct Caso {
        const char* nome;
        bool colpitoDaCollisioni;
        bool solido;  // a solid collision rather than a trigger contact
        const char* altro;
        bool conta;
    };
    // colpitoDaCollisioni chooses which kind of contact hurts. The ball is recognised by name and
    // counts through the other kind too.
    const Caso casi[] = {
        {"trigger, trigger enemy", false, false, "Sparo", true},
        {"collision, trigger enemy", false, true, "Sparo", false},
        {"ball's collision, trigger enemy", false, true, "Pallina(Clone)", true},
        {"collision, collision enemy", true, true, "Sparo", true},
        {"trigger, collision enemy", true, false, "Sparo", false},
        {"ball's trigger, collision enemy", true, false, "Pallina(Clone)", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        GestoreDannoNemici* n = nemico(5);
        n->colpitoDaCollisioni = c.colpitoDaCollisioni;
        GameObject* s = sparo(1);
        s->setName(c.altro);
        // The collider only identifies the shot to the callbacks. This fixture installs no
        // physics, so contacts are delivered by calling the handlers directly.
        auto* collider = addormentato<BoxCollider2D>(s);
        if (c.solido) {
            Collision2D urto;
            urto.collider = collider;
            n->onCollisionEnter2D(urto);
        } else {
            n->onTriggerEnter2D(*collider);
        }
        EXPECT_FLOAT_EQ(n->vita, c.conta ? 4 : 5);
    }
}

TEST_F(DannoNemici, APermanentContactHitsEveryFifthOfASecond) {
    GestoreDannoNemici* n = nemico(10);
    GameObject* raggio = sparo(1);
    raggio->addComponent<CollisionePermanente>()->attiva = true;
    auto* collider = addormentato<BoxCollider2D>(raggio);
    // 25 x 0.02 = 0.5 s of contact holds two full intervals of 0.2 s, so two hits of 1 take the
    // life from 10 to 8.
    for (int passo = 0; passo < 25; ++passo) n->onTriggerStay2D(*collider);  // 25 steps of 0.02 s
    EXPECT_FLOAT_EQ(n->vita, 8);
    raggio->getComponent<CollisionePermanente>()->attiva = false;
    // With `attiva` off, the same half second of contact must take nothing.
    for (int passo = 0; passo < 25; ++passo) n->onTriggerStay2D(*collider);
    EXPECT_FLOAT_EQ(n->vita, 8);
}

TEST_F(DannoNemici, WithoutAutomaticDeathTheEnemyStaysAndItsLookComesBack) {
    GestoreDannoNemici* n = nemico(3);
    n->senzaMorteAutomatica = true;
    GameObject* s = sparo(1);
    n->inoltraColpo(*s);
    // Two hits leave 1 life and a flash in progress, so there is a white look to undo once life
    // reaches zero.
    n->inoltraColpo(*s);
    h.frames(1);
    EXPECT_TRUE(bianco());
    EXPECT_FLOAT_EQ(n->vita, 1);
    n->inoltraColpo(*s);
    EXPECT_FLOAT_EQ(n->vita, 0);
    n->inoltraColpo(*s);  // at zero life: the normal look back, nothing more
    EXPECT_TRUE(n->materialiRipristinati);
    EXPECT_FALSE(bianco());
    h.frames(5);
    EXPECT_TRUE(n->gameObject().activeSelf());
    EXPECT_EQ(score->punteggio, 10);  // the first hit's popup only
}

TEST_F(DannoNemici, ParticleTintsAreEightBitChannels) {
    GameObject* go = h.create("Scia");
    auto* ps = go->addComponent<ParticleSystem>();
    // Two live particles are made directly, without running the system's emission.
    ps->particles().resize(2);
    // 0.05882353 x 255 = 15, so green must be stored as exactly 15/255.
    GestoreDannoNemici::tintaParticelle({Ref<ParticleSystem>(ps)}, {1, 0.05882353f, 0, 1});
    for (const Particle& p : ps->particles()) {
        EXPECT_FLOAT_EQ(p.startColor.g, 15.0f / 255.0f);
        EXPECT_FLOAT_EQ(p.startColor.r, 1);
    }
}

}  // namespace
}  // namespace zv::test
