// Pictures from the offscreen renderer, checked pixel by pixel at world points.
#include <SDL_image.h>

#include "RenderFixture.hpp"
#include "platform/core/Transform.hpp"
#include "platform/data/Resources.hpp"
#include "platform/render/Light2D.hpp"
#include "platform/render/Material.hpp"
#include "platform/render/SortingLayers.hpp"

namespace zv::test {
namespace {

const Color kRed = Color::red(), kGreen = Color::green(), kBlue = Color::blue(), kBlack = Color::black();

class RenderPixels : public RenderFixture {};

TEST_F(RenderPixels, SpriteLandsWhereTheCameraSays) {
    // Moving the camera off the origin makes a picture that ignores its position fail. The sprite
    // is centred on its object and spans 3 to 4 by 20.5 to 21.5, so the last two samples fall just
    // outside.
    camera_->transform().setPosition({3, 20, -10});
    spriteObject("Rosso", {3.5f, 21, 0});
    frame();
    EXPECT_TRUE(near(at({3.5f, 21}), kRed));
    EXPECT_TRUE(near(at({3.9f, 21.4f}), kRed));    // inside the 1 x 1 sprite
    EXPECT_TRUE(near(at({4.2f, 21}), kBlack));     // right of it
    EXPECT_TRUE(near(at({3.5f, 20.3f}), kBlack));  // below it
    EXPECT_EQ(render_->quadsDrawn(), 1u);
}

TEST_F(RenderPixels, OffscreenSpritesAreNotDrawn) {
    // The view ends at y = 5 and the sprite starts at 7.5, so it is dropped before it counts as a
    // quad.
    spriteObject("Rosso", {0, 8, 0});
    frame();
    EXPECT_EQ(render_->quadsDrawn(), 0u);
}

TEST_F(RenderPixels, WhiteMaterialDrawsTheShapeInWhite) {
    auto* sr = spriteObject("Buco", {0, 0, 0})->getComponent<SpriteRenderer>();
    // A tint that must not show: had the material multiplied it in, the centre would come out
    // bluish instead of white. Only the sprite's alpha still shapes the result.
    sr->color = {0.2f, 0.3f, 1, 1};
    sr->material = Resources::load<Material>("Materiali/Bianco");
    ASSERT_TRUE(sr->material);
    frame();
    // "Buco" has its pivot at its bottom-left; its opaque centre spans 0.3 .. 0.7 units.
    EXPECT_TRUE(near(at({0.5f, 0.5f}), Color::white()));
    EXPECT_TRUE(near(at({0.1f, 0.1f}), kBlack));  // transparent part stays transparent
}

TEST_F(RenderPixels, TintedMaterialMultipliesTheColour) {
    auto* sr = spriteObject("Verde")->getComponent<SpriteRenderer>();
    sr->material = std::make_shared<Material>();
    // Green (0, 1, 0) times (1, 0.5, 1) gives (0, 0.5, 0).
    sr->material->color = {1, 0.5f, 1, 1};
    frame();
    EXPECT_TRUE(near(at({0, 0}), {0, 0.5f, 0, 1}));
}

TEST_F(RenderPixels, GreyscaleCameraTurnsTheFrameGrey) {
    camera_->backgroundColor = {0, 0, 1, 1};
    camera_->greyscale = true;
    spriteObject("Rosso", {0, 0, 0});
    frame();
    // Each pixel takes its own luminance in all three channels, the background as well as the
    // sprites, so red and blue end up as two different greys.
    const float red = luminance(1, 0, 0), blue = luminance(0, 0, 1);
    EXPECT_TRUE(near(at({0, 0}), {red, red, red, 1}));
    EXPECT_TRUE(near(at({2, 2}), {blue, blue, blue, 1}));
    // The next frame has its colours back, so the effect changes the picture and not the sprites.
    camera_->greyscale = false;
    frame();
    EXPECT_TRUE(near(at({0, 0}), kRed));
}

TEST_F(RenderPixels, AlphaBlendsOverWhatIsBehind) {
    spriteObject("Verde", {0, 0, 0}, 0);
    auto* top = spriteObject("Rosso", {0, 0, 0}, 1)->getComponent<SpriteRenderer>();
    // Half of red over opaque green: 0.5 x (1, 0, 0) + 0.5 x (0, 1, 0) = (0.5, 0.5, 0), and the
    // picture itself stays opaque.
    top->color = {1, 1, 1, 0.5f};
    frame();
    EXPECT_TRUE(near(at({0, 0}), {0.5f, 0.5f, 0, 1}));
}

struct OverlapCase {
    // Becomes the end of the test's name, where GoogleTest accepts letters, digits and underscores
    // and no duplicates.
    const char* name;
    std::string redLayer, greenLayer;
    int redOrder, greenOrder;
    float redZ, greenZ;
    Color expected;
};

class SortingOverlap : public RenderFixture, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(SortingOverlap, DecidesWhichSpriteIsOnTop) {
    // Layers are listed from back to front, so "Sfondo" lies behind "Default" and "Primo" in front
    // of it.
    SortingLayers::define({"Sfondo", "Default", "Primo"});
    const OverlapCase& c = GetParam();
    // Red is enabled first, so on a full tie green (enabled later) is drawn over it.
    auto* red = spriteObject("Rosso", {0, 0, c.redZ}, c.redOrder)->getComponent<SpriteRenderer>();
    auto* green = spriteObject("Verde", {0, 0, c.greenZ}, c.greenOrder)->getComponent<SpriteRenderer>();
    red->sortingLayerName = c.redLayer;
    green->sortingLayerName = c.greenLayer;
    frame();
    EXPECT_TRUE(near(at({0, 0}), c.expected));
    // The layer list is set through a static call and is put back for the tests that follow. The
    // check above is an EXPECT, which carries on after a failure, so this line is still reached.
    SortingLayers::define({"Default"});
}

// The cases fix the order of the keys: layer, then order within the layer, then z, then which was
// enabled later. Red in "Primo" with order -5 covers green in "Default" with order 10. With the
// camera at z = -10, a z of -1 is nearer than 0 and wins when layer and order tie. The undefined
// "Nessuno" counts as "Default", so there order 1 beats 0.
INSTANTIATE_TEST_SUITE_P(
    Render, SortingOverlap,
    ::testing::Values(OverlapCase{"HigherOrderOnTop", "Default", "Default", 1, 0, 0, 0, kRed},
                      OverlapCase{"LowerOrderBelow", "Default", "Default", 0, 1, 0, 0, kGreen},
                      OverlapCase{"LayerBeatsOrder", "Primo", "Default", -5, 10, 0, 0, kRed},
                      OverlapCase{"BackLayerBelow", "Sfondo", "Default", 10, -5, 0, 0, kGreen},
                      OverlapCase{"NearerZOnTopOnATie", "Default", "Default", 0, 0, -1, 0, kRed},
                      OverlapCase{"OrderBeatsZ", "Default", "Default", 0, 1, -1, 0, kGreen},
                      OverlapCase{"LaterEnabledOnAFullTie", "Default", "Default", 0, 0, 0, 0, kGreen},
                      OverlapCase{"UnknownLayerIsDefault", "Nessuno", "Default", 1, 0, 0, 0, kRed}),
    [](const auto& caso) { return std::string(caso.param.name); });

struct TurnCase {
    const char* name;
    bool flipX;
    Vec3 euler;
    Color left, right;  // colours at x = -0.5 and x = +0.5 of the 2 x 1 arrow
};

class SpriteTurns : public RenderFixture, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(SpriteTurns, FlipsAndTurnsMirrorTheArrow) {
    const TurnCase& c = GetParam();
    GameObject* go = spriteObject("Freccia");
    go->getComponent<SpriteRenderer>()->flipX = c.flipX;
    go->transform().setEulerAngles(c.euler);
    frame();
    EXPECT_TRUE(near(at({-0.5f, 0}), c.left));
    EXPECT_TRUE(near(at({0.5f, 0}), c.right));
}

// Drawn again and again at one scale, a sprite comes from a copy of its atlas made at that scale:
// the same picture, edges included.
TEST_P(SpriteTurns, DrawnFromTheScaledCopyTheArrowIsUnchanged) {
    const TurnCase& c = GetParam();
    GameObject* go = spriteObject("Freccia");
    go->getComponent<SpriteRenderer>()->flipX = c.flipX;
    go->transform().setEulerAngles(c.euler);
    // The scaled copy comes into use only after repeated drawing at one scale, so a single frame
    // would test the same path as the test above.
    h_->frames(80);
    EXPECT_TRUE(near(at({-0.5f, 0}), c.left));
    EXPECT_TRUE(near(at({0.5f, 0}), c.right));
    // The arrow covers -1 to 1 by -0.5 to 0.5. These points lie 0.1 units inside its edges and the
    // ones below 0.1 outside, about 2 pixels either way, so a copy shifted or sized wrongly by
    // more than that shows up.
    EXPECT_TRUE(near(at({-0.9f, 0.4f}), c.left));
    EXPECT_TRUE(near(at({0.9f, -0.4f}), c.right));
    for (Vec2 outside : {Vec2{-1.1f, 0}, Vec2{1.1f, 0}, Vec2{0.5f, 0.6f}, Vec2{-0.5f, -0.6f}})
        EXPECT_TRUE(near(at(outside), kBlack)) << outside.x << ", " << outside.y;
}

// A flip and a half turn about y each swap left and right, so together they cancel out. The half
// turn about z swaps the ends too, and its upside-down effect does not show because the arrow is
// the same above and below its middle.
INSTANTIATE_TEST_SUITE_P(Render, SpriteTurns,
                         ::testing::Values(TurnCase{"Plain", false, {0, 0, 0}, kRed, kBlue},
                                           TurnCase{"FlipX", true, {0, 0, 0}, kBlue, kRed},
                                           TurnCase{"HalfTurnAboutYShowsTheBack", false, {0, 180, 0}, kBlue, kRed},
                                           TurnCase{"HalfTurnAboutZ", false, {0, 0, 180}, kBlue, kRed},
                                           TurnCase{"FlipAndHalfTurnAboutY", true, {0, 180, 0}, kRed, kBlue}),
                         [](const auto& caso) { return std::string(caso.param.name); });

TEST_F(RenderPixels, TurnAboutYSquashesTheSprite) {
    GameObject* go = spriteObject("Freccia");
    go->transform().setEulerAngles({0, 60, 0});  // cos 60 = 0.5: the 2-unit arrow shows 1 unit wide
    frame();
    EXPECT_TRUE(near(at({-0.4f, 0}), kRed));
    EXPECT_TRUE(near(at({0.4f, 0}), kBlue));
    // At 0.7 the unturned arrow would still show its colours; squashed, it ends at 0.5.
    EXPECT_TRUE(near(at({-0.7f, 0}), kBlack));
    EXPECT_TRUE(near(at({0.7f, 0}), kBlack));
    // The bounds follow the turn as the picture does: 2 x 0.5 = 1 wide, with the height unchanged.
    Rect b = go->getComponent<SpriteRenderer>()->bounds();
    EXPECT_NEAR(b.width, 1.0f, 1e-4f);
    EXPECT_NEAR(b.height, 1.0f, 1e-4f);
}

TEST_F(RenderPixels, FlipsMirrorAboutThePivot) {
    // "Buco" has its pivot at its bottom-left corner and a white centre at 0.3 .. 0.7 units.
    auto* sr = spriteObject("Buco")->getComponent<SpriteRenderer>();
    const Color white = Color::white();
    struct Case {
        bool flipX, flipY;
        Vec2 lit;
    };
    // The mirror line runs through the pivot, here the object's origin, so flipX moves the white
    // square from 0.3 .. 0.7 to -0.7 .. -0.3. A flip about the picture's own middle would leave
    // this symmetric sprite where it was.
    for (const Case& c : {Case{false, false, {0.5f, 0.5f}}, Case{true, false, {-0.5f, 0.5f}},
                          Case{false, true, {0.5f, -0.5f}}, Case{true, true, {-0.5f, -0.5f}}}) {
        sr->flipX = c.flipX;
        sr->flipY = c.flipY;
        frame();
        // All four quadrants are sampled, so a square drawn in the right place but also left
        // behind in another one is caught.
        for (Vec2 p : {Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}, Vec2{0.5f, -0.5f}, Vec2{-0.5f, -0.5f}})
            EXPECT_TRUE(near(at(p), p == c.lit ? white : kBlack)) << c.flipX << c.flipY << " at " << p.x << "," << p.y;
    }
}

TEST_F(RenderPixels, DisabledOrInactiveRenderersAreNotDrawn) {
    GameObject* go = spriteObject("Rosso");
    go->getComponent<SpriteRenderer>()->setEnabled(false);
    frame();
    EXPECT_TRUE(near(at({0, 0}), kBlack));
    // The component is enabled again before its object is switched off, so the second black
    // picture is due to the object alone.
    go->getComponent<SpriteRenderer>()->setEnabled(true);
    go->setActive(false);
    frame();
    EXPECT_TRUE(near(at({0, 0}), kBlack));
    go->setActive(true);
    frame();
    EXPECT_TRUE(near(at({0, 0}), kRed));
}

TEST_F(RenderPixels, CameraViewportDrawsIntoItsPartOfTheScreen) {
    // The right half of the screen, columns 54 to 107. The samples are at columns 27 and 81; the
    // left one stays black because the camera's background fills no more than its own viewport.
    camera_->rect = {0.5f, 0, 0.5f, 1};
    camera_->backgroundColor = kBlue;
    frame();
    EXPECT_TRUE(near(*render_->screenPixel(kWidth / 4, kHeight / 2), kBlack));
    EXPECT_TRUE(near(*render_->screenPixel(3 * kWidth / 4, kHeight / 2), kBlue));
}

TEST_F(RenderPixels, LightAddsAGlow) {
    camera_->backgroundColor = {0.2f, 0.2f, 0.2f, 1};
    GameObject* lamp = h_->create("Luce");
    auto* light = lamp->addComponent<Light2D>();
    light->color = {1, 0, 0, 1};
    light->range = 2;
    frame();
    Color c = at({0, 0});
    EXPECT_GT(c.r, 0.9f);
    // Red is known only by its lower bound, so it is left out and the other two channels are moved
    // into the first two places for comparing. They keep the background's 0.2, as a red light adds
    // nothing to them.
    EXPECT_TRUE(near({c.g, c.b, 0, 1}, {0.2f, 0.2f, 0, 1}));
    // With a range of 2 the glow has ended at 2.5, which is still inside the view's half width of
    // 2.8125.
    EXPECT_TRUE(near(at({2.5f, 0}), {0.2f, 0.2f, 0.2f, 1}));  // beyond its range
}

TEST_F(RenderPixels, ScreenshotWritesThePicture) {
    spriteObject("Rosso");
    frame();
    auto file = folder_.path() / "shot.png";
    ASSERT_TRUE(render_->saveScreenshot(file));
    SDL_Surface* s = IMG_Load(file.string().c_str());
    // IMG_Load returns null on failure, and the ASSERT ends the test before s is used. The surface
    // belongs to the caller, hence the free below.
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, kWidth);
    EXPECT_EQ(s->h, kHeight);
    SDL_FreeSurface(s);
}

class NullRender : public RenderFixture {
protected:
    NullRender() : RenderFixture(RenderBackend::Null) {}
};

TEST_F(NullRender, DrawsNothingAndRefusesScreenshots) {
    // This sprite is in view, so the count of 0 comes from the backend and not from culling.
    spriteObject("Rosso");
    frame();
    EXPECT_EQ(render_->quadsDrawn(), 0u);
    // There is no picture to read, so the result is empty; this is the case that at turns into a
    // clear colour.
    EXPECT_FALSE(render_->screenPixel(0, 0));
    EXPECT_FALSE(render_->saveScreenshot(folder_.path() / "shot.png"));
    EXPECT_TRUE(h_->log().contains(LogLevel::Error, "null renderer"));
}

}  // namespace
}  // namespace zv::test
