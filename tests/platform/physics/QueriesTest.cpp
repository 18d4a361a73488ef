/*
 * Exercises the Physics2D queries, the splitting of polygons into convex pieces and the layer
 * rules read from JSON settings. Tests on the Queries fixture make colliders through add and
 * mostly query them at once, without running a frame, so they depend on queries seeing the current
 * transforms and shapes. The settings tests go through PhysicsWorld::current() and check the
 * return value, the resulting layer matrix and the harness's log. The convex piece test needs no
 * engine and calls the static splitter directly.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CapsuleCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/PhysicsTypes.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

class Queries : public ::testing::Test {
protected:
    // Built together with the fixture, before SetUp runs, so physics is installed on an engine
    // that already exists.
    test::Harness h{test::repoAssets(), [] { registerPhysicsTypes(); }};
    void SetUp() override { installPhysics(h.engine()); }
    // Position and layer are set before the component is attached, so the collider starts out in
    // its place and on its layer. Several tests compare the returned pointer with what a query
    // reports.
    template <class C>
    C* add(const std::string& name, Vec2 at, int layer = 0) {
        GameObject* g = h.create(name);
        g->transform().setPosition(at);
        g->setLayer(layer);
        return g->addComponent<C>();
    }
};

TEST_F(Queries, RayFromInsideAColliderAndThroughATrigger) {
    add<BoxCollider2D>("Thumb", {0, 0});
    add<CircleCollider2D>("Zone", {0, 2})->setIsTrigger(true);
    add<BoxCollider2D>("Far", {0, 4});
    // The ray starts inside Thumb, which is therefore reported at distance 0. Zone's lowest point
    // is at 2 - 0.5 = 1.5, so it is hit after 1.5 - 0.2 = 1.3; being a trigger does not hide it.
    // Hits come nearest first.
    auto hits = Physics2D::raycastAll({0, 0.2f}, {0, 1}, 10);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject().name(), "Thumb");
    EXPECT_FLOAT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[1].gameObject().name(), "Zone");
    EXPECT_NEAR(hits[1].distance, 1.3f, 1e-3);
    EXPECT_EQ(hits[2].gameObject().name(), "Far");
    EXPECT_EQ(Physics2D::raycast({0, 0.2f}, {0, 1}, 0).gameObject().name(), "Thumb");  // zero length: a point test
    EXPECT_FALSE(Physics2D::raycast({5, 5}, {0, 1}, 0));
}

TEST_F(Queries, LayerMasksFilterEveryQuery) {
    add<BoxCollider2D>("Enemy", {0, 0}, 9);
    add<BoxCollider2D>("Fruit", {0, 0}, 19);
    int enemies = 1 << 9;
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}, enemies)->gameObject().name(), "Enemy");
    EXPECT_EQ(Physics2D::overlapPointAll({0, 0}).size(), 2u);
    // The circle reaches left to x = 0.4 and so touches both boxes; the mask leaves only Fruit.
    // The turned box on the next line covers both as well, but neither is on layer 5.
    EXPECT_EQ(Physics2D::overlapCircleAll({0.9f, 0}, 0.5f, 1 << 19).size(), 1u);
    EXPECT_EQ(Physics2D::overlapBoxAll({0, 0}, {3, 3}, 45, 1 << 5).size(), 0u);
    EXPECT_EQ(Physics2D::raycastAll({-5, 0}, {1, 0}, 10, enemies).size(), 1u);
}

TEST_F(Queries, SeeTransformsMovedThisFrameAndWhilePaused) {
    auto* box = add<BoxCollider2D>("Box", {0, 0});
    h.frames(1);
    Time::setTimeScale(0);
    // The move comes after the last frame and with time stopped, so no physics step can carry it
    // over: the query itself has to pick up the new transform.
    box->transform().setPosition({10, 0, 0});
    EXPECT_EQ(Physics2D::overlapPoint({10, 0}), box);
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr);
    // The time scale is set through a static call, so it is put back rather than left at 0 for
    // whatever runs next.
    Time::setTimeScale(1);
}

TEST_F(Queries, ShapesFollowSizeScaleAndOffset) {
    auto* box = add<BoxCollider2D>("Box", {0, 0});
    // Scaled by 2, the box is 4 x 2 and its offset of 1 becomes 2. The centre is then at x = 2 and
    // the left edge at 2 - 4 / 2 = 0.
    box->setSize({2, 1});
    box->transform().setLocalScale({2, 2, 1});
    box->setOffset({1, 0});
    Rect b = box->bounds();
    EXPECT_NEAR(b.x, 0, 1e-4);  // the offset scales too
    EXPECT_NEAR(b.width, 4, 1e-4);
    EXPECT_NEAR(b.height, 2, 1e-4);
    auto* cap = add<CapsuleCollider2D>("Cap", {10, 0});
    // The ends are half circles of radius 0.5 centred at y = 1 and -1. The point (10.45, 1.45)
    // lies 0.64 from the upper centre, so it misses although the surrounding 1 x 3 rectangle holds
    // it.
    cap->setSize({1, 3});
    EXPECT_EQ(Physics2D::overlapPoint({10, 1.4f}), cap);
    EXPECT_EQ(Physics2D::overlapPoint({10.45f, 1.45f}), nullptr);  // outside the round end
    // An edge has no interior: a point query at its position finds nothing, while a ray crossing
    // it from y = 1 down to -1 does.
    auto* edge = add<EdgeCollider2D>("Edge", {20, 0});
    EXPECT_EQ(Physics2D::overlapPoint({20, 0}), nullptr);
    EXPECT_EQ(Physics2D::raycast({20, 1}, {0, -1}, 2).collider, edge);
}

TEST_F(Queries, PolygonWithManyCornersAndAConcaveOne) {
    std::vector<Vec2> circle;
    for (int i = 0; i < 20; ++i) circle.push_back({std::cos(i * kPi / 10), std::sin(i * kPi / 10)});
    auto* round = add<PolygonCollider2D>("Round", {0, 0});
    round->setPoints(circle);
    EXPECT_EQ(Physics2D::overlapPoint({0.9f, 0}), round);
    EXPECT_EQ(Physics2D::overlapPoint({-0.9f, 0.1f}), round);
    // Cutting up 20 corners takes 18 triangles, and a convex piece of at most 8 corners covers 6
    // of them, so three pieces are the least that can do.
    EXPECT_GE(round->fixtures().size(), 3u);
    // An L shape: the inner corner is empty.
    auto* ell = add<PolygonCollider2D>("L", {10, 0});
    // Points are relative to the object at x = 10, so the empty notch lies at world x 11 to 12 and
    // y 1 to 2.
    ell->setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_EQ(Physics2D::overlapPoint({10.5f, 1.5f}), ell);
    EXPECT_EQ(Physics2D::overlapPoint({11.5f, 0.5f}), ell);
    EXPECT_EQ(Physics2D::overlapPoint({11.5f, 1.5f}), nullptr);
}

TEST(ConvexPieces, EveryPieceConvexAndSmall) {
    struct Case {
        std::vector<Vec2> points;
        // A lower bound, as the exact split is left open: 30 corners make 28 triangles, at 6 a
        // piece at least 5 pieces. A 0 marks input without area, which must give no pieces at all.
        std::size_t minPieces;
    };
    std::vector<Vec2> many;
    for (int i = 0; i < 30; ++i) many.push_back({std::cos(i * kPi / 15), std::sin(i * kPi / 15)});
    std::vector<Case> cases{{{{0, 0}, {1, 0}, {0, 1}}, 1},
                            {many, 5},
                            {{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 2},  // clockwise L
                            {{{0, 0}, {1, 0}, {2, 0}}, 0},                          // no area
                            {{{0, 0}, {1, 1}}, 0}};
    for (auto& c : cases) {
        auto pieces = PolygonCollider2D::convexPieces(c.points);
        if (c.minPieces == 0) {
            EXPECT_TRUE(pieces.empty());
            continue;
        }
        EXPECT_GE(pieces.size(), c.minPieces);
        float area = 0;
        for (auto& p : pieces) {
            EXPECT_LE(p.size(), 8u);
            for (std::size_t i = 0; i < p.size(); ++i) {
                Vec2 a = p[i], b = p[(i + 1) % p.size()], d = p[(i + 2) % p.size()];
                // The cross product of a-b and a-d is negative for a right turn, so pieces must
                // come out anticlockwise even from the clockwise L. The small slack allows for
                // corners in a straight line and rounding.
                EXPECT_GE((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x), -1e-5f);
                area += a.x * b.y - b.x * a.y;
            }
        }
        float whole = 0;
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            Vec2 a = c.points[i], b = c.points[(i + 1) % c.points.size()];
            whole += a.x * b.y - b.x * a.y;
        }
        // Both sums are twice a signed area. The clockwise L gives -6 for its area of 3, hence the
        // fabs; a gap or an overlap between pieces would shift the total.
        EXPECT_NEAR(area, std::fabs(whole), 1e-3);
    }
}

TEST_F(Queries, DegenerateColliderLogsAndTakesNoPart) {
    auto* box = add<BoxCollider2D>("Flat", {0, 0});
    box->setSize({0, 1});
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr);
    EXPECT_TRUE(h.log().contains(LogLevel::Warning, "has no area"));
}

TEST_F(Queries, BrokenSettingsAreReportedAndSkipped) {
    auto* w = PhysicsWorld::current();
    // A false result does not mean that nothing was applied: the pair [8, 12] takes effect
    // although the pair before it, naming layer 40, is refused and logged by its index.
    EXPECT_FALSE(w->applySettings("{\"ignore\": [[3, 40], [8, 12]], \"gravity\": \"down\"}", "test"));
    EXPECT_TRUE(Physics2D::getIgnoreLayerCollision(8, 12));
    EXPECT_FALSE(Physics2D::getIgnoreLayerCollision(3, 4));
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "\"ignore\"[0]"));
    EXPECT_FALSE(w->applySettings("not json", "test"));
}

TEST_F(Queries, LayerRowsGiveExactlyTheLayersTheyList) {
    auto* w = PhysicsWorld::current();
    // Rows 19 and 8 list each other, as two rows must agree on a pair. An empty row makes its
    // layer meet nothing, itself included.
    ASSERT_TRUE(w->applySettings("{\"meets\": {\"19\": [8], \"8\": [19, 9], \"5\": []}}", "test"));
    EXPECT_TRUE(w->layersCollide(19, 8));
    EXPECT_FALSE(w->layersCollide(19, 0));  // a row leaves out every layer it does not list
    EXPECT_FALSE(w->layersCollide(8, 12));
    EXPECT_TRUE(w->layersCollide(8, 9));  // 9 has no row: 8's row decides
    EXPECT_TRUE(w->layersCollide(0, 1));  // two layers without rows meet
    EXPECT_FALSE(w->layersCollide(5, 5));
    // Applying again replaces the matrix rather than adding to it.
    ASSERT_TRUE(w->applySettings("{}", "test"));
    EXPECT_TRUE(w->layersCollide(19, 0));
}

TEST_F(Queries, LayerRowsThatDisagreeOrBreakAreReported) {
    auto* w = PhysicsWorld::current();
    // Row 3 lists 4 but row 4 does not list 3; the conflict is logged and the pair ends up apart.
    // Row 40 is not a usable layer and row 6 holds text in place of a number.
    EXPECT_FALSE(w->applySettings("{\"meets\": {\"3\": [4], \"4\": [], \"40\": [1], \"6\": [\"x\"]}}", "test"));
    EXPECT_FALSE(w->layersCollide(3, 4));
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "rows 3 and 4 disagree"));
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "row \"40\""));
    EXPECT_TRUE(h.log().contains(LogLevel::Error, "row \"6\""));
    EXPECT_TRUE(w->layersCollide(6, 1));  // a broken row is skipped, not read as empty
}

}  // namespace
}  // namespace zv
