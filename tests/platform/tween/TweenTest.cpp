/*
 * Moves game objects in a running scene and checks where they end up and who is told. Enabled path
 * components enter their nodes under a name in a shared registry, where Tween finds them; moves
 * can also be given nodes directly. moveAlongPath is called once and then advances with the
 * harness frames, while moveUpdate has to be called again for each frame. The registry is shared
 * between tests, so it is reset around them to keep paths of one test out of the next.
 */
#include "platform/tween/Tween.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/tween/PathRegistry.hpp"
#include "platform/tween/TweenTypes.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

// Counts the end-of-move messages it receives.
class Arrivals : public Component {
public:
    int count = 0;
    // Reached by its registered name, "Arrived", when a move names it as its end method.
    void arrived() { ++count; }
};

void registerTypes() {
    registerTweenTypes();
    auto& r = TypeRegistry::instance();
    // The type registry is shared and this function runs for each harness, so the type is added
    // just the first time.
    if (!r.find<Arrivals>()) r.add<Arrivals>("Arrivals").method("Arrived", &Arrivals::arrived);
}

const std::vector<Vec3> kLine = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};

class TweenTest : public ::testing::Test {
protected:
    TweenTest() : h(test::repoAssets(), registerTypes) { PathRegistry::resetInstance(); }
    // This body runs before the harness member is destroyed, so the scene's path components still
    // exist when the registry is reset.
    ~TweenTest() override { PathRegistry::resetInstance(); }

    // A path object placed in the live scene.
    TweenPath* addPath(const std::string& name, std::vector<Vec3> nodes, const std::string& objectName = "Percorso") {
        GameObject* go = h.create(objectName);
        go->setActive(false);  // filled in before it enables, as a load does
        auto* p = go->addComponent<TweenPath>();
        p->pathName = name;
        p->nodes = std::move(nodes);
        // Enabling is what enters the path in the registry, so name and nodes must be in place by
        // now. An empty name or list is met with a warning at this point.
        go->setActive(true);
        return p;
    }

    test::Harness h;
};

