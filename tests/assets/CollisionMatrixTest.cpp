// The game's layer matrix as Config/Physics.json gives it: which layer pairs meet and which never do.
#include <gtest/gtest.h>

#include <string>

#include "platform/physics/PhysicsTypes.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

// Unscoped, so that the names convert to the plain ints that Pair and layersCollide take. The
// numbers are the layer indices used by the settings file and must change together with it.
enum Layer : int {
    Default = 0,
    // Expected to meet nothing, not even itself or the unnamed layer 31.
    UI = 5,
    Player = 8,
    Enemy = 9,
    // A layer apart from Player, so that the pairs expected to meet for the living ship, such as
    // Enemy or Collectible, are expected not to meet here.
    DeadPlayer = 10,
    Fixed = 11,
    PlayerShot = 12,
    Obstacle = 13,
    EnemyShot = 14,
    // Held to the same results as PlayerShot against Enemy, Obstacle, Neutraliser and Collectible,
    // so a change to one row of the matrix usually concerns the other.
    KeptShot = 16,
    // Expected to meet the shot layers of both sides and Missile, but neither Player nor Ball.
    Neutraliser = 17,
    Shield = 18,
    Collectible = 19,
    LyingPart = 20,
    // Shares the expectations of Enemy against Player, PlayerShot, Missile, EnemyShot and
    // Collectible; the two enemy layers do not meet each other.
    Enemy2 = 22,
    Missile = 23,
    Ball = 25,
};

struct Pair {
    // Plain ints rather than Layer, so the table can also name layers without an enumerator, such
    // as 3 and 31.
    int a, b;
    bool meet;
    // Printed when the check fails, as the play rule that the matrix no longer meets.
    const char* why;
};

class CollisionMatrix : public ::testing::TestWithParam<Pair> {
protected:
    // gtest builds a fixture for each test, so each pair gets its own harness and no world is
    // carried over from the pair before.
    test::Harness h{test::repoAssets(), [] { registerPhysicsTypes(); }};
    // Runs after the harness member is built, as it needs its engine, and before the test body,
    // which looks up the current world.
    void SetUp() override { installPhysics(h.engine()); }
};

// Runs once for each Pair in the table below. Pair{Player, Enemy, true} asks for layers (8, 9) and
// then (9, 8), and both answers must be true, so the matrix has to be symmetric.
TEST_P(CollisionMatrix, PairMeetsAsThePlayExpects) {
    const Pair& p = GetParam();
    // Fatal, because the next lines call through this pointer.
    ASSERT_NE(PhysicsWorld::current(), nullptr);
    EXPECT_EQ(PhysicsWorld::current()->layersCollide(p.a, p.b), p.meet) << p.why;
    EXPECT_EQ(PhysicsWorld::current()->layersCollide(p.b, p.a), p.meet) << p.why << " (either way round)";
}

// Uses TEST_F on a parameterised fixture, so it runs once with no pair attached; GetParam must not
// be called here.
TEST_F(CollisionMatrix, TheSettingsFileLoadsWithoutFaults) {
    // The log is searched by text, so this phrase has to stay in step with the wording of the
    // messages logged for the settings. Setup has already installed the physics by this point.
    EXPECT_FALSE(h.log().contains(LogLevel::Error, "Physics settings"));
}

