// Enemy aiming, guns, paths and timed animations.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorController.hpp"
#include "platform/anim/AnimatorSystem.hpp"
#include "platform/data/Resources.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/tween/PathRegistry.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenPath.hpp"
#include "play/ScenaDiGioco.hpp"
#include "play/enemies/BossInit.hpp"
#include "play/enemies/EseguiAnimSettaggi.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"
#include "play/enemies/GuardaPlayer.hpp"
#include "play/enemies/SeguiPath.hpp"
#include "play/enemies/SparoNemico.hpp"
#include "play/weapons/GestoreDannoSparo.hpp"

namespace zv::test {
namespace {

// Unit vector at an angle counted counterclockwise from +x: 0 gives (1, 0), 90 gives (0, 1).
Vec3 direzione(float gradi) {
    return {std::cos(gradi * kDeg2Rad), std::sin(gradi * kDeg2Rad), 0};
}

// Wrapped into 0 to 360, so a turn to the right reads as 270 and not -90.
float zGradi(const GameObject& go) {
    return math::repeat(go.transform().eulerAngles().z, 360);
}

class MiraENemiciTest : public ScenaDiGioco {
protected:
    void SetUp() override {
        ScenaDiGioco::SetUp();
        // The registry is shared by the whole process. Clearing it on both sides of a test keeps a
        // path such as "Circolino" from being found by a test that needs it absent.
        PathRegistry::resetInstance();
    }
    void TearDown() override {
        PathRegistry::resetInstance();
        ScenaDiGioco::TearDown();
    }

    // The player ship as the guns find it: tag "Player", layer 8, sprite shown.
    GameObject* nave(Vec3 pos) {
        GameObject* n = h->create("PlayerShip");
        n->setTag("Player");
        n->setLayer(SparoNemico::kStratoGiocatore);
        n->transform().setPosition(pos);
        n->addComponent<SpriteRenderer>();
        // The level manager never wakes in this scene and builds no ship, so its reference is
        // filled in by hand.
        gestore->astronave = n;
        return n;
    }

    // An inactive bullet template held in the scene, as a loaded template is.
    GameObject* modelloProiettile() {
        GameObject* m = h->create("Proiettile");
        m->setActive(false);
        m->setLayer(14);
        m->addComponent<GestoreDannoSparo>();
        return m;
    }

    // An enemy with damage `danno` carrying a gun turned `gradiZ` about z.
    SparoNemico* cannone(Vec3 pos, float gradiZ, float danno = 2) {
        GameObject* e = h->create("Nemico");
        e->setLayer(9);
        e->transform().setPosition(pos);
        // An object faces along its up axis, so 0 degrees faces up and 180 faces down.
        e->transform().setRotation(Quat::angleAxis(gradiZ, {0, 0, 1}));
        // The damage belongs to the enemy; the gun copies it onto the bullets it spawns.
        e->addComponent<GestoreDannoNemici>()->danno = danno;
        auto* s = e->addComponent<SparoNemico>();
        s->modelloSparo = modelloProiettile();
        // 0.31 x 60 = 18.6, so the shot clearly falls on the 19th frame and rounding cannot move
        // it to a neighbour.
        s->intervallo = 0.31f;  // not a whole number of 1/60 s frames
        return s;
    }

    // Bullets spawned by `s` over `n` frames.
    int proiettiliIn(SparoNemico& s, int n) {
        // Shots are read from the countdown: tempoSparo falls from frame to frame and jumps up
        // when a bullet leaves. At most one shot per frame can be counted this way.
        int conta = 0;
        for (int i = 0; i < n; ++i) {
            const float prima = s.tempoSparo;
            h->frames(1);
            if (s.tempoSparo > prima) ++conta;
        }
        return conta;
    }

    TweenPath* percorso(const std::string& nome, std::vector<Vec3> nodi) {
        GameObject* go = h->create("Percorso " + nome);
        // Inactive until the name and the nodes are set, so the path wakes with both in place.
        go->setActive(false);
        auto* p = go->addComponent<TweenPath>();
        p->pathName = nome;
        p->nodes = std::move(nodi);
        go->setActive(true);
        return p;
    }

