// Placement helpers: the camera follower, the aspect-band offset, the start-up y shift and the
// one-time maximum x.
#include <gtest/gtest.h>

#include "fx/FxTypes.hpp"
#include "fx/MassimaPosX.hpp"
#include "fx/ModifPosSeRatioSchermo.hpp"
#include "fx/RetrocediOggettoAllavvio.hpp"
#include "fx/SincroConCamera.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderTypes.hpp"
#include "platform/render/Screen.hpp"
#include "support/Harness.hpp"

namespace zv::test {
namespace {

class PosizionamentoTest : public ::testing::Test {
protected:
    PosizionamentoTest()
        : h(repoAssets(), [] {
              registerRenderTypes();
              registerFxTypes();
          }) {}
    // The screen size is static state that the aspect cases change, so it is put back for the
    // tests that follow.
    ~PosizionamentoTest() override { Screen::setSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }

    GameObject* camera() {
        // The name matters: the follower looks for "Main Camera" and logs its absence by that
        // name.
        GameObject* go = h.create("Main Camera");
        go->addComponent<Camera>();
        return go;
    }
    GameObject* oggetto(Vec3 posizione) {
        GameObject* go = h.create("Oggetto");
        go->transform().setPosition(posizione);
        return go;
    }

    Harness h;
};

TEST_F(PosizionamentoTest, FollowerTracksTheCameraFrameByFrame) {
    GameObject* cam = camera();
    cam->transform().setPosition({1, 0, -10});
    GameObject* libero = oggetto({7, 3, 2});
    libero->addComponent<SincroConCamera>();
    GameObject* bloccato = oggetto({7, 3, 2});
    bloccato->addComponent<SincroConCamera>()->bloccaX = true;
    for (int i = 1; i <= 5; ++i) {
        // The camera moves before the frame, so a follower lagging one frame behind would fail. At
        // i = 3 the camera is at (4, 1.11, -10): the free object reads (4, 1.11, 2), the locked
        // one (7, 1.11, 2). Both keep their own z.
        cam->transform().setPosition({1.f + i, 0.37f * i, -10});
        h.frames(1);
        EXPECT_EQ(libero->transform().position(), (Vec3{1.f + i, 0.37f * i, 2}));
        EXPECT_EQ(bloccato->transform().position(), (Vec3{7, 0.37f * i, 2}));
    }
}

TEST_F(PosizionamentoTest, FollowerWithoutCameraStaysAndSaysWhy) {
    GameObject* go = oggetto({7, 3, 2});
    go->addComponent<SincroConCamera>();
    h.frames(3);
    EXPECT_EQ(go->transform().position(), (Vec3{7, 3, 2}));
    EXPECT_TRUE(h.log().contains("no \"Main Camera\""));
}

// With `rapporto` 0.45 the lower edge belongs to the band: 450/1000 = 0.45 shifts, and so do
// 900/1950 = 0.46 and 0.549. 540/960 = 0.5625 and 400/1000 = 0.4 lie outside.
TEST_F(PosizionamentoTest, AspectOffsetAppliesOnlyInsideItsBand) {
    struct Caso {
        const char* nome;
        int larghezza, altezza;
        bool sposta;
    };
    const Caso casi[] = {
        {"9 by 19.5", 900, 1950, true}, {"band start 0.45", 450, 1000, true}, {"just under 0.55", 549, 1000, true},
        {"9 by 16", 540, 960, false},   {"below the band", 400, 1000, false},
    };
    camera();
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Set before the component exists, so it already starts under the aspect ratio of the
        // case.
        Screen::setSize(caso.larghezza, caso.altezza);
        GameObject* go = oggetto({1, 2, 3});
        auto* m = go->addComponent<ModifPosSeRatioSchermo>();
        m->rapporto = 0.45f;
        m->spostamento = {0.5f, -1};
        // Three frames also show that the offset is not added again: (1, 2) becomes (1.5, 1) once
        // and stays there.
        h.frames(3);
        EXPECT_EQ(go->transform().position(), caso.sposta ? (Vec3{1.5f, 1, 3}) : (Vec3{1, 2, 3}));
    }
}

// No camera is created here, so there is no aspect ratio to test against; the object must keep its
// place and the log must name the cause.
TEST_F(PosizionamentoTest, AspectOffsetWithoutCameraLeavesTheObject) {
    GameObject* go = oggetto({1, 2, 3});
    go->addComponent<ModifPosSeRatioSchermo>()->rapporto = 0;
    h.frames(2);
    EXPECT_EQ(go->transform().position(), (Vec3{1, 2, 3}));
    EXPECT_TRUE(h.log().contains("no main camera"));
}

TEST_F(PosizionamentoTest, StartShiftMovesYOnce) {
    GameObject* go = oggetto({1, 2, 3});
    go->addComponent<RetrocediOggettoAllavvio>()->spostamentoY = -2.5f;
    // A shift repeated every frame would end at 2 - 10 * 2.5 = -23 instead of -0.5.
    h.frames(10);
    EXPECT_EQ(go->transform().position(), (Vec3{1, -0.5f, 3}));
}

TEST_F(PosizionamentoTest, MaximumXIsCheckedOnceAfterOneSecond) {
    struct Caso {
        float x;
        float dopo;
    };
    // Above the limit x drops to 3; at the limit or below it is left alone, so this is a cap and
    // not a fixed position.
    for (const Caso caso : {Caso{5, 3}, Caso{3, 3}, Caso{2, 2}}) {
        SCOPED_TRACE(caso.x);
        GameObject* go = oggetto({caso.x, 4, 1});
        go->addComponent<MassimaPosX>()->xMassima = 3;
        // 50 frames are 0.83 s, before the check; the next 20 bring the total to 1.17 s, just
        // after it.
        h.frames(50);
        EXPECT_FLOAT_EQ(go->transform().position().x, caso.x);
        h.frames(20);
        EXPECT_EQ(go->transform().position(), (Vec3{caso.dopo, 4, 1}));
        // Beyond the limit again, after the check has run: two more seconds must leave x at 9.
        go->transform().setPosition({9, 4, 1});
        h.frames(120);
        EXPECT_FLOAT_EQ(go->transform().position().x, 9);
    }
}

}  // namespace
}  // namespace zv::test
