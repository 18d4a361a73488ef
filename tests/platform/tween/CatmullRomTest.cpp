/*
 * Checks a smooth curve through a list of nodes, and the easing functions that reshape a 0 to 1
 * progress. A path is built once from its nodes and then queried in two ways: by fraction, where
 * each segment takes an equal share whatever its length, and by distance, where equal steps cover
 * equal lengths. Short or repeated node lists must give usable answers instead of dividing by
 * zero. Everything here is plain computation, with no scene or engine.
 */
#include "platform/tween/CatmullRom.hpp"

#include <gtest/gtest.h>

#include "platform/tween/Easing.hpp"

namespace zv {
namespace {

void expectNear(Vec3 actual, Vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

TEST(CatmullRom, PassesThroughEveryNodeAtEvenFractions) {
    // Segments of very different lengths: nodes still sit at k / (n - 1).
    const std::vector<Vec3> nodes = {{0, 0, 0}, {1, 0, 0}, {1, 5, 0}, {-3, 5, 2}};
    const CatmullRom path(nodes);
    // Four nodes make three segments, so the nodes are expected at 0, 1/3, 2/3 and 1 although the
    // straight gaps between them are 1, 5 and about 4.5 long.
    for (std::size_t k = 0; k < nodes.size(); ++k) expectNear(path.pointAt(static_cast<float>(k) / 3.0f), nodes[k]);
}

TEST(CatmullRom, FractionOutsideRangeIsClamped) {
    const CatmullRom path({{0, 0, 0}, {2, 1, 0}, {4, 0, 0}});
    expectNear(path.pointAt(-0.5f), {0, 0, 0});
    expectNear(path.pointAt(1.5f), {4, 0, 0});
}

TEST(CatmullRom, StraightEvenNodesGiveAStraightEvenLine) {
    const CatmullRom path({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    // The samples fall inside the first, middle and last segments; the outer two have a neighbour
    // on one side only. For example t = 0.8 must give x = 2.4.
    for (float t : {0.1f, 0.25f, 0.5f, 0.8f}) expectNear(path.pointAt(t), {3 * t, 0, 0});
    EXPECT_NEAR(path.length(), 3.0f, 1e-3f);
    // The path is 3 long but the expected tangent is 1 long: tangents are unit directions, not
    // speeds.
    expectNear(path.tangentAt(0.4f), {1, 0, 0});
}

TEST(CatmullRom, CurveBetweenNodesIsSmoothAndSymmetric) {
    // A symmetric arch: the midpoint of the middle segment is on the axis and above the nodes.
    const CatmullRom path({{-2, 0, 0}, {-1, 1, 0}, {1, 1, 0}, {2, 0, 0}});
    const Vec3 mid = path.pointAt(0.5f);
    EXPECT_NEAR(mid.x, 0, 1e-5f);
    EXPECT_GT(mid.y, 1.0f);
    // The tangent is continuous across a node.
    expectNear(path.tangentAt(1.0f / 3 - 1e-4f), path.tangentAt(1.0f / 3 + 1e-4f), 1e-2f);
    expectNear(path.tangentAt(0.5f), {1, 0, 0});
}

TEST(CatmullRom, ClosedPathWrapsWithTheSameDirectionAtBothEnds) {
    // Repeating the first node at the end is what closes the path.
    const CatmullRom path({{0, 0, 0}, {1, 1, 0}, {0, 2, 0}, {-1, 1, 0}, {0, 0, 0}});
    EXPECT_TRUE(path.closed());
    // At the seam the curve has to take (-1, 1, 0) as the node before and (1, 1, 0) as the node
    // after. If each end looked at its own side alone, the path would leave upwards and arrive
    // downwards, with a kink.
    expectNear(path.tangentAt(0), path.tangentAt(1), 1e-4f);
    // Two equal nodes enclose nothing, so equal ends alone do not make a path closed.
    EXPECT_FALSE(CatmullRom({{0, 0, 0}, {0, 0, 0}}).closed());
}

TEST(CatmullRom, DegenerateNodeLists) {
    const CatmullRom none;
    expectNear(none.pointAt(0.5f), {0, 0, 0});
    EXPECT_EQ(none.length(), 0);
    expectNear(none.tangentAt(0.5f), {0, 0, 0});

    const CatmullRom one({{3, 4, 5}});
    expectNear(one.pointAt(0.7f), {3, 4, 5});
    EXPECT_EQ(one.length(), 0);
    // With zero length there is no ratio to compute; a distance of 2 lies past the end, hence
    // fraction 1.
    EXPECT_EQ(one.fractionAtDistance(2), 1.0f);

    const CatmullRom two({{0, 0, 0}, {0, 4, 0}});
    expectNear(two.pointAt(0.25f), {0, 1, 0});
    EXPECT_NEAR(two.length(), 4, 1e-3f);

    const CatmullRom repeated({{1, 1, 0}, {1, 1, 0}});
    // There is no direction between equal nodes; the answer is a zero vector, not the NaN that
    // normalising by zero length would give.
    expectNear(repeated.tangentAt(0.5f), {0, 0, 0});
}

TEST(CatmullRom, EqualDistancesGiveEqualSteps) {
    // Segments of about 1.4 and 9 units: by fraction a follower would crawl then race; by distance it does
    // not (chords fall a little short of the arc at the bend, hence the 5%).
    const CatmullRom path({{0, 0, 0}, {1, 1, 0}, {10, 0, 0}});
    const float step = path.length() / 50;
    for (int i = 0; i < 50; ++i) {
        const float chord = (path.pointAtDistance(step * (i + 1)) - path.pointAtDistance(step * i)).length();
        EXPECT_NEAR(chord, step, step * 0.05f) << "step " << i;
    }
    // Distances below zero or beyond the length stop at the end nodes, as fractions do.
    EXPECT_EQ(path.pointAtDistance(-1), (Vec3{0, 0, 0}));
    expectNear(path.pointAtDistance(path.length() + 3), {10, 0, 0});
}

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndIsMonotonic) {
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine}) {
        EXPECT_NEAR(applyEase(e, 0), 0, 1e-6f);
        EXPECT_NEAR(applyEase(e, 1), 1, 1e-6f);
        // Input outside 0 to 1 is clamped before or within the curve: unclamped, InQuad would turn
        // -1 into 1.
        EXPECT_NEAR(applyEase(e, -1), 0, 1e-6f);
        EXPECT_NEAR(applyEase(e, 2), 1, 1e-6f);
        float previous = 0;
        for (int i = 1; i <= 20; ++i) {
            const float v = applyEase(e, static_cast<float>(i) / 20);
            // The small slack lets rounding dip by a hair without failing the monotonic check.
            EXPECT_GE(v, previous - 1e-6f) << static_cast<int>(e) << " at " << i;
            previous = v;
        }
    }
}

TEST(Easing, KnownValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // InOutQuad joins two halves: 2 * 0.25 * 0.25 = 0.125 at a quarter, and 1 - 2 * 0.25 * 0.25 =
    // 0.875 at three quarters. OutSine at 1/3 is the sine of 30 degrees, 0.5.
    const Case cases[] = {
        {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},    {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},    {Ease::OutSine, 1.0f / 3, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(applyEase(c.ease, c.t), c.expected, 1e-5f);
    EXPECT_EQ(easeFromName("InOutSine"), Ease::InOutSine);
    // Names match by exact case; an unknown one gives no value instead of a default curve.
    EXPECT_EQ(easeFromName("inoutsine"), std::nullopt);
}

}  // namespace
}  // namespace zv