    // A follower placed before it wakes, as a spawned template is.
    SeguiPath* seguace(Vec3 pos, const std::string& nome, float velocita = 0.5f) {
        GameObject* go = h->create("Seguace");
        go->setActive(false);
        // The path is shifted to the place where the follower stands when it wakes, so the
        // position has to be set before it is switched on.
        go->transform().setPosition(pos);
        auto* s = go->addComponent<SeguiPath>();
        s->nomePercorso = nome;
        s->velocita = velocita;
        go->setActive(true);
        return s;
    }

    // The speed given here is not the final one: start scales it by 0.5. A null target makes start
    // look for the ship.
    GuardaPlayer* torretta(Vec3 pos, GameObject* bersaglio, float velocita = 90) {
        GameObject* go = h->create("Torretta");
        go->transform().setPosition(pos);
        auto* g = go->addComponent<GuardaPlayer>();
        g->bersaglio = bersaglio;
        g->velocitaRotazione = velocita;
        return g;
    }
};

// ---- the firing cone ----

struct CasoCono {
    const char* nome;
    float zTiratore;   // the shooter's z rotation
    float gradiPunto;  // direction of the point from the shooter, degrees from +x
    float cono;
    bool sempreInCono;
    bool atteso;
};

TEST_F(MiraENemiciTest, TheConeHoldsWhatLiesWithinHalfItsWidthOfTheFacing) {
    // The facing is the z rotation plus 90, and the point must lie within half the cone of it. At
    // z = 180 the facing is 270: with a cone of 120, a point at 270 + 50 is inside the 60 degree
    // half and one at 270 + 70 is outside.
    const std::vector<CasoCono> casi = {
        {"facing down, 50 degrees off", 180, 270 + 50, 120, false, true},
        {"facing down, 70 degrees off", 180, 270 + 70, 120, false, false},
        {"facing down, 50 degrees off the other way", 180, 270 - 50, 120, false, true},
        {"facing down, 70 degrees off the other way", 180, 270 - 70, 120, false, false},
        {"facing down, straight below", 180, 270, 10, false, true},
        {"facing up, point below", 0, 270, 120, false, false},
        {"facing up, 59 degrees off", 0, 90 + 59, 120, false, true},
        {"facing up, 61 degrees off", 0, 90 + 61, 120, false, false},
        {"facing left, point below-left (negative angle)", 90, 180 + 55, 120, false, true},
        {"facing right, point above-right", 270, 30, 120, false, true},
        {"facing right, point below-right", 270, -30, 120, false, true},
        {"facing right, point up-left", 270, 100, 120, false, false},
        {"always in the cone, point behind", 180, 90, 120, true, true},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        SparoNemico* s = cannone({1, 2, 0}, caso.zTiratore);
        s->sempreInCono = caso.sempreInCono;
        // The shooter stands away from the origin, so the angle has to be taken from the shooter
        // to the point and not from the point's own coordinates.
        const Vec3 punto = Vec3{1, 2, 0} + direzione(caso.gradiPunto) * 3;
        EXPECT_EQ(s->inCono(s->transform(), punto, caso.cono), caso.atteso);
        destroy(&s->gameObject());
        // Lets the destruction take effect before the next shooter is made.
        h->frames(1);
    }
}

// ---- the guns ----

TEST_F(MiraENemiciTest, AGunFiresAtItsIntervalFromTheMuzzleWithTheEnemysDamage) {
    nave({0, -4, 0});
    SparoNemico* s = cannone({0, 0, 0}, 180, 3);
    // The offset is in the gun's own axes. Turned by 180 degrees, (0, 0.5) becomes (0, -0.5),
    // which is where the bullet is expected.
    s->offsetSparo = {0, 0.5f, 0};  // in front of the gun: below it, as it faces down
    EXPECT_EQ(proiettiliIn(*s, 1), 1) << "the first bullet leaves at once";
    GameObject* p = s->ultimoSparo.get();
    ASSERT_NE(p, nullptr);
    EXPECT_NEAR(p->transform().position().x, 0, 1e-4f);
    EXPECT_NEAR(p->transform().position().y, -0.5f, 1e-4f);
    EXPECT_NEAR(zGradi(*p), 180, 1e-3f) << "bullets fly the way the gun faces";
    EXPECT_FLOAT_EQ(p->getComponent<GestoreDannoSparo>()->danno, 3);
    // 0.31 s at 60 frames per second: a bullet every 19 frames.
    EXPECT_EQ(proiettiliIn(*s, 18), 0);
    EXPECT_EQ(proiettiliIn(*s, 1), 1);
    // 57 = 3 x 19.
    EXPECT_EQ(proiettiliIn(*s, 57), 3);
}

TEST_F(MiraENemiciTest, AnAlternatingGunFiresForOnePeriodAndIsSilentForTheNext) {
    nave({0, -4, 0});
    SparoNemico* s = cannone({0, 0, 0}, 180);
    s->periodoAlternanza = 2;
    EXPECT_GT(proiettiliIn(*s, 110), 0) << "0 to 2 s: firing";
    // Steps over the switch at frame 120 without counting: 110 frames are done, and the next count
    // covers frames 130 to 220, well inside the silent 2 to 4 s.
    h->frames(20);
    EXPECT_EQ(proiettiliIn(*s, 90), 0) << "2 to 4 s: silent";
    EXPECT_TRUE(s->silenzio);
    // Brings the total to 240 frames, the 4 s mark, so the last count lies in the second firing
    // period.
    h->frames(20);
    EXPECT_GT(proiettiliIn(*s, 90), 0) << "4 to 6 s: firing again";
}

// Each case breaks one condition for firing, either the layer, the sprite or the position, and
// leaves the other two met.
struct CasoBersaglioNascosto {
    const char* nome;
    int strato;
    bool spriteAcceso;
    Vec3 posizione;
};

TEST_F(MiraENemiciTest, NoBulletsAtADeadHiddenOrOutOfConePlayerAndTheFirstAtOnceWhenBack) {
    const std::vector<CasoBersaglioNascosto> casi = {
        {"dead (layer 10)", 10, true, {0, -4, 0}},
        {"sprite hidden", 8, false, {0, -4, 0}},
        {"out of the cone (above the gun)", 8, true, {0, 4, 0}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        GameObject* n = nave(caso.posizione);
        n->setLayer(caso.strato);
        n->getComponent<SpriteRenderer>()->setEnabled(caso.spriteAcceso);
        SparoNemico* s = cannone({0, 0, 0}, 180);
        EXPECT_EQ(proiettiliIn(*s, 60), 0);
        // The countdown goes on below zero while the target is unavailable. That is why a bullet
        // leaves on the first frame after the ship is back, with no new interval to wait for.
        EXPECT_LT(s->tempoSparo, 0) << "the countdown kept running";
        // All three conditions are restored whichever one the case broke.
        n->setLayer(8);
        n->getComponent<SpriteRenderer>()->setEnabled(true);
        n->transform().setPosition({0, -4, 0});
        EXPECT_EQ(proiettiliIn(*s, 1), 1) << "back in the cone: fires on the next frame";
        // The guns find the ship by its tag, so one left over here could be taken as the target in
        // the next case.
        destroy(n);
        destroy(&s->gameObject());
        h->frames(1);
    }
}

TEST_F(MiraENemiciTest, AGunSwitchedOffEndsItsAlternationAndStartsItOverFiringWhenOn) {
    nave({0, -4, 0});
    SparoNemico* s = cannone({0, 0, 0}, 180);
    s->periodoAlternanza = 2;
    // 150 frames are 2.5 s, inside the silent period from 2 to 4 s.
    h->frames(150);  // silent phase
    ASSERT_TRUE(s->silenzio);
    s->gameObject().setActive(false);  // as when the pool takes it back
    // 5 s would span two more switches if the alternation kept running while the gun is off.
    h->seconds(5);
    EXPECT_TRUE(s->silenzio) << "no alternation while off";
    s->gameObject().setActive(true);
    EXPECT_FALSE(s->silenzio);
    EXPECT_GT(proiettiliIn(*s, 100), 0);
    // 100 + 40 frames make 2.33 s since it came back, just past the first switch. A leftover timer
    // switching as well would upset this phase.
    h->frames(40);
    EXPECT_TRUE(s->silenzio) << "one timer only: silent again 2 s after it came back";
}

// An enemy template by name, with the damage it is given in place of the map.
struct CasoNemicoDelLivello {
    const char* modello;
    float danno;  // the map's value for it
};

TEST_F(MiraENemiciTest, LevelOneEnemiesFireBulletsDownAtTheShipWithTheirDamage) {
    percorso("PercorsoBoss", {{0, 0, 0}, {0, -1, 0}});
    const std::vector<CasoNemicoDelLivello> casi = {
        {"NavettaNemica", 1},
        {"CacciaVeloce", 1},
        {"boss_Cometa", 3},
    };
    GameObject* n = nave({0, -4, 0});
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.modello);
        // These are the real templates from the assets, so the test also covers their own gun
        // settings and bullet templates.
        auto* templ =
            Resources::load<GameObject>(std::string("Prefabbricati/ElementiDaMappa/Livello1/") + caso.modello);
        ASSERT_NE(templ, nullptr);
        GameObject* nemico = ObjectPoolSystem::Spawn(templ, {0, 2, 0}, Quat{});
        ASSERT_NE(nemico, nullptr);
        // Set before the first frame after the spawn, so that even the earliest bullet carries
        // this value.
        nemico->getComponent<GestoreDannoNemici>()->danno = caso.danno;
        GameObject* proiettile = nullptr;
        // Stops at the first bullet, with 240 frames (4 s) as the limit.
        for (int i = 0; i < 240 && !proiettile; ++i) {
            h->frames(1);
            const auto tutti = GameObject::findGameObjectsWithTag("Bullet");
            if (!tutti.empty()) proiettile = tutti.front();
        }
        ASSERT_NE(proiettile, nullptr) << "no bullet within 4 s";
        EXPECT_EQ(proiettile->layer(), 14);
        EXPECT_FLOAT_EQ(proiettile->getComponent<GestoreDannoSparo>()->danno, caso.danno);
        const float prima = proiettile->transform().position().y;
        h->frames(10);
        EXPECT_LT(proiettile->transform().position().y, prima) << "toward the ship below";
        // Remaining bullets have to go: the next case searches by the same tag and could pick up
        // one with the previous enemy's damage.
        for (GameObject* b : GameObject::findGameObjectsWithTag("Bullet")) destroy(b);
        destroy(nemico);
        h->frames(1);
    }
    // Layer 10 would mean that the ship had died on the way.
    EXPECT_EQ(n->layer(), 8);
}

// ---- aiming ----

TEST_F(MiraENemiciTest, ATurretFacesDownAtStartAndTurnsTowardItsTargetAtItsScaledSpeed) {
    GameObject* n = nave({5, 0, 0});
    GuardaPlayer* g = torretta({0, 0, 0}, nullptr);
    h->frames(1);  // start: target = the ship, facing down, speed 90 x 0.5
    EXPECT_EQ(g->bersaglio.get(), n);
    EXPECT_FLOAT_EQ(g->velocitaRotazione, 45);
    h->frames(59);
    // After a full second the turret has turned 45 of the 90 degrees, so it stands at 225. The
    // tolerance of 1.5 equals two frames of turning at 0.75 degrees each.
    EXPECT_NEAR(zGradi(g->gameObject()), 180 + 45, 1.5f) << "from 180 toward 270 at 45 degrees a second";
    // The remaining 45 degrees need one second; two leave room to arrive and show that it stops
    // there.
    h->seconds(2);
    EXPECT_NEAR(zGradi(g->gameObject()), 270, 1e-2f) << "up axis on the target";
}

TEST_F(MiraENemiciTest, ResetKeepsTheRotationWhenAskedAndATurretStaysStillWhenHeld) {
    GuardaPlayer* g = torretta({0, 0, 0}, nave({5, 0, 0}));
    // The two flags guard different things. mantieniRotazione keeps start from turning the object
    // to face down, and `fermo` keeps it from following the ship, which would pull it toward 270.
    g->mantieniRotazione = true;
    g->fermo = true;
    g->transform().setRotation(Quat::angleAxis(30, {0, 0, 1}));
    h->frames(30);
    EXPECT_NEAR(zGradi(g->gameObject()), 30, 1e-3f);
}

TEST_F(MiraENemiciTest, ATurretWithAnAngleRangeNeverTurnsOutsideIt) {
    GameObject* bersaglio = h->create("Bersaglio");
    // Scaled to 720 degrees a second, the turret can turn 12 degrees a frame while the target
    // moves by 3. It is fast enough to follow, so only the range can hold it back.
    GuardaPlayer* g = torretta({0, 0, 0}, bersaglio, 1440);
    g->angoloMin = 150;
    g->angoloMax = 210;
    // 240 steps of 3 degrees take the target around twice, so it crosses both limits and passes
    // through the whole region outside them.
    for (int i = 0; i < 240; ++i) {
        bersaglio->transform().setPosition(direzione(static_cast<float>(i) * 3) * 3);
        h->frames(1);
        const float z = zGradi(g->gameObject());
        // The small margin absorbs rounding in the conversion from quaternion to Euler angles.
        // ASSERT ends the test at the first bad frame.
        ASSERT_GE(z, 150 - 1e-2f) << "frame " << i;
        ASSERT_LE(z, 210 + 1e-2f) << "frame " << i;
    }
}

TEST_F(MiraENemiciTest, ATurretWhoseTargetIsDestroyedSkipsTheTurn) {
    GameObject* bersaglio = h->create("Bersaglio");
    bersaglio->transform().setPosition({5, 0, 0});
    GuardaPlayer* g = torretta({0, 0, 0}, bersaglio);
    // Gives the turret time to begin its turn; it is still on the way when the target goes.
    h->frames(20);
    destroy(bersaglio);
    h->frames(1);  // destroyed at the end of this frame
    const float z = zGradi(g->gameObject());
    h->frames(30);
    EXPECT_FALSE(g->bersaglio);
    // Compared with the angle read after the destruction, so any further turning shows up.
    EXPECT_FLOAT_EQ(zGradi(g->gameObject()), z);
    EXPECT_FALSE(h->log().contains(LogLevel::Error, ""));
}

TEST_F(MiraENemiciTest, AMissileWhoseTargetWasParkedAtTheOriginIsRemoved) {
    GameObject* bersaglio = h->create("Bersaglio");
    bersaglio->transform().setPosition({0, 3, 0});
    GuardaPlayer* missile = torretta({1, 1, 0}, bersaglio);
    // The name is what sets the missile apart. `torre` has the same component and the same target
    // but keeps the name "Torretta", and so serves as the control.
    missile->gameObject().setName("Missile(Clone)");
    GuardaPlayer* torre = torretta({-1, 1, 0}, bersaglio);
    Ref<GameObject> refMissile = &missile->gameObject();
    // With the target away from the origin the missile must survive; otherwise its removal below
    // would prove nothing.
    h->frames(5);
    ASSERT_TRUE(refMissile);
    bersaglio->transform().setPosition({0, 0, 0});  // where the removal helper parks what it takes
    h->frames(2);
    EXPECT_FALSE(refMissile) << "no pool manages it: destroyed";
    EXPECT_TRUE(torre->isActiveAndEnabled()) << "only missiles give up";
}

TEST_F(MiraENemiciTest, AShipSideAimerMarksAndUnmarksAnEnemyTarget) {
    GameObject* nemico = h->create("Nemico");
    nemico->setLayer(9);
    auto* danno = nemico->addComponent<GestoreDannoNemici>();
    GuardaPlayer* g = torretta({0, 0, 0}, nullptr);
    // This flag makes impostaBersaglio mark the enemy it is given, as well as storing it as the
    // target.
    g->segnaBersagli = true;
    h->frames(1);  // the enemy loads its marker template
    g->impostaBersaglio(nemico);
    EXPECT_EQ(g->bersaglio.get(), nemico);
    EXPECT_TRUE(danno->segno) << "marked";
    g->togliSegno();
    EXPECT_FALSE(danno->segno);
}

TEST_F(MiraENemiciTest, ABossPointsItsTurretsAtTheShip) {
    GameObject* n = nave({0, -4, 0});
    GameObject* boss = h->create("boss");
    // The boss stays inactive until its turret list is filled, because BossInit reads the list
    // when it wakes.
    boss->setActive(false);
    GuardaPlayer* a = torretta({1, 0, 0}, nullptr);
    GuardaPlayer* b = torretta({-1, 0, 0}, nullptr);
    a->transform().setParent(&boss->transform(), true);
    b->transform().setParent(&boss->transform(), true);
    auto* init = boss->addComponent<BossInit>();
    init->torrette = {&a->gameObject(), &b->gameObject()};
    boss->setActive(true);
    h->frames(1);
    EXPECT_EQ(a->bersaglio.get(), n);
    EXPECT_EQ(b->bersaglio.get(), n);
}

// ---- paths ----

const std::vector<Vec3> kAngolo = {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}};