TEST_F(TweenTest, FollowingReachesTheEndAndCallsBackOnce) {
    addPath("Linea", kLine);
    GameObject* ship = h.create("Nave");
    auto* arrivals = ship->addComponent<Arrivals>();
    int callbacks = 0;
    // Asks for both kinds of end notice, a function and a named method on the object's component;
    // each must come exactly once.
    ASSERT_TRUE(Tween::moveAlongPath(
        *ship, "Linea",
        {.follow = {.duration = 1}, .onComplete = [&] { ++callbacks; }, .onCompleteMethod = "Arrived"}));
    EXPECT_EQ(ship->transform().position(), (Vec3{0, 0, 0})) << "placed on the start at once";
    h.frames(30);
    // Thirty frames are about half of the 1 s pass, so x should be near 1. The wide bounds leave
    // the exact frame timing open.
    EXPECT_GT(ship->transform().position().x, 0.5f);
    EXPECT_LT(ship->transform().position().x, 1.5f);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(Tween::isMoving(*ship));
    h.frames(40);
    // After 70 frames the end has been passed, yet the object rests exactly on the last node,
    // without overshoot.
    EXPECT_EQ(ship->transform().position(), (Vec3{2, 0, 0}));
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(arrivals->count, 1);
    EXPECT_FALSE(Tween::isMoving(*ship));
    // Further frames show that a finished move does not report its end again.
    h.frames(10);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(TweenTest, EndCallbackMayStartTheNextMove) {
    GameObject* ship = h.create("Nave");
    int legs = 0;
    // The lambda refers to itself through this variable, so it needs a declared std::function
    // type, not auto, and the variable has to live as long as the moves run.
    std::function<void()> again = [&] {
        // The next move starts on the same object while the old one is still reporting its end, so
        // finishing the old must not wipe out the new. The first end makes legs 1 and starts
        // another move; the second makes it 2 and stops the chain.
        if (++legs < 2) Tween::moveAlongPath(*ship, kLine, {.follow = {.duration = 0.5f}, .onComplete = again});
    };
    Tween::moveAlongPath(*ship, kLine, {.follow = {.duration = 0.5f}, .onComplete = again});
    // 1.5 s, enough for both legs of 0.5 s.
    h.frames(90);
    EXPECT_EQ(legs, 2);
    EXPECT_EQ(ship->transform().position(), (Vec3{2, 0, 0}));
}

TEST_F(TweenTest, RestartLoopBeginsAgainAndNeverCallsBack) {
    GameObject* ship = h.create("Nave");
    int callbacks = 0;
    Tween::moveAlongPath(*ship, kLine,
                         {.follow = {.duration = 1, .loop = LoopType::Restart}, .onComplete = [&] { ++callbacks; }});
    h.frames(75);  // 1.25 s: a quarter into the second pass
    EXPECT_NEAR(ship->transform().position().x, 0.5f, 0.02f);
    // Four more passes of 1 s, each of which could wrongly count as an end.
    h.frames(240);
    EXPECT_TRUE(Tween::isMoving(*ship));
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenTest, OrientToPathTurnsTheUpAxisAlongTheWay) {
    struct Case {
        const char* name;
        std::vector<Vec3> nodes;
        float zDegrees;  // of the facing after a few frames
    };
    // Angles turn counterclockwise from up, so left is 90 and right, a quarter turn the other way,
    // is 270.
    const Case cases[] = {
        {"up", {{0, 0, 0}, {0, 5, 0}}, 0},
        {"right", {{0, 0, 0}, {5, 0, 0}}, 270},
        {"down", {{0, 0, 0}, {0, -5, 0}}, 180},
        {"left", {{0, 0, 0}, {-5, 0, 0}}, 90},
    };
    for (const Case& c : cases) {
        GameObject* ship = h.create(c.name);
        Tween::moveAlongPath(*ship, c.nodes, {.follow = {.duration = 2}, .orientToPath = true});
        h.frames(5);
        // The difference is taken around the circle, so 359.99 counts as close to 0.
        EXPECT_NEAR(math::deltaAngle(ship->transform().eulerAngles().z, c.zDegrees), 0, 0.1f) << c.name;
        // The dot product of two unit vectors is 1 when they point the same way, which checks the
        // facing without relying on angles.
        EXPECT_NEAR(Vec3::dot(ship->transform().up(), (c.nodes[1] - c.nodes[0]).normalized()), 1, 1e-4f) << c.name;
    }
    GameObject* still = h.create("fermo");
    // This line runs to the right, so unwanted orienting would show up as a turn of 270 degrees.
    Tween::moveAlongPath(*still, kLine, {.follow = {.duration = 1}});
    h.frames(5);
    EXPECT_EQ(still->transform().rotation(), Quat::identity()) << "no orienting unless asked";
}

TEST_F(TweenTest, StopEndsOnlyThatObjectsMove) {
    GameObject* a = h.create("A");
    GameObject* b = h.create("B");
    int ended = 0;
    // Both objects get the same move, so any difference later comes from the stop.
    for (GameObject* go : {a, b})
        Tween::moveAlongPath(*go, kLine, {.follow = {.duration = 1}, .onComplete = [&] { ++ended; }});
    h.frames(20);
    Tween::stop(*a);
    const Vec3 stoppedAt = a->transform().position();
    EXPECT_GT(stoppedAt.x, 0);
    // With the 20 frames before, this passes the 1 s duration, so b arrives while a must stay
    // where it was stopped.
    h.frames(60);
    EXPECT_EQ(a->transform().position(), stoppedAt);
    EXPECT_FALSE(Tween::isMoving(*a));
    EXPECT_EQ(b->transform().position(), (Vec3{2, 0, 0}));
    EXPECT_EQ(ended, 1) << "the stopped move never calls back";
    Tween::stop(*h.create("senza tween"));  // an object that never moved: nothing to stop
}

TEST_F(TweenTest, MovesRunOnScaledTime) {
    GameObject* ship = h.create("Nave");
    GameObject* chaser = h.create("Inseguitore");
    Tween::moveAlongPath(*ship, kLine, {.follow = {.duration = 1}});
    h.frames(10);
    const Vec3 shipAt = ship->transform().position();
    Time::setTimeScale(0);
    // moveUpdate reads that stored frame time, so without this frame its first call below would
    // still move the chaser.
    h.frames(1);  // the frame time read between frames is the last frame's
    for (int i = 0; i < 30; ++i) {
        Tween::moveUpdate(*chaser, {4, 0, 0}, 0.2f);
        h.frames(1);
    }
    EXPECT_EQ(ship->transform().position(), shipAt);
    EXPECT_EQ(chaser->transform().position(), (Vec3{0, 0, 0}));
    // Once time runs again the ship must go on from where it was held: a pause suspends the move
    // and does not drop it.
    Time::setTimeScale(1);
    h.frames(1);
    EXPECT_GT(ship->transform().position().x, shipAt.x);
}

TEST_F(TweenTest, MoveUpdateApproachesThePointFrameByFrame) {
    GameObject* chaser = h.create("Inseguitore");
    chaser->transform().setPosition({1, 1, 0});
    const Vec3 target{3, -1, 0};
    float last = Vec3::distance(chaser->transform().position(), target);
    for (int i = 0; i < 120; ++i) {
        Tween::moveUpdate(*chaser, target, 0.2f);
        // The distance is measured before the frame runs, since moveUpdate moves the object within
        // the call itself; the frame afterwards supplies the time for the next call.
        const float d = Vec3::distance(chaser->transform().position(), target);
        EXPECT_LE(d, last + 1e-6f) << "frame " << i;
        last = d;
        h.frames(1);
    }
    EXPECT_LT(last, 1e-2f);
}

TEST_F(TweenTest, PointOnANamedPath) {
    addPath("Arco", {{-2, 0, 0}, {-1, 1, 0}, {1, 1, 0}, {2, 0, 0}});
    struct Case {
        float t;
        Vec3 expected;
    };
    // 1/3 is the second of four nodes, and -1 and 7 are clamped to the two ends.
    const Case cases[] = {{0, {-2, 0, 0}}, {1, {2, 0, 0}}, {1.0f / 3, {-1, 1, 0}}, {-1, {-2, 0, 0}}, {7, {2, 0, 0}}};
    for (const Case& c : cases) {
        const auto p = Tween::pointOnPath("Arco", c.t);
        // Stops the test here if the path is not found, because the lines below dereference the
        // result.
        ASSERT_TRUE(p) << c.t;
        EXPECT_NEAR(p->x, c.expected.x, 1e-4f) << c.t;
        EXPECT_NEAR(p->y, c.expected.y, 1e-4f) << c.t;
    }
    const auto mid = Tween::pointOnPath("Arco", 0.5f);
    EXPECT_NEAR(mid->x, 0, 1e-4f);
    EXPECT_GT(mid->y, 1) << "between nodes the curve is smooth, not a straight chord";
    // Exact equality is intended: looking up by name and passing the nodes must lead to the same
    // calculation.
    EXPECT_EQ(*mid, Tween::pointOnPath(*Tween::pathNodes("Arco"), 0.5f));
}

TEST_F(TweenTest, UnknownOrEmptyPathsAreLoggedAndMoveNothing) {
    GameObject* ship = h.create("Nave");
    ship->transform().setPosition({5, 5, 0});
    // The errors below are expected, so they are kept off the output; the harness log still
    // records them for the checks.
    Log::setEcho(false);
    EXPECT_FALSE(Tween::moveAlongPath(*ship, "Nessuno"));
    EXPECT_FALSE(Tween::moveAlongPath(*ship, std::vector<Vec3>{}));
    EXPECT_FALSE(Tween::pointOnPath("Nessuno", 0.5f));
    addPath("", kLine, "Senza nome");
    addPath("Vuoto", {}, "Senza nodi");
    Log::setEcho(true);
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "Path not found: Nessuno"));
    EXPECT_TRUE(h.log().contains(LogLevel::Warning, "\"Senza nome\" has no name"));
    EXPECT_TRUE(h.log().contains(LogLevel::Warning, "\"Vuoto\" on \"Senza nodi\" has no nodes"));
    EXPECT_FALSE(Tween::pathNodes("Vuoto"));
    // Both faulty paths were turned away on enabling, so nothing was entered for them.
    EXPECT_EQ(PathRegistry::instance().size(), 0u);
    // Frames are run to show that a refused move leaves nothing behind that would shift the ship
    // later.
    h.frames(5);
    EXPECT_EQ(ship->transform().position(), (Vec3{5, 5, 0}));
}

