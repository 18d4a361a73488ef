// The delayed, optionally repeating animation player: when it plays, again after each pass, and
// without an animator.
#include <gtest/gtest.h>

#include "platform/anim/AnimTypes.hpp"
#include "platform/anim/Animator.hpp"
#include "platform/anim/AnimatorSystem.hpp"
#include "play/PlayTypes.hpp"
#include "play/enemies/EseguiAnimSettaggi.hpp"
#include "support/Harness.hpp"

namespace zv::test {
namespace {

class EseguiAnimSettaggiTest : public ::testing::Test {
protected:
    EseguiAnimSettaggiTest()
        : h(repoAssets(), [] {
              registerAnimTypes();
              registerPlayTypes();
          }) {
        installAnim(h.engine());
    }
    // An object with the hangar badge's animator ("Mostra", 1.2 s) and a player for it, still off.
    EseguiAnimSettaggi* crea(float ritardo, bool ripeti = false, float ritardoRipetizione = 0) {
        GameObject* go = h.create("Badge");
        // Held inactive until every field is set, so that switching the object on is what starts
        // the delay.
        go->setActive(false);
        animatore = go->addComponent<Animator>();
        EXPECT_TRUE(animatore->setController("Animation/HangarOk"));
        auto* e = go->addComponent<EseguiAnimSettaggi>();
        e->nomeStato = "Mostra";
        e->ritardo = ritardo;
        e->ripeti = ripeti;
        e->ritardoRipetizione = ritardoRipetizione;
        go->setActive(true);
        return e;
    }
    // Stays true once the clip has ended, so the tests also read normalizedTime to tell a held end
    // from a new pass.
    bool mostra() const { return animatore->currentState(0).isName("Mostra"); }

    Harness h;
    Animator* animatore = nullptr;
};

TEST_F(EseguiAnimSettaggiTest, PlaysOnceTheDelayAfterEnabling) {
    crea(0.5f);
    h.seconds(0.4f);
    EXPECT_FALSE(mostra());
    // 0.4 s is short of the 0.5 s delay; 0.4 + 0.2 = 0.6 s is past it.
    h.seconds(0.2f);
    EXPECT_TRUE(mostra());
    h.seconds(3);
    EXPECT_TRUE(mostra()) << "held at its end, not started again";
    EXPECT_GE(animatore->currentState(0).normalizedTime, 1);
}

TEST_F(EseguiAnimSettaggiTest, RepeatsTheDelayAfterEachPass) {
    crea(0, true, 1);
    h.seconds(0.1f);
    ASSERT_TRUE(mostra());
    h.seconds(1.5f);  // one pass (1.2 s) done, the next due a second later
    EXPECT_GE(animatore->currentState(0).normalizedTime, 1);
    // The first pass ends at 1.2 s and the next is due at 2.2 s. The clock now reaches about 2.6
    // s, which is 0.4 s into the second pass: 0.4 / 1.2 = 0.33, under the 0.5 checked below.
    h.seconds(1);
    EXPECT_LT(animatore->currentState(0).normalizedTime, 0.5f) << "started over";
}

TEST_F(EseguiAnimSettaggiTest, ACallPlaysAtOnceAndEnablesTheAnimator) {
    // The 10 s delay cannot run out here, since no frame is stepped, so the state seen below comes
    // from the direct call.
    auto* e = crea(10);
    animatore->setEnabled(false);
    e->eseguiAnimazione();
    EXPECT_TRUE(animatore->enabled());
    EXPECT_TRUE(mostra());
}

TEST_F(EseguiAnimSettaggiTest, WithoutAnAnimatorNothingHappens) {
    GameObject* go = h.create("Solo");
    auto* e = go->addComponent<EseguiAnimSettaggi>();
    e->nomeStato = "Mostra";
    // Frames run before and after the direct call, so both the component's own start and the call
    // meet the missing animator.
    h.frames(2);
    e->eseguiAnimazione();
    h.frames(2);
    EXPECT_EQ(e->animatore, nullptr);
}

}  // namespace
}  // namespace zv::test