TEST_F(MiraENemiciTest, AFollowerRunsThePathShiftedToWhereItStandsAndStartsAgainAtTheEnd) {
    percorso("Angolo", kAngolo);
    // The shift is (3, 5) minus the first node (0, 0), so the nodes become (3, 5), (3, 7) and (5,
    // 7).
    SeguiPath* s = seguace({3, 5, 0}, "Angolo");
    ASSERT_TRUE(s->attivo);
    ASSERT_EQ(s->punti.size(), 3u);
    EXPECT_FLOAT_EQ(s->punti[0].x, 3);
    EXPECT_FLOAT_EQ(s->punti[0].y, 5);
    EXPECT_FLOAT_EQ(s->punti[2].x, 5);
    EXPECT_FLOAT_EQ(s->punti[2].y, 7);
    // At a speed of 0.5 a pass takes 1 / 0.5 = 2 s, so 60 frames are half of it. Both legs are 2
    // units long, which puts the half-way point on the corner (3, 7).
    h->frames(60);  // half way: the middle node
    EXPECT_NEAR(s->progresso, 0.5f, 1e-3f);
    EXPECT_NEAR(s->transform().position().x, 3, 0.15f);
    EXPECT_NEAR(s->transform().position().y, 7, 0.15f);
    int giro = 0;  // frames from the half-way mark to the wrap
    // A drop in progress marks the wrap. If none comes within 70 frames `giro` stays 0 and the
    // check below fails.
    for (int i = 1; i <= 70 && giro == 0; ++i) {
        const float prima = s->progresso;
        h->frames(1);
        if (s->progresso < prima) giro = i;
    }
    EXPECT_NEAR(giro, 60, 1) << "the end is reached 2 s after the start";
    EXPECT_LT(s->progresso, 0.05f);
    // Half a second into the new pass the progress is about 0.25, the middle of the first leg, so
    // y is near 6. The limit of 6.5 rules out a follower still waiting at the end, where y is 7.
    h->frames(30);
    const Vec3 atteso = Tween::pointOnPath(s->punti, s->progresso);
    EXPECT_NEAR(s->transform().position().x, atteso.x, 0.3f) << "back from the start, (3, 5)";
    EXPECT_NEAR(s->transform().position().y, atteso.y, 0.3f);
    EXPECT_LT(s->transform().position().y, 6.5f);
}

