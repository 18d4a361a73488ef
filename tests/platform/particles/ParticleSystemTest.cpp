// Emission, lifetimes, spaces, and particle hits on colliders sending both messages.
#include <gtest/gtest.h>

#include "platform/core/Transform.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/particles/ParticleTypes.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/PhysicsTypes.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "support/Harness.hpp"

namespace zv::test {
namespace {

// Records the particle hits an object receives.
class Bersaglio : public Component {
public:
    // Names in order of arrival: on the struck object they are emitters, on the emitter they are
    // struck objects.
    std::vector<std::string> from;
    void onParticleCollision(GameObject& other) override { from.push_back(other.name()); }
};

class Particles : public ::testing::Test {
protected:
    Particles()
        : h_(repoAssets(), [] {
              registerPhysicsTypes();
              registerParticleTypes();
          }) {
        // Comes after the harness is built, since it needs the engine, and before a test adds
        // colliders.
        installPhysics(h_.engine());
    }
    // Builds a quiet emitter: no steady emission, a lifetime of exactly 1 s and no speed. Tests
    // switch on just what they examine, so the particle counts stay predictable.
    ParticleSystem* emitter(const std::string& name = "Getto") {
        GameObject* go = h_.create(name);
        auto* ps = go->addComponent<ParticleSystem>();
        ps->rateOverTime = 0;
        ps->startLifetime = {1, 1};
        ps->startSpeed = {0, 0};
        return ps;
    }
    Harness h_;
};

TEST_F(Particles, RateAndBurstsEmitOnTime) {
    auto* ps = emitter();
    ps->rateOverTime = 30;
    ps->bursts = {{0.5f, 7}};
    // Long enough that no particle dies during the test, so the count equals the number emitted.
    ps->startLifetime = {10, 10};
    h_.seconds(0.25f);
    EXPECT_NEAR(ps->particleCount(), 7, 1);  // 30 a second for a quarter second
    h_.seconds(0.5f);
    // After 0.75 s the rate has given 30 * 0.75 = 22.5 particles and the burst at 0.5 s adds 7;
    // the tolerance of 1 covers the fraction.
    EXPECT_NEAR(ps->particleCount(), 22 + 7, 1);
}

TEST_F(Particles, StopKeepsLiveParticlesClearRemovesThem) {
    auto* ps = emitter();
    ps->startLifetime = {0.5f, 0.5f};
    ps->emit(5);
    ps->stop();
    EXPECT_FALSE(ps->isPlaying());
    // A stopped system is alive as long as it still has particles, so isPlaying and isAlive differ
    // here.
    EXPECT_TRUE(ps->isAlive());
    // Three frames are 0.05 s, well inside the 0.5 s lifetime; the half second that follows takes
    // the particles past it.
    h_.frames(3);
    EXPECT_EQ(ps->particleCount(), 5);
    h_.seconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 0) << "they die at the end of their lifetime";
    EXPECT_FALSE(ps->isAlive());
    // emit works on a stopped system too, which gives clear something to remove.
    ps->emit(3);
    ps->clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, AliveWithChildrenAndNonLoopingEnds) {
    auto* parent = emitter("Padre");
    parent->looping = false;
    parent->duration = 0.2f;
    GameObject* child = h_.create("Figlio", &parent->gameObject());
    auto* ps = child->addComponent<ParticleSystem>();
    ps->rateOverTime = 0;
    // Stopped so that the child counts as alive only through its particles; otherwise the parent's
    // check would not depend on the emit below.
    ps->stop();
    ps->startLifetime = {1, 1};
    // Past the parent's duration of 0.2 s, so without looping it ends by itself, and with a rate
    // of 0 it has no particles left.
    h_.seconds(0.3f);
    EXPECT_FALSE(parent->isPlaying());
    EXPECT_FALSE(parent->isAlive());
    ps->emit(1);
    EXPECT_TRUE(parent->isAlive(true));
    EXPECT_FALSE(parent->isAlive(false));
}

TEST_F(Particles, EmissionSwitchAndMaxParticles) {
    auto* ps = emitter();
    ps->rateOverTime = 100;
    ps->startLifetime = {10, 10};
    ps->maxParticles = 20;
    ps->emissionEnabled = false;
    h_.seconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->emissionEnabled = true;
    h_.seconds(0.5f);
    // The rate alone would give 100 * 0.5 = 50 particles in this stretch, and none dies within 10
    // s, so the 20 comes from the limit.
    EXPECT_EQ(ps->particleCount(), 20);
}

TEST_F(Particles, SpacesGravityAndColourOverLifetime) {
    auto* local = emitter("Locale");
    auto* world = emitter("Mondo");
    world->simulationSpace = SimulationSpace::World;
    for (auto* ps : {local, world}) {
        ps->shape = ParticleShape::Box;
        // A box of zero size puts each particle exactly at the emitter, so the positions below can
        // be compared without random spread.
        ps->shapeBox = {0, 0, 0};
        ps->emit(1);
        // Moved after the emission: the local particle follows to x = 3, while the world particle
        // stays at x = 0.
        ps->transform().setPosition({3, 0, 0});
    }
    EXPECT_NEAR(local->worldPosition(local->particles()[0]).x, 3, 1e-5f) << "local particles move with the emitter";
    EXPECT_NEAR(world->worldPosition(world->particles()[0]).x, 0, 1e-5f) << "world particles stay where they were born";

    world->gravityModifier = 1;
    world->colorOverLifetime = true;
    world->colorStart = Color::white();
    world->colorEnd = {1, 1, 1, 0};
    // Half of the 1 s lifetime, so alpha has gone halfway from 1 to 0. With gravity of about 9.81
    // the speed is near -4.9, which leaves room below the bound of -4.
    world->simulate(0.5f);
    EXPECT_LT(world->particles()[0].velocity.y, -4.0f);
    EXPECT_NEAR(world->currentColor(world->particles()[0]).a, 0.5f, 1e-4f);
}

TEST_F(Particles, HitsSendBothMessagesWithEvents) {
    GameObject* wall = h_.create("Nemico");
    wall->transform().setPosition({0, 2, 0});
    wall->addComponent<BoxCollider2D>();
    auto* target = wall->addComponent<Bersaglio>();

    auto* ps = emitter("Sparo");
    // The emitter gets a recorder as well, because a hit is sent to both sides, each told the
    // other's object.
    auto* shooter = ps->gameObject().addComponent<Bersaglio>();
    ps->collision = true;
    ps->shape = ParticleShape::Box;
    ps->shapeBox = {0, 0, 0};
    ps->startSpeed = {10, 10};  // straight up into the box's bottom face at y = 1.5
    ps->emit(3);
    h_.frames(1);
    // At speed 10 the face at y = 1.5 is reached after 0.15 s, or 9 frames; the 11 frames run here
    // are enough for all three particles.
    h_.frames(10);
    ASSERT_EQ(target->from.size(), 3u);
    EXPECT_EQ(target->from[0], "Sparo");
    ASSERT_EQ(shooter->from.size(), 3u);
    EXPECT_EQ(shooter->from[0], "Nemico");
    EXPECT_EQ(ps->particleCount(), 0) << "without bounce a particle dies where it hits";
}

TEST_F(Particles, EventsCarryPointAndNormalAndBounceTurnsBack) {
    GameObject* wall = h_.create("Muro");
    wall->transform().setPosition({0, 2, 0});
    wall->addComponent<BoxCollider2D>();
    auto* ps = emitter();
    ps->collision = true;
    ps->bounce = 0.5f;
    ps->shape = ParticleShape::Box;
    ps->shapeBox = {0, 0, 0};
    ps->startSpeed = {10, 10};
    ps->emit(1);
    // Placed just below the face: in 0.02 s at speed 10 the particle would go from 1.4 to 1.6, so
    // it crosses 1.5 within this one step.
    ps->particles()[0].position = {0, 1.4f, 0};
    ps->simulate(0.02f);
    auto events = ps->collisionEvents(*wall);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NEAR(events[0].intersection.y, 1.5f, 1e-3f);
    EXPECT_NEAR(events[0].normal.y, -1, 1e-3f);
    ASSERT_EQ(ps->particleCount(), 1);
    // Bounce 0.5 turns the speed around and halves it: 10 becomes -5. The normal points down, out
    // of the face that was hit.
    EXPECT_NEAR(ps->particles()[0].velocity.y, -5, 1e-3f);
    EXPECT_LT(ps->particles()[0].position.y, 1.5f);
}

TEST_F(Particles, LayerMaskLetsOtherLayersThrough) {
    GameObject* wall = h_.create("Muro");
    wall->transform().setPosition({0, 2, 0});
    wall->setLayer(9);
    wall->addComponent<BoxCollider2D>();
    auto* ps = emitter();
    ps->collision = true;
    // A bit mask with just layer 12 set; the wall is on layer 9, so its bit is missing and it is
    // not hit.
    ps->collisionLayers = 1 << 12;
    ps->shape = ParticleShape::Box;
    ps->shapeBox = {0, 0, 0};
    ps->startSpeed = {10, 10};
    ps->emit(1);
    // The particle travels 10 * 0.3 = 3 units, right through the wall between y = 1.5 and 2.5, and
    // is still within its 1 s lifetime.
    ps->simulate(0.3f);
    EXPECT_TRUE(ps->collisionEvents(*wall).empty());
    EXPECT_EQ(ps->particleCount(), 1);
}

TEST_F(Particles, HandlerThatDestroysTheEmitterIsSafe) {
    struct Distruttore : Component {
        // The other object is the emitter, so it is marked for destruction while its own hits are
        // being sent. Four particles with the same start and speed arrive together, so more hits
        // can follow the first.
        void onParticleCollision(GameObject& other) override { destroy(&other); }
    };
    GameObject* wall = h_.create("Muro");
    wall->transform().setPosition({0, 2, 0});
    wall->addComponent<BoxCollider2D>();
    wall->addComponent<Distruttore>();
    auto* ps = emitter();
    ps->collision = true;
    ps->shape = ParticleShape::Box;
    ps->shapeBox = {0, 0, 0};
    ps->startSpeed = {10, 10};
    ps->emit(4);
    // The Ref turns false once the object is gone. The raw ps must not be used after the frames
    // below.
    Ref<GameObject> self = &ps->gameObject();
    h_.frames(20);
    EXPECT_FALSE(self);
}

}  // namespace
}  // namespace zv::test