TEST_F(TweenTest, LookupReturnsTheFirstEnabledPathOfAName) {
    // Each path has a single node whose x, 1 or 2, tells which of the two answered.
    TweenPath* first = addPath("Circolino", {{1, 0, 0}}, "Primo");
    TweenPath* second = addPath("Circolino", {{2, 0, 0}}, "Secondo");
    EXPECT_EQ(Tween::pathNodes("Circolino")->front().x, 1);
    first->setEnabled(false);
    EXPECT_EQ(Tween::pathNodes("Circolino")->front().x, 2);
    first->setEnabled(true);
    EXPECT_EQ(Tween::pathNodes("Circolino")->front().x, 2) << "enabled again, it queues after the second";
    // Deactivating the object takes its path out just as disabling the component does, so the
    // first path is found again.
    second->gameObject().setActive(false);
    EXPECT_EQ(Tween::pathNodes("Circolino")->front().x, 1);
    EXPECT_FALSE(Tween::pathNodes("circolino")) << "names are exact";
}

// Uses no fixture because the harness has to start on an assets folder written here; the registry
// is therefore reset by hand.
TEST(TweenScene, PathInASceneIsFoundByNameUntilItsObjectIsDestroyed) {
    test::TempFolder assets;
    std::filesystem::create_directories(assets.path() / "Scenes");
    std::ofstream(assets.path() / "Scenes" / "Percorsi.json") << R"({"objects": [
        {"name": "Percorsi", "children": [
            {"name": "Zigzag", "components": [
                {"type": "TweenPath", "pathName": "Zigzag", "nodes": [[0, 0], [1, 1], [2, 0, 0]]}]},
            {"name": "Spento", "components": [
                {"type": "TweenPath", "enabled": false, "pathName": "Spento", "nodes": [[0, 0]]}]}
        ]}
    ]})";
    PathRegistry::resetInstance();
    test::Harness h(assets.path(), registerTypes);
    ASSERT_TRUE(h.loadScene("Percorsi"));
    EXPECT_FALSE(h.log().contains(LogLevel::Error, "Percorsi"));
    const auto nodes = Tween::pathNodes("Zigzag");
    ASSERT_TRUE(nodes);
    // Nodes given with two numbers get z = 0, so [1, 1] and [2, 0, 0] can be mixed in one list.
    EXPECT_EQ(*nodes, (std::vector<Vec3>{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}));
    EXPECT_FALSE(Tween::pathNodes("Spento")) << "a disabled path is not in the lookup";

    destroy(GameObject::find("Zigzag"));
    EXPECT_TRUE(Tween::pathNodes("Zigzag")) << "destruction waits for the end of the frame";
    h.frames(1);
    EXPECT_FALSE(Tween::pathNodes("Zigzag"));
    // Zigzag left with its object and the disabled Spento was not entered, so the registry is
    // empty.
    EXPECT_EQ(PathRegistry::instance().size(), 0u);
}

}  // namespace
}  // namespace zv