struct CasoRiserva {
    const char* nome;
    bool conCircolino;
    bool attivo;
};

TEST_F(MiraENemiciTest, AnUnknownPathFallsBackToCircolinoOrLeavesTheObjectStill) {
    const std::vector<CasoRiserva> casi = {
        {"Circolino present", true, true},
        {"no Circolino either", false, false},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The fallback path must be registered before the follower wakes, since that is when it
        // looks its path up.
        TweenPath* c = caso.conCircolino ? percorso("Circolino", {{0, 0, 0}, {1, 0, 0}}) : nullptr;
        SeguiPath* s = seguace({-2, 1, 0}, "NonEsiste");
        EXPECT_EQ(s->attivo, caso.attivo);
        // Half a second covers about a quarter of the one-unit path, enough to see x move away
        // from -2.
        h->frames(30);
        if (caso.attivo) {
            EXPECT_GT(s->transform().position().x, -2);
        } else {
            EXPECT_FLOAT_EQ(s->transform().position().x, -2);
            EXPECT_FLOAT_EQ(s->transform().position().y, 1);
        }
        // The second case needs "Circolino" to be gone, so the path is removed together with its
        // object.
        if (c) destroy(&c->gameObject());
        destroy(&s->gameObject());
        h->frames(1);
    }
}

