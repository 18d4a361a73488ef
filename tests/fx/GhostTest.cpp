// After-images: the first one an interval after start, drawn one step behind on the sprite's
// layer with its scale, fading from 0.7 and back in the pool after 0.35 s; more than 20 alive grow
// the pool; `fermo` stops new ones. A shadow that changes nothing.
#include "PresentazioneFixture.hpp"
#include "fx/Ghost.hpp"
#include "fx/GhostLive.hpp"
#include "fx/Ombra.hpp"
#include "state/pool/ObjectPool.hpp"
#include "state/pool/ObjectPoolSystem.hpp"

namespace zv::test {
namespace {

// Counts the active after-images in the scene and reads the newest one through ultimaScia. conScia
// builds a sprite whose Ghost copies layer, order and scale from it, and the tests then steer the
// timing with intervallo, velocitaDissolvenza and fermo. After-images live in the shared
// ObjectPoolSystem, so it is emptied when the fixture is destroyed.
class GhostTest : public Presentazione {
protected:
    ~GhostTest() override { ObjectPoolSystem::Clear(); }
    // Callbacks are held back while the fields are set, so that none runs before intervallo,
    // componenteDaCopiare and spriteScia have their values. activateTree then brings the object to
    // life.
    Ghost* conScia(float intervallo) {
        SpriteRenderer* sr = conSprite("Nave", Color(1, 0.5f, 0.5f, 1));
        sr->sortingLayerName = "Giocatore";
        sr->sortingOrder = 4;
        sr->gameObject().transform().setLocalScale({2, 2, 1});
        h.scene().suspendCallbacks();
        auto* g = sr->gameObject().addComponent<Ghost>();
        g->intervallo = intervallo;
        g->componenteDaCopiare = sr;
        g->spriteScia = std::make_shared<Sprite>();
        h.scene().resumeCallbacks();
        h.scene().activateTree(sr->gameObject());
        return g;
    }
    int scieAttive() {
        int n = 0;
        h.scene().visit([&](GameObject& go) { n += go.activeInHierarchy() && go.name() == "GhostScia"; });
        return n;
    }
};

TEST_F(GhostTest, FirstAfterImageOneIntervalAfterStartBehindTheSprite) {
    Ghost* g = conScia(5);
    // 5 s is 300 frames: nothing may show after 298, and one after-image after 301.
    h.frames(60 * 5 - 2);
    EXPECT_EQ(scieAttive(), 0);
    h.frames(3);
    ASSERT_EQ(scieAttive(), 1);
    GameObject* scia = g->ultimaScia.get();
    auto* sr = scia->getComponent<SpriteRenderer>();
    EXPECT_EQ(sr->sortingOrder, 3);
    EXPECT_EQ(sr->sortingLayerName, "Giocatore");
    EXPECT_EQ(sr->sprite, g->spriteScia);
    EXPECT_FLOAT_EQ(scia->transform().localScale().x, 2);
    // Fading 0.7 in 0.35 s averages 0.033 a frame, so a frame or two of fading leaves between 0.6
    // and 0.7.
    EXPECT_LT(sr->color.a, 0.7f);
    EXPECT_GT(sr->color.a, 0.6f);
    // The after-image stays where it was made.
    g->transform().setPosition({1, 1, 0});
    h.frames(1);
    EXPECT_FLOAT_EQ(scia->transform().position().x, 0);
}

TEST_F(GhostTest, AfterImageFadesIn035SecondsAndGoesBackToThePool) {
    Ghost* g = conScia(0.01f);
    h.frames(1);
    g->fermo = true;
    GameObject* scia = g->ultimaScia.get();
    ASSERT_NE(scia, nullptr);
    // 0.35 s is 21 frames. After 20 in all the after-image still shows, after 22 it is gone.
    h.frames(19);
    EXPECT_TRUE(scia->activeSelf());
    h.frames(2);
    EXPECT_FALSE(scia->activeSelf());
    EXPECT_FALSE(ObjectPoolSystem::isHandedOut(scia));
}

TEST_F(GhostTest, MoreThanTwentyAliveGrowThePoolAndFermoStopsNewOnes) {
    Ghost* g = conScia(0.01f);
    g->velocitaDissolvenza = 0.1f;  // long-lived
    h.frames(2);
    // After-images that already exist get the slow fade directly, so they do not expire while the
    // count builds up past 20.
    for (auto* live : h.scene().findObjectsOfType<GhostLive>(true)) live->velocitaDissolvenza = 0.1f;
    h.frames(25);
    EXPECT_GT(scieAttive(), 20);
    g->fermo = true;
    const int n = scieAttive();
    h.frames(5);
    EXPECT_EQ(scieAttive(), n);
}

TEST_F(GhostTest, ShadowSwitchesItselfOffAndChangesNothing) {
    SpriteRenderer* sr = conSprite("ConOmbra", Color(0.3f, 0.3f, 0.3f, 1));
    auto* o = sr->gameObject().addComponent<Ombra>();
    o->scarto = {0.2f, -0.2f};
    // Taken with Ombra already added, so an object created for a shadow would raise the count.
    const std::size_t oggetti = h.scene().objectCount();
    h.frames(3);
    EXPECT_TRUE(o->spento);
    EXPECT_EQ(h.scene().objectCount(), oggetti);
    EXPECT_TRUE(coloriVicini(sr->color, Color(0.3f, 0.3f, 0.3f, 1)));
}

}  // namespace
}  // namespace zv::test
