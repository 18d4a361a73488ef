// Forward movers, centre facing and the sprite switch.
#include "play/enemies/MoveForward.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "play/ScenaDiGioco.hpp"
#include "play/enemies/CambiaSprite.hpp"
#include "play/enemies/GuardaCentro.hpp"
#include "play/enemies/MoveForward1.hpp"
#include "play/level/CameraMovement.hpp"

namespace zv::test {
namespace {

// Fixture whose helpers build the objects. The tests set the public fields next, and the first
// `h->frames` call then starts the components with those values already in place.
class MoversTest : public ScenaDiGioco {
protected:
    // A mover set up before it starts, like one loaded from a template.
    MoveForward* mover(Vec3 pos = {}, float gradiZ = 0) {
        GameObject* go = h->create("Mobile");
        go->transform().setPosition(pos);
        go->transform().setRotation(Quat::angleAxis(gradiZ, {0, 0, 1}));
        return go->addComponent<MoveForward>();
    }
    // The camera's scroll, dormant: its speed is read, it never moves the camera.
    CameraMovement* scorrimento() {
        // Only the camera component is added between the suspend and resume calls, so movers
        // created afterwards start and update as usual.
        h->scene().suspendCallbacks();
        auto* c = camera->gameObject().addComponent<CameraMovement>();
        h->scene().resumeCallbacks();
        return c;
    }
    // Carries a name and nothing else, which is enough here because the tests tell sprites apart
    // by name.
    static std::shared_ptr<Sprite> sprite(const char* nome) {
        auto s = std::make_shared<Sprite>();
        s->name = nome;
        return s;
    }
};

// One row per case: rotation about z in degrees (positive is counter-clockwise), layer, and the
// displacement expected after one second.
struct CasoMoto {
    const char* nome;
    float gradiZ;
    int strato;
    Vec3 spostamentoInUnSecondo;
};

TEST_F(MoversTest, MovesAlongItsUpAxisAtTheScaledSpeed) {
    // At 2.5 units a second a 90 degree turn swings the up axis from +y to -x, hence {-2.5, 0, 0}.
    // The last row is unturned too, so its layer 11 alone accounts for the zero.
    const std::vector<CasoMoto> casi = {
        {"unturned", 0, 0, {0, 2.5f, 0}},
        {"turned 90 degrees", 90, 0, {-2.5f, 0, 0}},
        {"turned 180 degrees", 180, 0, {0, -2.5f, 0}},
        {"fixed object", 0, 11, {0, 0, 0}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        MoveForward* m = mover({0, 0, 0}, caso.gradiZ);
        m->gameObject().setLayer(caso.strato);
        h->frames(1);  // start: speed 5 times the level's 0.5
        // Holds for the fixed object as well: its speed is still scaled to 2.5, it just isn't
        // applied.
        EXPECT_FLOAT_EQ(m->velocita, 2.5f);
        // Taken after the starting frame, so that frame's movement is not counted in the
        // one-second distance.
        const Vec3 prima = m->transform().position();
        h->seconds(1);
        const Vec3 d = m->transform().position() - prima;
        EXPECT_NEAR(d.x, caso.spostamentoInUnSecondo.x, 0.01f);
        EXPECT_NEAR(d.y, caso.spostamentoInUnSecondo.y, 0.01f);
        destroy(&m->gameObject());
    }
}

TEST_F(MoversTest, ADelayIsCountedOnlyWhileTheCameraScrolls) {
    CameraMovement* cam = scorrimento();
    cam->velocita = 0;
    MoveForward* m = mover();
    m->fermaConCamera = true;
    m->ritardo = 0.15f;
    // Thirty frames are half a second, well past the 0.15 delay. A delay that ran regardless of
    // the camera would have expired here and let the mover go.
    h->frames(30);
    EXPECT_FLOAT_EQ(m->transform().position().y, 0) << "camera stopped: no move, no delay";
    EXPECT_FLOAT_EQ(m->tempoAtteso, 0);
    cam->velocita = 1;
    // Eight frames at 1/60 s make about 0.133, still short of 0.15.
    h->frames(8);
    EXPECT_FLOAT_EQ(m->transform().position().y, 0);
    h->frames(1);  // the ninth frame brings the summed time to 0.15
    EXPECT_GT(m->transform().position().y, 0);
    // The mover clears its own delay once it has been served.
    EXPECT_FLOAT_EQ(m->ritardo, 0);
}

struct CasoSegui {
    const char* nome;
    bool bloccaX, bloccaY;
    float gradiZ;
};

TEST_F(MoversTest, AFollowerTakesItsTargetsAxesUnlessTurned) {
    // The first two rows lock one axis each. The third locks both, so the 45 degree turn is the
    // only reason left for not following.
    const std::vector<CasoSegui> casi = {
        {"x only", true, false, 0},
        {"y only", false, true, 0},
        {"turned: ignores the target", true, true, 45},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        GameObject* bersaglio = h->create("Bersaglio");
        bersaglio->transform().setPosition({1.5f, -2, 0});
        MoveForward* m = mover({0, 0, 0}, caso.gradiZ);
        m->nomeBersaglio = "Bersaglio";
        m->bloccaX = caso.bloccaX;
        m->bloccaY = caso.bloccaY;
        h->frames(31);
        const Vec3 p = m->transform().position();
        // Going straight at 45 degrees for 31 frames covers about 1.29 units, which puts x near
        // -0.91 and far from the target's 1.5.
        if (caso.gradiZ != 0) {
            EXPECT_NE(p.x, 1.5f);
        } else if (caso.bloccaX) {
            EXPECT_FLOAT_EQ(p.x, 1.5f);
            // About 1.29 units. One frame is worth roughly 0.042, more than the tolerance, so all
            // 31 frames must move it, the starting one included.
            EXPECT_NEAR(p.y, 2.5f * 31 / 60, 0.01f) << "still rises along its up axis";
        } else {
            EXPECT_FLOAT_EQ(p.y, -2);
            // With y held at the target's -2, x stays at 0 because the unturned up axis has no x
            // part.
            EXPECT_FLOAT_EQ(p.x, 0);
        }
        destroy(bersaglio);
        destroy(&m->gameObject());
        // Runs a frame after both objects are destroyed, before the next case creates another
        // target with the same name for the lookup by name.
        h->frames(1);
    }
}

TEST_F(MoversTest, AFollowerWhoseTargetIsDestroyedGoesOnStraight) {
    GameObject* bersaglio = h->create("Bersaglio");
    bersaglio->transform().setPosition({1.5f, -2, 0});
    MoveForward* m = mover();
    m->nomeBersaglio = "Bersaglio";
    m->bloccaX = true;
    h->frames(2);
    EXPECT_FLOAT_EQ(m->transform().position().x, 1.5f);
    destroy(bersaglio);
    h->frames(1);
    // The stored target reference tests false once its object is destroyed, and the mover has to
    // cope with that on every later frame.
    EXPECT_FALSE(m->bersaglio);
    const Vec3 prima = m->transform().position();
    h->frames(30);
    // The x taken from the target is kept, not reset to 0, while y gains 2.5 * 30 / 60 = 1.25.
    EXPECT_FLOAT_EQ(m->transform().position().x, 1.5f);
    EXPECT_NEAR(m->transform().position().y - prima.y, 2.5f * 30 / 60, 0.01f);
}

TEST_F(MoversTest, TheSimpleMoverAddsItsWorldDrift) {
    GameObject* go = h->create("Mobile1");
    // Turned 90 degrees, the mover's own motion is purely along x, so any change in y comes from
    // the drift alone.
    go->transform().setRotation(Quat::angleAxis(90, {0, 0, 1}));
    auto* m = go->addComponent<MoveForward1>();
    m->deriva = -1;
    h->frames(1);
    const Vec3 prima = go->transform().position();
    h->seconds(1);
    EXPECT_NEAR(go->transform().position().x - prima.x, -2.5f, 0.01f);
    EXPECT_NEAR(go->transform().position().y - prima.y, -1, 0.01f) << "the drift is not scaled";
}

TEST_F(MoversTest, CentreFacingTurnsTowardTheCentreAndUprightsWhenOff) {
    struct Caso {
        const char* nome;
        Vec3 pos;
        bool attiva, limita;
        float angolo;
    };
    // Angles are the z turn that points the up axis at the origin: from {2, 0, 0} that is 90. From
    // {2.5, -3, 0} it would be about 40, but the limit gives 10, with the sign following the side.
    // At x = 1 the limited result is 0 instead of about 18.
    const std::vector<Caso> casi = {
        {"right of the centre, level with it, no limit", {2, 0, 0}, true, false, 90},
        {"below the centre, no limit", {0, -3, 0}, true, false, 0},
        {"central column, limited", {1, -3, 0}, true, true, 0},
        {"right, limited", {2.5f, -3, 0}, true, true, 10},
        {"left, limited", {-2.5f, -3, 0}, true, true, -10},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        GameObject* nave = h->create("PlayerShip");
        nave->transform().setPosition(caso.pos);
        auto* g = nave->addComponent<GuardaCentro>();
        g->rotazioneAttiva = caso.attiva;
        g->limitaAngolo = caso.limita;
        h->frames(1);
        g->guardaCentro();
        EXPECT_NEAR(g->angolo, caso.angolo, 1e-3f);
        EXPECT_TRUE(nave->transform().rotation() == Quat::angleAxis(caso.angolo, {0, 0, 1}));
        g->rotazioneAttiva = false;
        g->guardaCentro();
        // A quaternion's z is the sine of half the angle, so 90 degrees would leave about 0.71
        // here and upright leaves 0.
        EXPECT_NEAR(nave->transform().rotation().z, 0, 1e-6f) << "off: the tilt goes";
        destroy(nave);
    }
}

TEST_F(MoversTest, TheSpriteSwitchShowsByNameAndSwitchesTheColliderByPosition) {
    GameObject* go = h->create("Mattone");
    auto* sr = go->addComponent<SpriteRenderer>();
    auto* box = go->addComponent<BoxCollider2D>();
    auto* c = go->addComponent<CambiaSprite>();
    c->rendererSprite = sr;
    c->listaSprite = {sprite("a"), sprite("b"), sprite("c")};
    // Positions in `listaSprite` at which the collider is off: "a" and "c" here, leaving "b" the
    // only one with it on.
    c->indiciSenzaCollider = "0, 2";
    h->frames(1);
    EXPECT_EQ(sr->sprite->name, "a") << "an empty renderer takes the first sprite at start";
    struct Caso {
        const char* nome;
        const char* mostrato;
        bool collider;
    };
    // The order matters, since each step starts from the last one's state. "zzz" is not in the
    // list, so "c" stays shown and the collider stays off.
    for (const Caso& caso :
         {Caso{"b", "b", true}, Caso{"c", "c", false}, Caso{"zzz", "c", false}, Caso{"a", "a", false}}) {
        SCOPED_TRACE(caso.nome);
        c->ImpostaSprite(caso.nome);
        EXPECT_EQ(sr->sprite->name, caso.mostrato);
        EXPECT_EQ(box->enabled(), caso.collider);
    }
    EXPECT_EQ(c->indiciSenzaCollider, "0,2") << "spaces are stripped and stored back";
    GameObject* altro = h->create("Senza");
    auto* box2 = altro->addComponent<BoxCollider2D>();
    auto* c2 = altro->addComponent<CambiaSprite>();
    c2->rendererSprite = altro->addComponent<SpriteRenderer>();
    c2->listaSprite = {sprite("a"), sprite("b")};
    // Switched off beforehand, because "b" at position 1 turned the collider on in the steps
    // above. Staying off shows that it was not touched.
    box2->setEnabled(false);
    c2->ImpostaSprite("b");
    EXPECT_FALSE(box2->enabled()) << "a switcher that never had an index text leaves the collider alone";
}

TEST_F(MoversTest, ARandomSpriteIsNeverTheLastOfTheList) {
    std::set<std::string> visti;
    for (int i = 0; i < 60; ++i) {
        // Seeds 1 to 60 make every run draw the same sequence.
        Random::initState(static_cast<std::uint32_t>(i + 1));
        GameObject* go = h->create("Casuale");
        auto* sr = go->addComponent<SpriteRenderer>();
        auto* c = go->addComponent<CambiaSprite>();
        c->rendererSprite = sr;
        c->listaSprite = {sprite("a"), sprite("b"), sprite("c")};
        // Set before the frame that starts the component, which is when the sprite is picked.
        c->spriteCasuale = true;
        h->frames(1);
        visti.insert(sr->sprite->name);
        destroy(go);
    }
    // Exact equality checks both sides: "c" never comes up, and "a" and "b" each do at least once.
    EXPECT_EQ(visti, (std::set<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace zv::test
