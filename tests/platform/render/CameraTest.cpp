// Camera conversions between world, screen and viewport points, and which camera is the main one.
#include "RenderFixture.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Screen.hpp"

namespace zv::test {
namespace {

void expectNear(Vec3 a, Vec3 e) {
    EXPECT_NEAR(a.x, e.x, 1e-4f);
    EXPECT_NEAR(a.y, e.y, 1e-4f);
    EXPECT_NEAR(a.z, e.z, 1e-4f);
}

// The base constructor sets up its small 108 x 192 picture first, so the screen size has to be
// replaced in the body, after it. The null backend is enough because these tests compute points
// and read no pixels.
class Cameras : public RenderFixture {
protected:
    // The default picture (540 x 960) as the game runs it.
    Cameras() : RenderFixture(RenderBackend::Null) { Screen::setSize(540, 960); }
};

TEST_F(Cameras, DefaultViewIsTenUnitsTallOnNineBySixteen) {
    EXPECT_EQ(camera_->orthographicSize, 5);
    EXPECT_NEAR(camera_->aspect(), 0.5625f, 1e-6f);
    EXPECT_EQ(camera_->pixelWidth(), 540);
    EXPECT_EQ(camera_->pixelHeight(), 960);
    camera_->transform().setPosition({1, 30, -10});
    // The view is 2 x 5 = 10 units tall and 10 x 0.5625 = 5.625 wide, so its edges lie 2.8125 and
    // 5 from the camera. The z given is a distance ahead of the camera: 0 stays at -10, 10 lands
    // on 0.
    expectNear(camera_->screenToWorldPoint({0, 0, 0}), {1 - 2.8125f, 25, -10});
    expectNear(camera_->screenToWorldPoint({540, 960, 10}), {1 + 2.8125f, 35, 0});
}

TEST_F(Cameras, ConversionsTable) {
    camera_->transform().setPosition({2, 10, -10});
    struct Case {
        Vec3 world, viewport, screen;
    };
    // In the last row x lies one full view width right of the centre, so the viewport gives 0.5 +
    // 1 = 1.5 and the screen 1.5 x 540 = 810; nothing is clamped. Its depth is 5 - (-10) = 15.
    const Case cases[] = {
        {{2, 10, 0}, {0.5f, 0.5f, 10}, {270, 480, 10}},
        {{2 - 2.8125f, 5, 0}, {0, 0, 10}, {0, 0, 10}},
        {{2 + 2.8125f, 15, -10}, {1, 1, 0}, {540, 960, 0}},
        {{2 + 5.625f, 20, 5}, {1.5f, 1.5f, 15}, {810, 1440, 15}},  // outside the view: beyond 1
    };
    for (const Case& c : cases) {
        expectNear(camera_->worldToViewportPoint(c.world), c.viewport);
        expectNear(camera_->worldToScreenPoint(c.world), c.screen);
        expectNear(camera_->viewportToWorldPoint(c.viewport), c.world);
        expectNear(camera_->screenToWorldPoint(c.screen), c.world);
        expectNear(camera_->screenToViewportPoint(c.screen), c.viewport);
        expectNear(camera_->viewportToScreenPoint(c.viewport), c.screen);
    }
}

TEST_F(Cameras, ViewportRectScalesPixelsAndAspect) {
    // The rect is in fractions of the screen: it starts at 0.25 x 540 = 135 and is 270 pixels
    // wide, so viewport x = 1 falls on pixel 405.
    camera_->rect = {0.25f, 0, 0.5f, 1};
    EXPECT_EQ(camera_->pixelWidth(), 270);
    EXPECT_NEAR(camera_->aspect(), 270.0f / 960, 1e-6f);
    expectNear(camera_->viewportToScreenPoint({0, 0, 0}), {135, 0, 0});
    expectNear(camera_->screenToViewportPoint({405, 960, 0}), {1, 1, 0});
}

TEST_F(Cameras, MainIsTheCameraNamedMainCameraElseTheFirst) {
    GameObject* other = h_->create("Seconda");
    auto* second = other->addComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera_);
    // A disabled camera and one on an inactive object both drop out, leaving null when none
    // remains. Enabling the first again brings it back, so the choice follows the current state.
    camera_->setEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    camera_->setEnabled(true);
    EXPECT_EQ(Camera::main(), camera_);
}

}  // namespace
}  // namespace zv::test
