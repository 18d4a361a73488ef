/*
 * Checks quaternion maths on its own, then transforms in a parent and child hierarchy. Angles are
 * in degrees, and results are compared within a tolerance or as rotations. The transform tests
 * build objects through the harness scene and check that world and local values agree in both
 * directions, also after a change of parent.
 */
#include <gtest/gtest.h>

#include "Probe.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Transform.hpp"

namespace zv {
namespace {

void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class EulerRoundTrip : public ::testing::TestWithParam<Vec3> {};

TEST_P(EulerRoundTrip, ReadsBackTheSameRotation) {
    Quat q = Quat::euler(GetParam());
    Vec3 e = q.eulerAngles();
    // Several angle triples can describe one rotation, so the rebuilt rotation is compared and not
    // the numbers read back.
    EXPECT_TRUE(Quat::euler(e) == q) << e.x << " " << e.y << " " << e.z;
    for (float v : {e.x, e.y, e.z}) {
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 360);
    }
}

// At 90 or -90 about x, the y and z turns share an axis and the triple is no longer unique. The
// 720 case checks that full turns drop out.
INSTANTIATE_TEST_SUITE_P(Core, EulerRoundTrip,
                         ::testing::Values(Vec3{0, 0, 0}, Vec3{0, 0, 90}, Vec3{0, 0, -90}, Vec3{10, 20, 30},
                                           Vec3{-45, 170, 300}, Vec3{89, 0, 45}, Vec3{90, 30, 0}, Vec3{-90, 0, 10},
                                           Vec3{0, 180, 0}, Vec3{30, 0, 720}));

TEST(QuatTest, EulerAppliesZThenXThenY) {
    // z 90 turns x into y; then x 90 turns y into z; then y 90 turns z into x.
    Quat q = Quat::euler(90, 90, 90);
    // The z turn is already done by hand on the right side, where {1, 0, 0} has become {0, 1, 0};
    // only the x and y turns remain.
    expectNear(q * Vec3{1, 0, 0}, Quat::angleAxis(90, {0, 1, 0}) * (Quat::angleAxis(90, {1, 0, 0}) * Vec3{0, 1, 0}));
    expectNear(q * Vec3{1, 0, 0}, {1, 0, 0});
    expectNear(Quat::euler(0, 0, 90) * Vec3{1, 0, 0}, {0, 1, 0});
    expectNear(Quat::euler(0, 0, 90).eulerAngles(), {0, 0, 90});
    // Angles read back from 0 up to 360, so -30 comes back as 330.
    expectNear(Quat::euler(0, 0, -30).eulerAngles(), {0, 0, 330});
}

TEST(QuatTest, AlgebraBasics) {
    Quat a = Quat::angleAxis(30, {0, 0, 1});
    Quat b = Quat::angleAxis(60, {0, 0, 1});
    EXPECT_TRUE(a * b == Quat::angleAxis(90, {0, 0, 1}));
    EXPECT_TRUE(a * a.inverse() == Quat::identity());
    expectNear(a.inverse() * (a * Vec3{3, -2, 1}), {3, -2, 1});
    EXPECT_NEAR(Quat::angle(a, b), 30, 1e-3f);
    EXPECT_TRUE(Quat::angleAxis(45, {0, 0, 0}) == Quat::identity());  // no axis: no turn
    // An all-zero quaternion (a blank field in data) is the identity everywhere.
    Quat zero{0, 0, 0, 0};
    // Without this rule, rotating by a zero quaternion would not leave the vector as it was.
    EXPECT_TRUE(zero == Quat::identity());
    expectNear(zero * Vec3{1, 2, 3}, {1, 2, 3});
    EXPECT_TRUE(zero * a == a);
    EXPECT_TRUE(zero.inverse() == Quat::identity());
    expectNear(zero.eulerAngles(), {0, 0, 0});
}

TEST(QuatTest, RotateTowardsStepsAtMostTheGivenAngle) {
    Quat from = Quat::identity(), to = Quat::euler(0, 0, 90);
    EXPECT_NEAR(Quat::angle(from, Quat::rotateTowards(from, to, 30)), 30, 1e-2f);
    // Only 90 degrees remain, so a step of 120 stops at the target and does not overshoot.
    EXPECT_TRUE(Quat::rotateTowards(from, to, 120) == to);
    // With no angle left to cover, the step must still return the target.
    EXPECT_TRUE(Quat::rotateTowards(to, to, 5) == to);
}

TEST(QuatTest, LookRotationFacesTheTargetWithUpKept) {
    Quat q = Quat::lookRotation({1, 0, 0}, {0, 1, 0});
    expectNear(q * Vec3::forward(), {1, 0, 0});
    expectNear(q * Vec3::up(), {0, 1, 0});
    // Forward parallel to up still faces forward.
    expectNear(Quat::lookRotation({0, 1, 0}, {0, 1, 0}) * Vec3::forward(), {0, 1, 0});
    // A zero direction cannot be normalised, so it gives no turn.
    EXPECT_TRUE(Quat::lookRotation({0, 0, 0}) == Quat::identity());
}

using TransformTest = test::EngineTest;

TEST_F(TransformTest, WorldAndLocalThroughAParent) {
    GameObject* p = h.create("P");
    GameObject* c = h.create("C", p);
    p->transform().setPosition({10, 0, 0});
    p->transform().setEulerAngles({0, 0, 90});
    p->transform().setLocalScale({2, 2, 1});
    c->transform().setLocalPosition({1, 0, 0});
    // The local {1, 0, 0} is scaled to {2, 0, 0}, turned to {0, 2, 0}, then moved by the parent
    // position to {10, 2, 0}.
    expectNear(c->transform().position(), {10, 2, 0});
    expectNear(p->transform().transformPoint({1, 0, 0}), {10, 2, 0});
    expectNear(p->transform().inverseTransformPoint({10, 2, 0}), {1, 0, 0});
    expectNear(c->transform().lossyScale(), {2, 2, 1});
    EXPECT_NEAR(c->transform().eulerAngles().z, 90, 1e-3f);
    c->transform().setPosition({10, 4, 0});
    // The way back: {10, 4, 0} less the parent position is {0, 4, 0}, turned back {4, 0, 0}, and
    // divided by the scale {2, 0, 0}.
    expectNear(c->transform().localPosition(), {2, 0, 0});
    expectNear(c->transform().up(), {-1, 0, 0});
}

// The expected fields are world values, read after the parent has changed.
struct ParentCase {
    bool keepWorld;
    Vec3 position, scale;
    float angle;
};

class SetParent : public test::EngineTest, public ::testing::WithParamInterface<ParentCase> {};

TEST_P(SetParent, KeepsWorldOrLocalValues) {
    GameObject* p = h.create("P");
    p->transform().setPosition({5, 5, 0});
    p->transform().setEulerAngles({0, 0, 90});
    p->transform().setLocalScale({2, 2, 2});
    GameObject* c = h.create("C");
    c->transform().setPosition({1, 0, 0});
    c->transform().setLocalScale({4, 4, 4});
    c->transform().setParent(&p->transform(), GetParam().keepWorld);
    expectNear(c->transform().position(), GetParam().position);
    expectNear(c->transform().lossyScale(), GetParam().scale);
    EXPECT_NEAR(c->transform().eulerAngles().z, GetParam().angle, 1e-3f);
    // A child leaves the list of root objects; detaching it below appends it at the end.
    EXPECT_EQ(h.scene().rootObjects(), (std::vector<GameObject*>{p}));
    c->transform().setParent(nullptr);
    EXPECT_EQ(h.scene().rootObjects().back(), c);
}

// Keeping the world values leaves the child where it was. Keeping the local ones places it under
// the parent: {1, 0, 0} scaled by 2 and turned by 90 is {0, 2, 0}, which added to {5, 5, 0} gives
// {5, 7, 0}, and the scale is 2 times 4.
INSTANTIATE_TEST_SUITE_P(Core, SetParent,
                         ::testing::Values(ParentCase{true, {1, 0, 0}, {4, 4, 4}, 0},
                                           ParentCase{false, {5, 7, 0}, {8, 8, 8}, 90}));

TEST_F(TransformTest, NoCyclesAndLookAt) {
    GameObject* a = h.create("A");
    GameObject* b = h.create("B", a);
    // Taking itself or a descendant as parent would close a loop, so both calls leave the
    // hierarchy unchanged.
    b->transform().setParent(&b->transform());
    a->transform().setParent(&b->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
    EXPECT_EQ(b->transform().parent(), &a->transform());
    a->transform().lookAt({0, 0, 5});
    expectNear(a->transform().forward(), {0, 0, 1});
    a->transform().lookAt({3, 0, 0}, Vec3::up());
    expectNear(a->transform().forward(), {1, 0, 0});
    a->transform().rotate({0, 0, 90});
    // The object is already turned, so a move along its own axes would end elsewhere; Space::World
    // ignores the rotation.
    a->transform().translate({1, 0, 0}, Space::World);
    expectNear(a->transform().position(), {1, 0, 0});
}

}  // namespace
}  // namespace zv
