// Spinners: speed drawn once in its bounds, world-axis turns on game or real time, direction switch,
// and the menu logo's fixed turn.
#include "fx/RuotaAsse.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fx/FxTypes.hpp"
#include "fx/RuotaLogo.hpp"
#include "fx/RuotaY.hpp"
#include "fx/RuotaZ.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "support/Harness.hpp"

namespace zv::test {
namespace {

class RuotaAsseTest : public ::testing::Test {
protected:
    RuotaAsseTest() : h(repoAssets(), [] { registerFxTypes(); }) {}
    // The time scale is global and some tests leave it at 0, which would stop game time for
    // whatever runs next.
    ~RuotaAsseTest() override { Time::setTimeScale(1); }

    // Signed turn, in degrees, about `asse` between two rotations of an object turned about that
    // axis only; positive as Quat::angleAxis turns.
    static float giro(Quat prima, Quat dopo, Vec3 asse) {
        // Measures a known 10-degree turn first and takes its sign, so the result is positive in
        // the direction of Quat::angleAxis whatever the handedness of the quaternions.
        const float verso = giroGrezzo(Quat::identity(), Quat::angleAxis(10, asse), asse) > 0 ? 1.f : -1.f;
        return verso * giroGrezzo(prima, dopo, asse);
    }
    // Turns one side vector by both rotations, then takes the angle between the results: the cross
    // product along `asse` gives the sine, the dot product the cosine. The result lies within ±180
    // degrees, so a measured turn must stay below half a revolution; the largest here is 75.
    static float giroGrezzo(Quat prima, Quat dopo, Vec3 asse) {
        const Vec3 lato{1, 0, 0};  // across both axes under test
        const Vec3 a = prima * lato, b = dopo * lato;
        const Vec3 c{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
        const float seno = c.x * asse.x + c.y * asse.y + c.z * asse.z;
        const float coseno = a.x * b.x + a.y * b.y + a.z * b.z;
        return std::atan2(seno, coseno) * 180.f / 3.14159265f;
    }

    Harness h;
};

struct CasoRotazione {
    const char* nome;
    bool asseZ;
    bool inverso;
    bool tempoNonScalato;
    float scalaTempo;
    // Expected turn over 30 frames, or 0.5 s of real time: 150 degrees/s * 0.5 s = 75, and half of
    // that at time scale 0.5.
    float gradiIn30Frame;
};

TEST_F(RuotaAsseTest, TurnsAboutItsWorldAxisOnTheChosenClock) {
    const std::vector<CasoRotazione> casi = {
        {"Y default", false, false, false, 1, 75},
        {"Z default", true, false, false, 1, 75},
        {"Y reversed", false, true, false, 1, -75},
        {"Z reversed", true, true, false, 1, -75},
        {"Y game time at half scale", false, false, false, 0.5f, 37.5f},
        {"Y game time paused", false, false, false, 0, 0},
        {"Z game time paused", true, false, false, 0, 0},
        {"Y real time paused", false, false, true, 0, 75},
        {"Z real time paused", true, false, true, 0, 75},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The previous case may have left the clock paused; every case starts its object at normal
        // speed.
        Time::setTimeScale(1);
        GameObject* go = h.create("Moneta");
        RuotaAsse* r = caso.asseZ ? static_cast<RuotaAsse*>(go->addComponent<RuotaZ>())
                                  : static_cast<RuotaAsse*>(go->addComponent<RuotaY>());
        r->inverso = caso.inverso;
        r->tempoNonScalato = caso.tempoNonScalato;
        // This frame starts the component and fixes its speed. The scale changes and the starting
        // rotation is read only afterwards, so exactly 30 frames are measured.
        h.frames(1);
        EXPECT_FLOAT_EQ(r->velocita, 150);
        Time::setTimeScale(caso.scalaTempo);
        const Quat prima = go->transform().rotation();
        h.frames(30);
        const Vec3 asse = caso.asseZ ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
        EXPECT_NEAR(giro(prima, go->transform().rotation(), asse), caso.gradiIn30Frame, 0.05f);
        h.scene().destroy(go);
        h.frames(1);
    }
}

// Each frame's step is an Euler turn of the world axis seen from the object, which matches a turn
// about the world axis to first order: after 60 degrees in 2.5-degree steps it is within a degree.
TEST_F(RuotaAsseTest, ATiltedObjectTurnsNearlyAboutTheWorldAxis) {
    // The 30-degree tilt separates the world Y axis from the object's own. A 60-degree turn about
    // the object's axis would end almost 30 degrees away from the expected rotation, far outside
    // the tolerance of one degree.
    GameObject* go = h.create("Pezzo");
    const Quat inclinazione = Quat::euler(30, 0, 0);
    go->transform().setRotation(inclinazione);
    go->addComponent<RuotaY>();
    h.frames(1);
    const Quat prima = go->transform().rotation();
    h.frames(24);  // 60 degrees
    // Multiplying from the left applies the turn in world space, after the rotation the object
    // already has.
    const Quat atteso = Quat::angleAxis(60, Vec3{0, 1, 0}) * prima;
    EXPECT_LT(Quat::angle(go->transform().rotation(), atteso), 1.f);
    EXPECT_GT(Quat::angle(go->transform().rotation(), prima), 59.f);
}

TEST_F(RuotaAsseTest, EachObjectKeepsItsOwnSpeedDrawnInTheBounds) {
    std::vector<RuotaY*> spinner;
    for (int i = 0; i < 8; ++i) {
        auto* r = h.create("Moneta")->addComponent<RuotaY>();
        r->velocitaMin = 100;
        r->velocitaMax = 200;
        spinner.push_back(r);
    }
    // The bounds must be set before this first frame, in which each spinner draws its speed.
    h.frames(1);
    std::vector<Quat> prima;
    for (auto* r : spinner) {
        EXPECT_GE(r->velocita, 100);
        EXPECT_LE(r->velocita, 200);
        prima.push_back(r->transform().rotation());
    }
    // Shows that the draw is made per object and not once for all of them.
    EXPECT_NE(spinner[0]->velocita, spinner[1]->velocita);
    // 6 frames are 0.1 s, hence the factor below: a speed of 150 gives 15 degrees.
    h.frames(6);
    for (std::size_t i = 0; i < spinner.size(); ++i)
        EXPECT_NEAR(giro(prima[i], spinner[i]->transform().rotation(), {0, 1, 0}), spinner[i]->velocita * 0.1f, 0.05f);
}

TEST_F(RuotaAsseTest, SwitchedOffAndOnResumesAtTheSameSpeed) {
    auto* r = h.create("Nave")->addComponent<RuotaZ>();
    // Bounds that differ make a second draw visible; with equal ones the speed would match even if
    // enabling drew it again.
    r->velocitaMin = 100;
    r->velocitaMax = 200;
    h.frames(1);
    const float velocita = r->velocita;
    r->setEnabled(false);
    // Read after switching off, so the ten frames that follow must leave the rotation as it is.
    const Quat ferma = r->transform().rotation();
    h.frames(10);
    EXPECT_LT(Quat::angle(ferma, r->transform().rotation()), 1e-3f);
    r->setEnabled(true);
    // One frame passes after switching on, before the measurement begins, so the 6 frames below
    // are all full steps.
    h.frames(1);
    const Quat prima = r->transform().rotation();
    h.frames(6);
    EXPECT_FLOAT_EQ(r->velocita, velocita);
    EXPECT_NEAR(giro(prima, r->transform().rotation(), {0, 0, 1}), velocita * 0.1f, 0.05f);
}

TEST_F(RuotaAsseTest, TheLogoTurnsFiftyDegreesASecondOfGameTime) {
    auto* go = h.create("Logo");
    go->addComponent<RuotaLogo>();
    h.frames(1);
    Quat prima = go->transform().rotation();
    // 36 frames are 0.6 s, and 50 degrees/s * 0.6 s = 30.
    h.frames(36);
    EXPECT_NEAR(giro(prima, go->transform().rotation(), {0, 1, 0}), 30, 0.05f);
    Time::setTimeScale(0);
    // Read again so that the paused stretch is measured alone, without the 30 degrees already
    // turned.
    prima = go->transform().rotation();
    h.frames(10);
    EXPECT_NEAR(giro(prima, go->transform().rotation(), {0, 1, 0}), 0, 1e-3f);
}

}  // namespace
}  // namespace zv::test
