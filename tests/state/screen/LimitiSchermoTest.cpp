// The screen rectangle, the edge test with its half-size margin and top margin, and the viewport
// tests, at two aspect ratios and with the camera moved.
#include "state/screen/LimitiSchermo.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "state/screen/ControlloConfiniSchermo.hpp"
#include "state/screen/VisibilitaViewport.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

// `cam` and `camera` point into the scene that `h` runs, so they are good only while the harness
// lives. Tests that need another view move this one camera instead of making a second.
class LimitiSchermoTest : public ::testing::Test {
protected:
    LimitiSchermoTest() {
        cam = h.create("Main Camera");
        camera = cam->addComponent<Camera>();
        sposta({0, 0});
    }
    // The screen size is static state, so a size set by one test would carry over into the next
    // without this.
    ~LimitiSchermoTest() override { Screen::setSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    // Only x and y vary; z stays at -10 on every move.
    void sposta(Vec2 p) { cam->transform().setPosition({p.x, p.y, -10}); }
    // An object at `pos` with a sprite of `w` x `h` world units (100 pixels per unit).
    GameObject* sprite(Vec2 pos, float w, float hgt) {
        GameObject* go = h.create("Nemico");
        go->transform().setPosition({pos.x, pos.y, 0});
        auto s = std::make_shared<Sprite>();
        s->rect = {0, 0, w * 100, hgt * 100};
        go->addComponent<SpriteRenderer>()->sprite = s;
        return go;
    }

    test::Harness h;
    GameObject* cam = nullptr;
    Camera* camera = nullptr;
};

// `atteso` is written in the order left, right, top, bottom, so the top is the larger of the last
// two numbers.
struct CasoLimiti {
    const char* caso;
    int larghezza, altezza;  // screen pixels
    Vec2 camera;
    LimitiSchermo atteso;
};

TEST_F(LimitiSchermoTest, WholeScreenAtTwoAspectRatiosAndCameraPositions) {
    // Half height 5; half width 5 x aspect: 2.8125 at 9:16, 3.75 at 3:4.
    const CasoLimiti casi[] = {
        {"9:16 at the origin", 540, 960, {0, 0}, {-2.8125f, 2.8125f, 5, -5}},
        {"9:16 climbed", 540, 960, {1.5f, 130}, {-1.3125f, 4.3125f, 135, 125}},
        {"9:16 at twice the pixels", 1080, 1920, {0, 0}, {-2.8125f, 2.8125f, 5, -5}},
        {"3:4 at the origin", 600, 800, {0, 0}, {-3.75f, 3.75f, 5, -5}},
        {"3:4 climbed", 600, 800, {-1, 42}, {-4.75f, 2.75f, 47, 37}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        Screen::setSize(c.larghezza, c.altezza);
        sposta(c.camera);
        auto l = LimitiSchermo::dellaCameraPrincipale();
        // A fatal check, since the lines below dereference `l`.
        ASSERT_TRUE(l);
        EXPECT_FLOAT_EQ(l->sinistra, c.atteso.sinistra);
        EXPECT_FLOAT_EQ(l->destra, c.atteso.destra);
        EXPECT_FLOAT_EQ(l->alto, c.atteso.alto);
        EXPECT_FLOAT_EQ(l->basso, c.atteso.basso);
        // The rectangle found through the main camera must equal the one computed from that camera
        // directly.
        EXPECT_EQ(LimitiSchermo::daCamera(*camera), *l);
    }
}

TEST_F(LimitiSchermoTest, NoMainCameraGivesNoRectangle) {
    // Switching the object off is enough to leave the scene without a main camera; it need not be
    // destroyed.
    cam->setActive(false);
    EXPECT_FALSE(LimitiSchermo::dellaCameraPrincipale());
}

// `margineAlto` moves only the top edge, and a positive value moves it down.
struct CasoConfini {
    const char* caso;
    Vec2 posizione;
    Vec2 dimensione;
    float margineAlto;
    EsitoConfini atteso;  // sopra, sotto, aDestra, aSinistra
};

// A flag needs the sprite's near edge to be past the screen's edge. With the top at 5 and a half
// height of 1, a centre at y = 6 still touches. Sideways the limit is 2.8125 + 0.5 = 3.3125. The
// wide sprite at x = -3.5 reaches 4 to the right, to 0.5, so it is not off to the left.
TEST_F(LimitiSchermoTest, EdgeFlagsTurnOnOnlyOnceTheSpriteHasWhollyLeft) {
    // Screen: x -2.8125..2.8125, y -5..5; the sprite is 1 x 2 unless said.
    const float hair = 1e-3f;
    const CasoConfini casi[] = {
        {"on screen", {0, 0}, {1, 2}, 0, {}},
        {"half its height above the top: still touching", {0, 6}, {1, 2}, 0, {}},
        {"a hair further: above", {0, 6 + hair}, {1, 2}, 0, {true, false, false, false}},
        {"margin 2 lowers the top edge", {0, 4 + hair}, {1, 2}, 2, {true, false, false, false}},
        {"same place without the margin", {0, 4 + hair}, {1, 2}, 0, {}},
        {"negative margin raises the top edge", {0, 6 + hair}, {1, 2}, -1, {}},
        {"below", {0, -6 - hair}, {1, 2}, 0, {false, true, false, false}},
        {"right", {3.3125f + hair, 0}, {1, 2}, 0, {false, false, true, false}},
        {"left", {-3.3125f - hair, 0}, {1, 2}, 0, {false, false, false, true}},
        {"above and left at once", {-4, 7}, {1, 2}, 0, {true, false, false, true}},
        {"wide sprite left of the edge with its right half on screen", {-3.5f, 0}, {8, 2}, 0, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        GameObject* go = sprite(c.posizione, c.dimensione.x, c.dimensione.y);
        // A new checker for each row, so no stored size, limits or flags come from the row before.
        ControlloConfiniSchermo controllo;
        controllo.margineAlto = c.margineAlto;
        EsitoConfini e = controllo.Verifica(*go);
        EXPECT_EQ(e, c.atteso);
        // The result is both returned and kept in the checker, and the two must agree.
        EXPECT_EQ(controllo.esito, c.atteso);
        EXPECT_FLOAT_EQ(controllo.dimensioneSprite.x, c.dimensione.x);
        EXPECT_FLOAT_EQ(controllo.dimensioneSprite.y, c.dimensione.y);
        EXPECT_FLOAT_EQ(controllo.posizione.y, c.posizione.y);
        // The stored top already has the margin taken off: 3 for a margin of 2, and 6 for a margin
        // of -1.
        EXPECT_FLOAT_EQ(controllo.limiti.alto, 5 - c.margineAlto);
        // All rows share one scene, so the object is switched off before the next one is made.
        go->setActive(false);
    }
}

// Limits and size are read afresh at each call, so one checker can be reused. At first the
// sprite's bottom is at 105.5, above the top of 105. Doubling its height puts the bottom at 104.5,
// back in view, and lowering the camera to 90 drops the top to 95.
TEST_F(LimitiSchermoTest, EdgeTestFollowsTheCameraAndTheSpritesScale) {
    GameObject* go = sprite({0, 106.5f}, 1, 2);
    ControlloConfiniSchermo controllo;
    sposta({0, 100});
    EXPECT_TRUE(controllo.Verifica(*go).sopra);  // top 105, half height 1
    go->transform().setLocalScale({1, 2, 1});    // now 4 tall: half height 2
    EXPECT_FALSE(controllo.Verifica(*go).sopra);
    // The size is kept in world units after scaling: 2 units times a y scale of 2.
    EXPECT_FLOAT_EQ(controllo.dimensioneSprite.y, 4);
    sposta({0, 90});
    EXPECT_TRUE(controllo.Verifica(*go).sopra);
}

TEST_F(LimitiSchermoTest, EdgeTestFallbacks) {
    // No sprite renderer: the object is tested as a point, and that is said once.
    GameObject* punto = h.create("Punto");
    // With no size to subtract, 0.01 past the top at 5 is already outside.
    punto->transform().setPosition({0, 5.01f, 0});
    ControlloConfiniSchermo controllo;
    EXPECT_TRUE(controllo.Verifica(*punto).sopra);
    // Repeated only to show that a second call adds no second message.
    controllo.Verifica(*punto);
    EXPECT_EQ(h.log().count("has no sprite renderer"), 1);

    // No camera: nothing is off screen.
    cam->setActive(false);
    GameObject* lontano = sprite({0, 1000}, 1, 2);
    EXPECT_EQ(controllo.Verifica(*lontano), EsitoConfini{});
    EXPECT_EQ(h.log().count("no main camera"), 1);
}

struct CasoPunto {
    const char* caso;
    Vec2 punto;
    bool visibile;
};

// The camera at y = 100 sees 95 to 105, so a test that ignored its position would fail here.
// Points exactly on an edge are visible; those 0.0075 or 0.01 beyond are not.
TEST_F(LimitiSchermoTest, PointVisibilityCountsTheEdgesAsInside) {
    sposta({0, 100});
    const CasoPunto casi[] = {
        {"centre", {0, 100}, true},
        {"left edge", {-2.8125f, 100}, true},
        {"right edge", {2.8125f, 100}, true},
        {"bottom edge", {0, 95}, true},
        {"top edge", {0, 105}, true},
        {"corner", {2.8125f, 105}, true},
        {"past the left edge", {-2.82f, 100}, false},
        {"past the right edge", {2.82f, 100}, false},
        {"below", {0, 94.99f}, false},
        {"above", {0, 105.01f}, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(VisibilitaViewport::PuntoVisibile(c.punto.x, c.punto.y), c.visibile);
    }
}

// The two positions lie 0.01 either side of the top edge at 5. If the height of 4 counted, both
// would give the same answer.
TEST_F(LimitiSchermoTest, ObjectVisibilityIsItsPositionOnly) {
    // Centre just past the top while most of the tall sprite still shows.
    GameObject* go = sprite({0, 5.01f}, 1, 4);
    EXPECT_FALSE(VisibilitaViewport::OggettoVisibile(*go));
    go->transform().setPosition({0, 4.99f, 0});
    EXPECT_TRUE(VisibilitaViewport::OggettoVisibile(*go));
}

// The view spans y from 15 to 25, so viewport y is (y - 15) / 10, and 25.001 gives 1.0001. The
// comparison is strict, and leaving by the sides or the bottom does not count. The z of -30 lies
// behind the camera at -10 and still gives true.
TEST_F(LimitiSchermoTest, ParticleAboveTheViewOnlyPastTheTop) {
    sposta({0, 20});
    struct {
        const char* caso;
        Vec3 posizione;
        bool sopra;
    } casi[] = {
        {"viewport y exactly 1", {0, 25, 0}, false},
        {"viewport y 1.0001", {0, 25.001f, 0}, true},
        {"far to the side but not above", {50, 24, 0}, false},
        {"below the view", {0, 0, 0}, false},
        {"z does not count", {0, 26, -30}, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        Particle p;
        p.position = c.posizione;
        EXPECT_EQ(VisibilitaViewport::ParticellaSopraVista(p), c.sopra);
    }
}

// Without a camera the two tests give opposite values, visible and not above, but both mean the
// object stays.
TEST_F(LimitiSchermoTest, ViewportTestsWithoutACameraRemoveNothing) {
    cam->setActive(false);
    Particle p;
    p.position = {0, 1000, 0};
    EXPECT_TRUE(VisibilitaViewport::PuntoVisibile(0, 1000));
    EXPECT_FALSE(VisibilitaViewport::ParticellaSopraVista(p));
}

}  // namespace
}  // namespace zv
