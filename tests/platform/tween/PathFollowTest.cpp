/*
 * Steps followers along a path and a damped move towards a point, with time passed in by hand so
 * no engine is needed. PathFollow gets its path and settings when built; each step adds time, and
 * position, direction and progress are then read back. A pass is timed by a duration or by a
 * speed, and the loop type decides what follows its end. DampedMove carries its velocity from one
 * step to the next, so each moving thing needs its own.
 */
#include "platform/tween/PathFollow.hpp"

#include <gtest/gtest.h>

#include "platform/tween/DampedMove.hpp"

namespace zv {
namespace {

// Straight, even and 2 units long, so x is twice the progress of the pass in the tests below.
const CatmullRom kLine({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});

// Steps in frames of 1/60 s until `seconds` have passed.
void run(PathFollow& f, float seconds, float frame = 1.0f / 60) {
    // The slack keeps a rounded sum that lands just under `seconds` from adding one more frame.
    for (float t = 0; t < seconds - 1e-6f; t += frame) f.step(frame);
}

TEST(PathFollow, OnePassReachesTheEndAndStaysThere) {
    PathFollow f(kLine, {.duration = 2});
    EXPECT_EQ(f.position(), (Vec3{0, 0, 0}));
    run(f, 1);
    EXPECT_NEAR(f.position().x, 1, 1e-3f);
    EXPECT_FALSE(f.finished());
    run(f, 1.5f);
    EXPECT_TRUE(f.finished());
    EXPECT_EQ(f.position(), (Vec3{2, 0, 0}));
    // 2.5 s were stepped in total. The tolerance of 0.02 leaves room for the one frame, about
    // 0.017 s, that crosses the end.
    EXPECT_NEAR(f.elapsed(), 2, 0.02) << "steps after the end are not counted";
    EXPECT_EQ(f.direction(), (Vec3{1, 0, 0}));
}

TEST(PathFollow, OneLargeStepFinishesWithoutOvershoot) {
    PathFollow f(kLine, {.duration = 1});
    f.step(10);
    EXPECT_TRUE(f.finished());
    // Ten times the duration in one step still gives progress 1 and a single pass, because this
    // follower does not loop.
    EXPECT_EQ(f.progress(), 1);
    EXPECT_EQ(f.completedPasses(), 1);
}

TEST(PathFollow, RestartBeginsAgainAtTheFirstNode) {
    PathFollow f(kLine, {.duration = 1, .loop = LoopType::Restart});
    f.step(0.75f);
    EXPECT_NEAR(f.position().x, 1.5f, 1e-4f);
    f.step(0.5f);  // 1.25 s: a quarter into the second pass
    EXPECT_NEAR(f.position().x, 0.5f, 1e-4f);
    EXPECT_EQ(f.completedPasses(), 1);
    // The time is now 4.25 s, so one step has to count three more passes.
    f.step(3.0f);
    EXPECT_EQ(f.completedPasses(), 4);
    EXPECT_FALSE(f.finished());
}

TEST(PathFollow, YoyoComesBackAndPointsBackwards) {
    PathFollow f(kLine, {.duration = 1, .loop = LoopType::Yoyo});
    f.step(1.25f);
    // 1.25 s is a quarter into the return pass: progress has fallen from 1 to 0.75, which puts x
    // at 1.5.
    EXPECT_NEAR(f.position().x, 1.5f, 1e-4f);
    // The direction is that of travel, so on the way back it is the reverse of the path's tangent.
    EXPECT_NEAR(f.direction().x, -1, 1e-4f);
    f.step(0.75f);  // 2 s: back at the start, going forward again
    EXPECT_NEAR(f.position().x, 0, 1e-4f);
    EXPECT_NEAR(f.direction().x, 1, 1e-4f);
}

TEST(PathFollow, EasingShapesTheProgressOfEachPass) {
    PathFollow f(kLine, {.duration = 1, .ease = Ease::InQuad});
    f.step(0.5f);
    // Progress is read after easing: 0.5 squared is 0.25, and the position follows from that.
    EXPECT_NEAR(f.progress(), 0.25f, 1e-5f);
    EXPECT_NEAR(f.position().x, 0.5f, 1e-4f);
}

TEST(PathFollow, SpeedSetsTheDurationAndMovesEvenly) {
    const CatmullRom uneven({{0, 0, 0}, {1, 1, 0}, {10, 0, 0}});
    PathFollow f(uneven, {.speed = 2});
    EXPECT_NEAR(f.passDuration(), uneven.length() / 2, 1e-5f);
    f.step(2.5f);
    // 2.5 s at 2 units per second is 5 units along the curve, so the expected point is looked up
    // by distance, not by fraction.
    const Vec3 expected = uneven.pointAtDistance(5);
    EXPECT_NEAR(f.position().x, expected.x, 1e-4f);
    EXPECT_NEAR(f.position().y, expected.y, 1e-4f);
    f.step(100);
    EXPECT_TRUE(f.finished());
    EXPECT_NEAR(f.position().x, 10, 1e-4f);
}

TEST(PathFollow, ZeroLengthPassFinishesAtOnceEvenWhenLooping) {
    // Passes that take no time would fit into one step without end, so looping is given up and the
    // follower rests on the last node.
    PathFollow f(kLine, {.duration = 0, .loop = LoopType::Restart});
    f.step(0.016f);
    EXPECT_TRUE(f.finished());
    EXPECT_EQ(f.position(), (Vec3{2, 0, 0}));
    // One node has no length, so a speed of 5 also gives a pass of zero time.
    PathFollow still(CatmullRom({{1, 2, 3}}), {.speed = 5, .loop = LoopType::Yoyo});
    still.step(0.016f);
    EXPECT_TRUE(still.finished());
    EXPECT_EQ(still.position(), (Vec3{1, 2, 3}));
}

TEST(PathFollow, StopFreezesAndNegativeStepsDoNothing) {
    PathFollow f(kLine, {.duration = 1});
    // Time does not run backwards: the step is dropped, not subtracted.
    f.step(-1);
    EXPECT_EQ(f.elapsed(), 0);
    f.step(0.5f);
    f.stop();
    // Taken after the stop, this step must change nothing; otherwise x would reach 2.
    f.step(0.5f);
    EXPECT_TRUE(f.stopped());
    EXPECT_FALSE(f.running());
    EXPECT_NEAR(f.position().x, 1, 1e-4f);
}

TEST(DampedMove, ApproachesWithoutOvershootAndArrives) {
    DampedMove move;
    Vec3 p{0, 0, 0};
    // x rises and y falls towards the target, so overshoot is checked from above on one axis and
    // from below on the other.
    const Vec3 target{4, -2, 1};
    float lastDistance = (target - p).length();
    for (int i = 0; i < 240; ++i) {
        p = move.step(p, target, 0.3f, 1.0f / 60);
        const float d = (target - p).length();
        EXPECT_LE(d, lastDistance + 1e-6f);
        EXPECT_LE(p.x, target.x + 1e-5f);
        EXPECT_GE(p.y, target.y - 1e-5f);
        lastDistance = d;
    }
    EXPECT_LT(lastDistance, 1e-3f);
}

TEST(DampedMove, SmallerSmoothTimeGetsThereSoonerAndNoTimeMeansNoMove) {
    DampedMove slowMove, fastMove;
    Vec3 slow, fast;
    // Ten frames are a sixth of a second, short enough for both moves to be still under way.
    for (int i = 0; i < 10; ++i) {
        slow = slowMove.step(slow, {10, 0, 0}, 1.0f, 1.0f / 60);
        fast = fastMove.step(fast, {10, 0, 0}, 0.1f, 1.0f / 60);
    }
    EXPECT_GT(fast.x, slow.x);
    EXPECT_GT(slow.x, 0);

    const Vec3 before = slowMove.velocity();
    // With no time passed the point comes back as given and the velocity is kept, so a move can go
    // on after a pause at the speed it had.
    EXPECT_EQ(slowMove.step({1, 1, 0}, {5, 5, 0}, 0.5f, 0), (Vec3{1, 1, 0}));
    EXPECT_EQ(slowMove.velocity(), before);
    DampedMove snap;  // zero smooth time: nearly there in one frame, never past the target
    const Vec3 p = snap.step({}, {5, 0, 0}, 0, 1.0f / 60);
    EXPECT_LE(p.x, 5);
    EXPECT_GT(p.x, 4.9f);
    // Velocity outlives a move; clearing it lets the next one start from rest.
    snap.reset();
    EXPECT_EQ(snap.velocity(), Vec3{});
}

}  // namespace
}  // namespace zv
