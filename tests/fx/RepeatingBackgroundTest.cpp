// The endless background: offset from the game clock, the jump back after 346 units, values set on
// the object overwritten at start, and no movement while the game is paused.
#include "fx/RepeatingBackground.hpp"

#include <gtest/gtest.h>

#include "fx/FxTypes.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "support/Harness.hpp"

namespace zv::test {
namespace {

class RepeatingBackgroundTest : public ::testing::Test {
protected:
    RepeatingBackgroundTest() : h(repoAssets(), [] { registerFxTypes(); }) {
        sfondo = h.create("Sfondo");
        sfondo->transform().setPosition({10, 2, 5});
        auto* r = sfondo->addComponent<RepeatingBackground>();
        r->velocita = 5;  // start puts the game's own values back
        r->lunghezza = 1000;
    }
    ~RepeatingBackgroundTest() override { Time::setTimeScale(1); }
    // Frames until the game clock reads `secondi`.
    void finoA(float secondi) {
        while (Time::time() < secondi - 1e-4f) h.frames(1);
        ASSERT_NEAR(Time::time(), secondi, 1e-3f);
    }

    Harness h;
    GameObject* sfondo = nullptr;
};

TEST_F(RepeatingBackgroundTest, SlidesRightAndJumpsBackEvery346Units) {
    struct Caso {
        float secondi;
        float scarto;
    };
    for (const Caso caso : {Caso{1, 80}, Caso{4, 320}, Caso{4.4f, 6}, Caso{5, 54}}) {
        SCOPED_TRACE(caso.secondi);
        finoA(caso.secondi);
        const Vec3 p = sfondo->transform().position();
        EXPECT_NEAR(p.x, 10 + caso.scarto, 0.05f);
        EXPECT_FLOAT_EQ(p.y, 2);
        EXPECT_FLOAT_EQ(p.z, 0);
    }
    auto* r = sfondo->getComponent<RepeatingBackground>();
    EXPECT_FLOAT_EQ(r->velocita, 80);
    EXPECT_FLOAT_EQ(r->lunghezza, 346);
}

TEST_F(RepeatingBackgroundTest, StandsStillWhileTheGameIsPaused) {
    finoA(2);
    const float x = sfondo->transform().position().x;
    Time::setTimeScale(0);
    h.frames(30);
    EXPECT_FLOAT_EQ(sfondo->transform().position().x, x);
    Time::setTimeScale(1);
    h.frames(30);
    EXPECT_NEAR(sfondo->transform().position().x, x + 40, 0.05f);
}

}  // namespace
}  // namespace zv::test