// Each entry becomes a separate test numbered by its position, as in
// Game/CollisionMatrix.PairMeetsAsThePlayExpects/0, so inserting one in the middle renumbers those
// after it. A pair needs listing in one order only, since the test asks both. Entries with false
// matter as much as the others: they catch a layer that starts meeting something it should pass
// through.
INSTANTIATE_TEST_SUITE_P(
    Game, CollisionMatrix,
    ::testing::Values(
        // what the player's ship meets
        Pair{Player, Enemy, true, "ramming an enemy hurts the ship"}, Pair{Player, Enemy2, true, "both kinds of enemy"},
        Pair{Player, EnemyShot, true, "enemy bullets hit the ship"},
        Pair{Player, Obstacle, true, "boxes hurt the ship"}, Pair{Player, Collectible, true, "the ship collects"},
        Pair{Player, LyingPart, true, "the ship picks up lying parts"},
        Pair{Player, Ball, true, "the paddle returns the ball"}, Pair{Player, PlayerShot, false, "own shots"},
        Pair{Player, KeptShot, false, "own shots"}, Pair{Player, Missile, false, "own missiles"},
        Pair{Player, Player, false, "the ship's own parts"}, Pair{Player, Neutraliser, false, "zones only touch shots"},
        Pair{Player, UI, false, "UI is never hit"},
        // the dead ship touches nothing
        Pair{DeadPlayer, Enemy, false, "no hits while dead"}, Pair{DeadPlayer, EnemyShot, false, "no hits while dead"},
        Pair{DeadPlayer, Obstacle, false, "no hits while dead"},
        Pair{DeadPlayer, Collectible, false, "nothing collected while dead"},
        Pair{DeadPlayer, LyingPart, false, "nothing picked up while dead"},
        // player shots
        Pair{PlayerShot, Enemy, true, "shots hit enemies"}, Pair{PlayerShot, Enemy2, true, "shots hit enemies"},
        Pair{PlayerShot, Obstacle, true, "shots hit boxes"}, Pair{KeptShot, Enemy, true, "shots hit enemies"},
        Pair{KeptShot, Obstacle, true, "shots hit boxes"}, Pair{Missile, Enemy, true, "missiles hit enemies"},
        Pair{Missile, Enemy2, true, "missiles hit enemies"}, Pair{Ball, Enemy, true, "the ball breaks bricks"},
        Pair{PlayerShot, Neutraliser, true, "zones neutralise shots"},
        Pair{KeptShot, Neutraliser, true, "zones neutralise shots"},
        Pair{Missile, Neutraliser, true, "zones neutralise shots"},
        Pair{PlayerShot, Collectible, false, "shots do not pick up collectibles"},
        Pair{KeptShot, Collectible, false, "shots do not pick up collectibles"},
        Pair{Missile, Collectible, false, "missiles do not pick up collectibles"},
        Pair{Ball, Collectible, false, "the ball does not pick up collectibles"},
        Pair{PlayerShot, LyingPart, false, "shots do not pick up parts"},
        Pair{Ball, Neutraliser, false, "a neutralised ball could never break a brick again"},
        // enemies and their bullets
        Pair{EnemyShot, Enemy, false, "enemy bullets pass through enemies"},
        Pair{EnemyShot, Enemy2, false, "enemy bullets pass through enemies"},
        Pair{EnemyShot, Obstacle, false, "boxes take no damage from enemy bullets"},
        Pair{EnemyShot, Neutraliser, true, "zones neutralise shots"},
        Pair{Enemy, Collectible, false, "enemies do not pick up collectibles"},
        Pair{Enemy2, Collectible, false, "enemies do not pick up collectibles"},
        Pair{Enemy, LyingPart, false, "enemies do not pick up parts"}, Pair{Enemy, Enemy, false, "enemies overlap"},
        Pair{Enemy, Enemy2, false, "enemies overlap"}, Pair{Enemy, Obstacle, true, "boxes strike enemies"},
        Pair{EnemyShot, Collectible, false, "bullets do not pick up collectibles"},
        // shots never hit shots
        Pair{PlayerShot, EnemyShot, false, "shots pass each other"},
        Pair{PlayerShot, PlayerShot, false, "shots pass each other"},
        Pair{EnemyShot, EnemyShot, false, "shots pass each other"},
        Pair{Missile, EnemyShot, false, "shots pass each other"}, Pair{Ball, Ball, false, "balls pass each other"},
        Pair{Ball, PlayerShot, false, "shots pass the ball"},
        Pair{KeptShot, PlayerShot, false, "shots pass each other"},
        // the bullet-cancelling shield hears enemy bullets and nothing else
        Pair{Shield, EnemyShot, true, "the shield cancels bullets"},
        Pair{Shield, Enemy, false, "the shield does not widen the ship"},
        Pair{Shield, Obstacle, false, "the shield does not widen the ship"},
        Pair{Shield, Collectible, false, "the shield collects nothing"},
        Pair{Shield, PlayerShot, false, "own shots pass the shield"}, Pair{Shield, Default, false, "nor the scenery"},
        // collectibles only meet the ship
        Pair{Collectible, Collectible, false, "collectibles overlap"},
        Pair{Collectible, Fixed, false, "collectibles drift through scenery"},
        Pair{Collectible, Default, false, "collectibles only meet the ship"},
        Pair{Collectible, Neutraliser, false, "collectibles only meet the ship"},
        // fixed objects and the default layer: scenery and walls
        Pair{Fixed, Ball, true, "the ball bounces off the walls"},
        Pair{Default, Ball, true, "walls on the default layer"}, Pair{Fixed, Player, true, "scenery stops the ship"},
        Pair{Fixed, PlayerShot, true, "scenery stops shots"}, Pair{Fixed, EnemyShot, true, "scenery stops bullets"},
        Pair{Default, Default, true, "unlisted layers meet"}, Pair{Default, 3, true, "unlisted layers meet"},
        // UI meets nothing at all
        Pair{UI, UI, false, "UI is never hit"}, Pair{UI, Default, false, "UI is never hit"},
        Pair{UI, Collectible, false, "UI is never hit"}, Pair{UI, 31, false, "UI is never hit"}));

}  // namespace
}  // namespace zv
