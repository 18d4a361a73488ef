/*
 * Checks how rectangles get their size and place from anchors, offsets and the canvas scale, and
 * how a horizontal group places its children. Each test builds a small tree under a canvas, calls
 * layout() and reads the results. Sizes and anchored positions are in canvas units, while world
 * positions read from a transform are screen pixels, so expected values are multiplied by the
 * scale. Changes to the screen or the tree are read back after another layout().
 */
#include <gtest/gtest.h>
#include "UiFixture.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/HorizontalLayoutGroup.hpp"
#include "platform/ui/UiSystem.hpp"

namespace zv::test {
namespace {

class LayoutTest : public UiFixture {};

// One screen size with its expected scale. Match 0 takes the scale from the width and match 1 from
// the height, against 1080 x 1920 units: 2400 / 1920 = 1.25, and the canvas is then 1080 / 1.25 =
// 864 units wide.
struct ScreenCase {
    int w, h;
    float match;
    float scale;      // expected pixels per canvas unit
    Vec2 canvasSize;  // expected canvas units
};

TEST_F(LayoutTest, AnchorsFollowTheScreenAtEverySize) {
    const ScreenCase cases[] = {
        {540, 960, 0, 0.5f, {1080, 1920}},    // the reference aspect
        {1080, 2400, 0, 1, {1080, 2400}},     // a taller phone: width matched, more height
        {1080, 2400, 1, 1.25f, {864, 1920}},  // height matched: less width
    };
    GameObject* root = canvas();
    root->getComponent<Canvas>()->matchWidthOrHeight = 0;
    // With anchors at opposite corners the size is the parent's plus this offset, so -100 keeps it
    // 100 units smaller than the canvas on both axes at any screen size.
    auto* stretched = rectObject("Stretched", root, {0, 0}, {1, 1}, {-100, -100})->getComponent<RectTransform>();
    auto* corner =
        rectObject("Corner", root, {1, 1}, {1, 1}, {200, 100}, {-10, -20}, {1, 1})->getComponent<RectTransform>();
    auto* bottom = rectObject("Bottom", root, {0.5f, 0}, {0.5f, 0}, {100, 100}, {0, 50})->getComponent<RectTransform>();
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
        // The same objects go through all the cases, so each layout must work from the anchors and
        // not from the rectangles left by the case before.
        Screen::setSize(c.w, c.h);
        root->getComponent<Canvas>()->matchWidthOrHeight = c.match;
        ui_->layout();
        EXPECT_NEAR(root->getComponent<Canvas>()->scaleFactor(), c.scale, 1e-4);
        EXPECT_NEAR(stretched->size().x, c.canvasSize.x - 100, 1e-2);
        EXPECT_NEAR(stretched->size().y, c.canvasSize.y - 100, 1e-2);
        // The corner's pivot (its top-right) sits 10 and 20 units in from the screen's top-right.
        Vec3 cornerScreen = corner->transform().position();
        // For the last case this is 1080 - 12.5 = 1067.5 across and 2400 - 25 = 2375 up: the inset
        // is in units and grows with the scale.
        EXPECT_NEAR(cornerScreen.x, c.w - 10 * c.scale, 1e-2);
        EXPECT_NEAR(cornerScreen.y, c.h - 20 * c.scale, 1e-2);
        Vec3 bottomScreen = bottom->transform().position();
        EXPECT_NEAR(bottomScreen.x, c.w / 2.f, 1e-2);
        EXPECT_NEAR(bottomScreen.y, 50 * c.scale, 1e-2);
    }
}

TEST_F(LayoutTest, NestedAnchorsUseTheParentRectangle) {
    GameObject* root = canvas();
    // Half of 1080 x 1920 gives 540 x 960 units. The child hangs from this panel's top edge at
    // 960, not from the canvas's at 1920, so its centre is at (960 - 25) * 0.5 = 467.5 pixels.
    GameObject* panel = rectObject("Panel", root, {0, 0}, {0.5f, 0.5f}, {0, 0});  // the lower-left quarter
    auto* child = rectObject("Child", panel, {0, 1}, {0, 1}, {100, 50}, {50, -25})->getComponent<RectTransform>();
    ui_->layout();
    EXPECT_EQ(panel->getComponent<RectTransform>()->size(), (Vec2{540, 960}));
    // Child's centre: 50 right of and 25 below the panel's top-left, in units; the screen is half size.
    EXPECT_NEAR(child->transform().position().x, 50 * 0.5f, 1e-3);
    EXPECT_NEAR(child->transform().position().y, (960 - 25) * 0.5f, 1e-3);
}

TEST_F(LayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    GameObject* root = canvas();
    auto* rt = rectObject("Moved", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {5, 5})->getComponent<RectTransform>();
    ui_->layout();
    // Writes the transform directly, past the anchored position of {5, 5}. The next layout must
    // take the new place over into anchoredPosition and not put the old one back. The two are
    // equal here because the anchors are at the parent's centre.
    rt->transform().setLocalPosition({30, -40, 0});
    ui_->layout();
    EXPECT_EQ(rt->anchoredPosition(), (Vec2{30, -40}));
    EXPECT_EQ(rt->transform().localPosition(), (Vec3{30, -40, 0}));
}

TEST_F(LayoutTest, SizeWithCurrentAnchorsKeepsStretching) {
    GameObject* root = canvas();
    auto* rt = rectObject("Panel", root, {0, 0.5f}, {1, 0.5f}, {0, 100})->getComponent<RectTransform>();
    ui_->layout();
    rt->setSizeWithCurrentAnchors({552, 300});
    EXPECT_EQ(rt->size(), (Vec2{552, 300}));
    // The anchors span the full 1080 units across, so a width of 552 is stored as 552 - 1080 =
    // -528. Vertically they meet in one point, and the height is stored as it is.
    EXPECT_EQ(rt->sizeDelta, (Vec2{552 - 1080, 300}));
}

TEST_F(LayoutTest, HorizontalGroupLaysChildrenInARow) {
    GameObject* root = canvas();
    GameObject* row = rectObject("Row", root, {0, 1}, {0, 1}, {1000, 200}, {0, 0}, {0, 1});
    auto* group = row->addComponent<HorizontalLayoutGroup>();
    group->paddingLeft = 20;
    group->paddingTop = 10;
    group->spacing = 10;
    GameObject* a = rectObject("A", row, {0, 0}, {0, 0}, {100, 50});
    GameObject* b = rectObject("B", row, {0, 0}, {0, 0}, {200, 50});
    GameObject* hidden = rectObject("Hidden", row, {0, 0}, {0, 0}, {300, 50});
    // An inactive child takes neither width nor spacing; counted, it would push C along by 310
    // units.
    hidden->setActive(false);
    GameObject* c = rectObject("C", row, {0, 0}, {0, 0}, {100, 80});
    ui_->layout();
    // Row pivot at its top-left: local x of each child's centre, and top edges 10 below the top.
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, 20 + 50);
    EXPECT_FLOAT_EQ(b->transform().localPosition().x, 20 + 100 + 10 + 100);
    EXPECT_FLOAT_EQ(c->transform().localPosition().x, 20 + 100 + 10 + 200 + 10 + 50);
    EXPECT_FLOAT_EQ(a->transform().localPosition().y, -10 - 25);
    EXPECT_FLOAT_EQ(c->transform().localPosition().y, -10 - 40);
    // The width the content needs, 440, not the 1000 units the row has; there is one gap fewer
    // than there are active children.
    EXPECT_FLOAT_EQ(group->preferredWidth(), 20 + 100 + 10 + 200 + 10 + 100);
}

}  // namespace
}  // namespace zv::test