TEST_F(MiraENemiciTest, AFollowerSwitchedOffStopsOnlyItsOwnTweensAndResetRestartsIt) {
    percorso("Angolo", kAngolo);
    SeguiPath* s = seguace({0, 0, 0}, "Angolo");
    GameObject* altro = h->create("Altro");
    // A second object moves along the same named path, so stopping by path name and not by object
    // would halt it too.
    ASSERT_TRUE(Tween::moveAlongPath(*altro, "Angolo", {.follow = {.duration = 10}}));
    h->frames(20);
    s->setEnabled(false);
    EXPECT_FALSE(s->attivo);
    EXPECT_TRUE(Tween::isMoving(*altro)) << "another object's move goes on";
    const Vec3 fermo = s->transform().position();
    // Switching on again leaves the follower idle; only Reset() below builds a new path from the
    // current position.
    s->setEnabled(true);
    h->frames(20);
    EXPECT_FLOAT_EQ(s->transform().position().y, fermo.y) << "enabling does not resume";
    s->Reset();
    EXPECT_FLOAT_EQ(s->punti[0].y, fermo.y) << "Reset starts from where it stands";
    h->frames(20);
    EXPECT_GT(s->transform().position().y, fermo.y);
}

// ---- timed animations ----

class AnimSettaggiTest : public MiraENemiciTest {
protected:
    void SetUp() override {
        MiraENemiciTest::SetUp();
        // Comes after the base setup because that is what creates the engine.
        installAnim(h->engine());
    }
    static std::shared_ptr<AnimatorController> controllore() {
        // "Salta" lasts 0.5 s and moves nothing, while "Fermo" has no clip, so the timings below
        // do not depend on any asset.
        return AnimatorController::fromJson(
            nlohmann::json::parse(R"({"layers": [{"name": "Base", "defaultState": "Fermo", "states": [
                {"name": "Fermo"}, {"name": "Salta", "clip": {"length": 0.5, "curves": []}}]}]})"),
            "test");
    }
    Animator* animatore(const std::string& nome) {
        GameObject* go = h->create(nome);
        auto* a = go->addComponent<Animator>();
        a->setController(controllore());
        return a;
    }
    // A switched-off player on `go`, as templates carry it.
    EseguiAnimSettaggi* esecutore(GameObject& go, float ritardo, bool ripeti = false, float ritardoRipetizione = 0) {
        auto* e = go.addComponent<EseguiAnimSettaggi>();
        // Only the component is off; the object and its animator stay active, so the tests can
        // watch the state before anything plays.
        e->setEnabled(false);
        e->nomeStato = "Salta";
        e->ritardo = ritardo;
        e->ripeti = ripeti;
        e->ritardoRipetizione = ritardoRipetizione;
        return e;
    }
    // Frames in which `a` entered "Salta" (from another state, or from its start again).
    static int ingressi(Harness& hh, Animator& a, int frames) {
        int n = 0;
        for (int i = 0; i < frames; ++i) {
            const AnimatorStateInfo prima = a.currentState(0);
            hh.frames(1);
            const AnimatorStateInfo dopo = a.currentState(0);
            // Comparing names alone would miss a repeat, where "Salta" follows "Salta". A
            // normalized time that falls between two frames reveals the restart.
            if (dopo.isName("Salta") && (!prima.isName("Salta") || dopo.normalizedTime < prima.normalizedTime)) ++n;
        }
        return n;
    }
};

