/*
 * Checks which contact callbacks objects receive, when they come and what they carry, along with
 * layer rules and the movement of bodies. Most tests build objects with make(), which gives them a
 * box collider, a Recorder and optionally a body, then step the harness and count the recorded
 * calls. Frames run at 60 a second while physics advances in steps of 0.02 s, so the number of
 * calls follows the steps and not the frames. The fixture installs physics before a test makes its
 * objects; one separate test does this the other way round.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/PhysicsTypes.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

// Records every contact callback as "<hook>:<other object>".
struct Recorder : Component {
    std::vector<std::string> calls;
    // Lets a test act from inside a callback, for example to destroy an object while contacts are
    // still being sent.
    std::function<void(Recorder&, const std::string&)> onCall;
    void note(const std::string& hook, GameObject& other) {
        // Recorded before onCall runs, so the entry is there even if the handler switches off or
        // destroys an object.
        calls.push_back(hook + ":" + other.name());
        if (onCall) onCall(*this, hook);
    }
    void onTriggerEnter2D(Collider2D& c) override { note("TriggerEnter", c.gameObject()); }
    void onTriggerStay2D(Collider2D& c) override { note("TriggerStay", c.gameObject()); }
    void onTriggerExit2D(Collider2D& c) override { note("TriggerExit", c.gameObject()); }
    void onCollisionEnter2D(Collision2D& c) override { note("CollisionEnter", c.gameObject()); }
    void onCollisionStay2D(Collision2D& c) override { note("CollisionStay", c.gameObject()); }
    void onCollisionExit2D(Collision2D& c) override { note("CollisionExit", c.gameObject()); }
    // Counts the calls that start with the given text. A bare hook name such as "TriggerExit"
    // therefore counts that hook for whichever object was met.
    int count(const std::string& prefix) const {
        int n = 0;
        for (auto& c : calls) n += c.rfind(prefix, 0) == 0;
        return n;
    }
};

// None means a collider without a Rigidbody2D, which the contact table keeps apart from an
// explicit static body.
enum class Body { None, Static, Kinematic, Dynamic };

class Physics : public ::testing::Test {
protected:
    test::Harness h{test::repoAssets(), [] { registerPhysicsTypes(); }};
    void SetUp() override {
        // Has to come first, as the settings below go to the current world. Gravity is then zero,
        // so objects stay where a test puts them unless it gives them a speed.
        installPhysics(h.engine());
        // The engine's rules, not the game's matrix: every layer pair meets.
        PhysicsWorld::current()->applySettings("{}", "test");
        Physics2D::setGravity({0, 0});
    }
    // Places the object before adding its body and collider, so these never exist at the origin
    // first. The default box is one unit wide, so two objects less than 1 apart along an axis
    // overlap on it.
    GameObject* make(const std::string& name, Body body, bool trigger, Vec2 at) {
        GameObject* g = h.create(name);
        g->transform().setPosition(at);
        if (body != Body::None) {
            auto* rb = g->addComponent<Rigidbody2D>();
            rb->setBodyType(body == Body::Static      ? RigidbodyType2D::Static
                            : body == Body::Kinematic ? RigidbodyType2D::Kinematic
                                                      : RigidbodyType2D::Dynamic);
        }
        g->addComponent<BoxCollider2D>()->setIsTrigger(trigger);
        g->addComponent<Recorder>();
        return g;
    }
    // Does not check for a missing Recorder, so the object must come from make() and still exist.
    static Recorder& rec(GameObject* g) { return *g->getComponent<Recorder>(); }
};

struct PairCase {
    Body a, b;
    bool triggerA, triggerB;
    const char* expected;  // the first callback A receives, or "" for none
};

class ContactTable : public Physics, public ::testing::WithParamInterface<PairCase> {};

// Both sides must receive the same first callback, each naming the other. Only the first is
// compared, because solid pairs may be pushed apart and the calls after it can differ.
TEST_P(ContactTable, OverlappingPairGetsTheExpectedCallback) {
    const PairCase& c = GetParam();
    GameObject* a = make("A", c.a, c.triggerA, {0, 0});
    // Half a unit from A, so the two boxes overlap from the first step without having to move.
    GameObject* b = make("B", c.b, c.triggerB, {0.5f, 0});
    h.frames(3);
    std::string first = rec(a).calls.empty() ? "" : rec(a).calls.front();
    std::string expected = *c.expected ? std::string(c.expected) + ":B" : "";
    EXPECT_EQ(first, expected);
    std::string firstB = rec(b).calls.empty() ? "" : rec(b).calls.front();
    EXPECT_EQ(firstB, *c.expected ? std::string(c.expected) + ":A" : "");
}

// The trigger flag on one side is enough to make the contact a trigger, whichever side it is.
// Without a dynamic or kinematic body in the pair there is no callback at all.
INSTANTIATE_TEST_SUITE_P(BodyTypes, ContactTable,
                         ::testing::Values(
                             // triggers: any pair with a dynamic or kinematic body
                             PairCase{Body::Dynamic, Body::None, true, false, "TriggerEnter"},
                             PairCase{Body::Dynamic, Body::Dynamic, true, true, "TriggerEnter"},
                             PairCase{Body::Kinematic, Body::None, true, false, "TriggerEnter"},
                             PairCase{Body::Kinematic, Body::None, false, true, "TriggerEnter"},
                             PairCase{Body::Kinematic, Body::Kinematic, true, false, "TriggerEnter"},
                             PairCase{Body::Kinematic, Body::Static, false, true, "TriggerEnter"},
                             PairCase{Body::Static, Body::None, true, false, ""},
                             PairCase{Body::None, Body::None, true, true, ""},
                             // solid contacts need a dynamic body
                             PairCase{Body::Dynamic, Body::None, false, false, "CollisionEnter"},
                             PairCase{Body::Dynamic, Body::Kinematic, false, false, "CollisionEnter"},
                             PairCase{Body::Kinematic, Body::Kinematic, false, false, ""},
                             PairCase{Body::Kinematic, Body::None, false, false, ""}));

TEST_F(Physics, StayEachStepThenExitWhenMovedApart) {
    GameObject* a = make("A", Body::Kinematic, true, {0, 0});
    GameObject* b = make("B", Body::None, false, {0.5f, 0});
    h.frames(6);  // 0.1 s: five steps
    EXPECT_EQ(rec(a).count("TriggerEnter"), 1);
    // The first of the five steps gives the Enter and the other four give one Stay each.
    EXPECT_EQ(rec(a).count("TriggerStay"), 4);
    a->transform().setPosition({5, 0});
    // Two frames are 0.033 s, longer than a step of 0.02 s, so at least one step sees the new
    // position.
    h.frames(2);
    EXPECT_EQ(rec(a).count("TriggerExit"), 1);
    EXPECT_EQ(rec(b).calls.back(), "TriggerExit:A");
}

// A kinematic trigger moved by its velocity meets what it reaches in the step that takes it there.
TEST_F(Physics, KinematicTriggerMovedByVelocityEntersInTheStepThatReachesTheOther) {
    // Steps of 0.2 lead from -2.1 to -1.1 after five and to -0.9 after the sixth, so no step ends
    // exactly at the touching distance of 1.
    GameObject* a = make("A", Body::Kinematic, true, {-2.1f, 0});
    make("B", Body::None, false, {0, 0});
    a->getComponent<Rigidbody2D>()->setVelocity({10, 0});  // 0.2 units a step
    float xAtEnter = 0;
    // The position has to be taken inside the callback, since the body moves on during the
    // remaining frames.
    rec(a).onCall = [&](Recorder& r, const std::string& hook) {
        if (hook == "TriggerEnter") xAtEnter = r.transform().position().x;
    };
    h.frames(10);
    ASSERT_EQ(rec(a).count("TriggerEnter"), 1);
    // The boxes overlap once A is right of -1; the first such step ends at -0.9.
    EXPECT_NEAR(xAtEnter, -0.9f, 1e-3f);
    // A trigger contact leaves the body's speed untouched.
    EXPECT_EQ(a->getComponent<Rigidbody2D>()->velocity(), Vec2(10, 0));
}

// A kinematic body's collider switched between trigger and solid changes what it meets at once.
TEST_F(Physics, KinematicColliderSwitchedBetweenTriggerAndSolid) {
    GameObject* a = make("A", Body::Kinematic, true, {0, 0});
    GameObject* b = make("B", Body::None, false, {0.5f, 0});
    h.frames(2);
    EXPECT_EQ(rec(b).count("TriggerEnter"), 1);
    a->getComponent<BoxCollider2D>()->setIsTrigger(false);  // kinematic against static: nothing
    h.frames(2);
    // Turning solid ends the trigger contact with an Exit, even though the boxes still overlap.
    EXPECT_EQ(rec(b).count("TriggerExit"), 1);
    // Stays from before the switch may already be recorded, so the test compares with this count
    // and not with zero.
    const auto stays = rec(b).count("TriggerStay");
    h.frames(2);
    EXPECT_EQ(rec(b).count("TriggerStay"), stays);
    a->getComponent<BoxCollider2D>()->setIsTrigger(true);
    h.frames(2);
    // The count covers the whole test: one Enter from the start and one from switching back to a
    // trigger.
    EXPECT_EQ(rec(b).count("TriggerEnter"), 2);
}

// Regression: objects enabled before the physics system existed took no part in the world.
TEST(PhysicsInstall, BodiesAndCollidersEnabledBeforeInstallJoinTheWorld) {
    // Builds its own harness instead of using the fixture, whose SetUp would install physics
    // before the objects exist.
    test::Harness h{test::repoAssets(), [] { registerPhysicsTypes(); }};
    GameObject* a = h.create("A");
    a->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
    a->addComponent<BoxCollider2D>()->setIsTrigger(true);
    auto* recA = a->addComponent<Recorder>();
    GameObject* b = h.create("B");
    b->transform().setPosition({0.5f, 0});
    b->addComponent<BoxCollider2D>();
    installPhysics(h.engine());
    h.frames(3);
    EXPECT_EQ(recA->count("TriggerEnter"), 1);
    // The collider without a body must have joined too, as the query at B's centre shows.
    EXPECT_TRUE(Physics2D::overlapPoint({0.5f, 0}));
}

TEST_F(Physics, ExitWhenColliderDisabledOrObjectDeactivatedOrDestroyed) {
    // Runs once for each way of ending the contact: 0 disables the collider, 1 deactivates the
    // object, 2 destroys it. Each round is 10 units further up, so the pairs cannot meet.
    for (int how = 0; how < 3; ++how) {
        GameObject* a = make("A", Body::Dynamic, true, {0, 10.0f * how});
        GameObject* b = make("B", Body::None, false, {0.5f, 10.0f * how});
        h.frames(2);
        ASSERT_EQ(rec(b).count("TriggerEnter"), 1) << how;
        if (how == 0) a->getComponent<BoxCollider2D>()->setEnabled(false);
        if (how == 1) a->setActive(false);
        if (how == 2) destroy(a);
        h.frames(2);
        EXPECT_EQ(rec(b).count("TriggerExit"), 1) << how;
        if (how != 2) {  // a destroy waits for the end of the frame
            EXPECT_EQ(rec(b).count("TriggerStay"), 0) << how;
        }
        destroy(b);
        // In the last round A is already gone, so it must not be destroyed again. The frame below
        // carries out the removals before the next round starts.
        if (how != 2) destroy(a);
        h.frames(1);
    }
}

TEST_F(Physics, HandlerThatDestroysOrDeactivatesDuringDispatchIsSafe) {
    // The shot overlaps both others from the start, so both handlers act while the same contacts
    // are being sent out.
    GameObject* shot = make("Shot", Body::Kinematic, true, {0, 0});
    GameObject* e1 = make("E1", Body::None, false, {0.3f, 0});
    GameObject* e2 = make("E2", Body::None, false, {-0.3f, 0});
    rec(e1).onCall = [&](Recorder&, const std::string& hook) {
        if (hook == "TriggerEnter") shot->setActive(false);
    };
    rec(e2).onCall = [&](Recorder& r, const std::string& hook) {
        // The object destroys itself from its own callback, so e2 must not be used after the
        // frames below.
        if (hook == "TriggerEnter") destroy(&r.gameObject());
    };
    h.frames(3);
    EXPECT_FALSE(shot->activeInHierarchy());
    // e1 saw the shot arrive and leave; the shot saw nothing after it was switched off.
    EXPECT_EQ(rec(e1).count("TriggerExit"), 1);
    EXPECT_EQ(rec(e1).count("TriggerStay"), 0);
}

TEST_F(Physics, CallbacksReachTheBodyObjectOfAChildCollider) {
    GameObject* ship = h.create("Ship");
    ship->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
    auto* shipRec = ship->addComponent<Recorder>();
    GameObject* part = h.create("Part", ship);
    part->transform().setLocalPosition({1, 0, 0});
    // The part has no body of its own; its collider belongs to the ship's body, so one contact
    // must reach the recorders on both objects.
    part->addComponent<CircleCollider2D>()->setIsTrigger(true);
    auto* partRec = part->addComponent<Recorder>();
    // At x = 1.2 the pickup overlaps the part at x = 1 but not the ship's own position.
    make("Pickup", Body::None, false, {1.2f, 0});
    h.frames(2);
    EXPECT_EQ(shipRec->count("TriggerEnter"), 1);
    EXPECT_EQ(partRec->count("TriggerEnter"), 1);
}

TEST_F(Physics, LayerMatrixAboveLayer15) {
    GameObject* a = make("A", Body::Kinematic, true, {0, 0});
    GameObject* b = make("B", Body::Dynamic, false, {0.5f, 0});
    a->setLayer(23);
    b->setLayer(19);
    Physics2D::ignoreLayerCollision(23, 19);
    // Asked with the layers swapped, because ignoring a pair must hold in both directions; the
    // next line shows that other pairs are unaffected.
    EXPECT_TRUE(Physics2D::getIgnoreLayerCollision(19, 23));
    EXPECT_FALSE(Physics2D::getIgnoreLayerCollision(23, 20));
    h.frames(3);
    EXPECT_TRUE(rec(a).calls.empty());
    // Passing false lets the pair meet again. The boxes have overlapped all along, yet the contact
    // starts as a new one with an Enter.
    Physics2D::ignoreLayerCollision(23, 19, false);
    h.frames(2);
    EXPECT_EQ(rec(a).count("TriggerEnter"), 1);
}

TEST_F(Physics, DynamicBodyFallsAndWritesBack) {
    Physics2D::setGravity({0, -9.81f});
    GameObject* g = h.create("Ball");
    g->addComponent<Rigidbody2D>();
    g->addComponent<CircleCollider2D>();
    h.frames(60);
    // Falling for 1 s at 9.81 covers about 4.9 units; the bounds of 4 and 6 leave room for
    // stepwise integration.
    EXPECT_LT(g->transform().position().y, -4.0f);
    EXPECT_GT(g->transform().position().y, -6.0f);
}

TEST_F(Physics, KinematicBodyIsNeverPushed) {
    Physics2D::setGravity({0, 0});
    GameObject* wall = make("Wall", Body::Kinematic, false, {0, 0});
    GameObject* ball = make("Ball", Body::Dynamic, false, {-2, 0});
    ball->getComponent<Rigidbody2D>()->setVelocity({10, 0});
    h.frames(30);
    EXPECT_EQ(wall->transform().position(), Vec3(0, 0, 0));
    EXPECT_GE(rec(ball).count("CollisionEnter"), 1);
    // The boxes touch when the ball's centre is at -1, so a ball further right than -0.9 would
    // have pushed into the wall.
    EXPECT_LT(ball->transform().position().x, -0.9f);
}

TEST_F(Physics, CollisionCarriesContactsAndOurCollider) {
    make("Floor", Body::None, false, {0, 0});
    // The ball's lower face is at 0.45 and the floor's top at 0.5, so they overlap slightly and
    // meet without gravity.
    GameObject* ball = make("Ball", Body::Dynamic, false, {0, 0.95f});
    Collision2D seen;
    bool got = false;
    struct Grab : Component {
        Collision2D* out;
        bool* got;
        void onCollisionEnter2D(Collision2D& c) override {
            *out = c;
            *got = true;
        }
    };
    auto* grab = ball->addComponent<Grab>();
    // Grab writes through these pointers without checking them, so both must be set before the
    // first frame runs.
    grab->out = &seen;
    grab->got = &got;
    h.frames(2);
    // Without a callback, seen would still be the default value, so the test stops here before
    // reading it.
    ASSERT_TRUE(got);
    // otherCollider is the receiver's own collider, while gameObject() names the object it ran
    // into.
    EXPECT_EQ(seen.otherCollider, ball->getComponent<BoxCollider2D>());
    EXPECT_EQ(seen.gameObject().name(), "Floor");
    ASSERT_GT(seen.contactCount(), 0);
    EXPECT_NEAR(seen.contacts[0].normal.y, 1, 1e-4);  // from the floor towards the ball
}

TEST_F(Physics, CollisionNamesTheOtherBodysObjectBesideItsCollider) {
    GameObject* ship = h.create("Ship");
    // The ship carries the body and the paddle carries the collider, so the two names reported for
    // this contact differ.
    ship->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
    GameObject* paddle = h.create("Paddle", ship);
    paddle->addComponent<BoxCollider2D>();
    make("Wall", Body::None, false, {3, 0});
    GameObject* ball = make("Ball", Body::Dynamic, false, {0, 0.95f});
    ball->getComponent<Rigidbody2D>()->setVelocity({6, 0});
    struct Names : Component {
        std::vector<std::string> seen;
        void onCollisionEnter2D(Collision2D& c) override {
            seen.push_back(c.gameObject().name() + "/" + c.bodyObject().name());
        }
    };
    auto* names = ball->addComponent<Names>();
    // The wall's near face is at x = 2.5, so the ball touches it after moving 2 units, about 20
    // frames at speed 6; 40 frames leave a margin.
    h.frames(40);
    // At least two, as the ball may touch the same object again; the test relies on the order of
    // the first two contacts.
    ASSERT_GE(names->seen.size(), 2u);
    EXPECT_EQ(names->seen[0], "Paddle/Ship");  // a child's collider reports its body's object
    EXPECT_EQ(names->seen[1], "Wall/Wall");    // without a body: the collider's own object
}

}  // namespace
}  // namespace zv