TEST_F(AnimSettaggiTest, PlaysAfterItsDelayOnceSwitchedOnAndRepeatsAfterEachPlay) {
    Animator* a = animatore("Nemico");
    EseguiAnimSettaggi* e = esecutore(a->gameObject(), 0.5f, true, 0.25f);
    // One second is twice the delay, so a timer running while the component is off would have
    // fired.
    h->frames(60);
    EXPECT_FALSE(a->currentState(0).isName("Salta")) << "off: nothing plays";
    e->setEnabled(true);
    // 28 frames are 0.47 s, and the next 4 reach 0.53 s, so the two counts enclose the 0.5 s
    // delay.
    EXPECT_EQ(ingressi(*h, *a, 28), 0);
    EXPECT_EQ(ingressi(*h, *a, 4), 1) << "0.5 s after switching on";
    // Each round: 0.5 s of play, then 0.25 s of wait: 45 frames.
    EXPECT_EQ(ingressi(*h, *a, 90), 2);
}

TEST_F(AnimSettaggiTest, AConfiguredAnimatorIsKeptAcrossSwitchingOffAndOn) {
    Animator* altrove = animatore("Bersaglio animato");
    GameObject* go = h->create("Proprio");
    // The object has an animator of its own, so a component that looked one up again on being
    // enabled would pick the wrong one.
    Animator* proprio = go->addComponent<Animator>();
    proprio->setController(controllore());
    EseguiAnimSettaggi* e = esecutore(*go, 0.1f);
    e->animatore = altrove;
    e->setEnabled(true);
    e->setEnabled(false);
    e->setEnabled(true);
    EXPECT_EQ(e->animatore.get(), altrove);
    // 0.3 s is past the 0.1 s delay and before the clip's end at 0.6 s.
    h->seconds(0.3f);
    EXPECT_TRUE(altrove->currentState(0).isName("Salta"));
    EXPECT_FALSE(proprio->currentState(0).isName("Salta"));
}

TEST_F(AnimSettaggiTest, SwitchingOffCancelsAPendingPlayAndNoAnimatorMeansNothing) {
    Animator* a = animatore("Nemico");
    EseguiAnimSettaggi* e = esecutore(a->gameObject(), 0.5f);
    e->setEnabled(true);
    // 10 of the 30 frames of delay pass, so the play is still pending when the object goes off.
    h->frames(10);
    a->gameObject().setActive(false);  // back to the pool
    h->seconds(1);
    a->gameObject().setActive(true);
    // The old timer had 20 frames left; had it been paused and not cancelled, its play would be
    // due around the end of this count.
    EXPECT_EQ(ingressi(*h, *a, 20), 0) << "the old timer is gone";
    // 20 + 15 = 35 frames go past the new timer's 30, so exactly one play falls in this count.
    EXPECT_EQ(ingressi(*h, *a, 15), 1) << "the new one plays 0.5 s after coming back";
    GameObject* vuoto = h->create("Senza animatore");
    EseguiAnimSettaggi* senza = esecutore(*vuoto, 0);
    // With a delay of 0 the play falls due within the following frames, so the timer and the
    // direct call both run without an animator.
    senza->setEnabled(true);
    h->frames(5);
    senza->eseguiAnimazione();
    EXPECT_FALSE(senza->animatore);
}

}  // namespace
}  // namespace zv::test
