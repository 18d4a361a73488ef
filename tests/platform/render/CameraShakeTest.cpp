// The camera's shake moves and rolls only the drawn picture: the transform and every conversion
// between screen and world stay where the camera is.
#include "RenderFixture.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/TypeRegistry.hpp"

namespace zv::test {
namespace {

class CameraShake : public RenderFixture {};

struct ShakeCase {
    const char* name;
    Vec2 offset;
    // In degrees, positive anticlockwise.
    float roll;
    Vec2 spriteAt;  // world point of the sprite's centre
    Vec2 drawnAt;   // world point (unshaken) where its colour shows
};

TEST_F(CameraShake, PictureMovesAndRollsButTheCameraStays) {
    // The drawn point is the sprite's place minus the offset, then turned back by the roll. In the
    // last row (0, 2) - (1, 0) = (-1, 2), and a quarter turn clockwise takes (x, y) to (y, -x),
    // giving (2, 1). Turning first would give (1, 0) instead.
    const ShakeCase cases[] = {
        {"no shake", {0, 0}, 0, {0, 2}, {0, 2}},
        {"offset right shows the world further left", {1, 0}, 0, {0, 0}, {-1, 0}},
        {"offset up shows the world lower", {0, 1.5f}, 0, {0, 0}, {0, -1.5f}},
        {"roll a quarter turn anticlockwise turns the world clockwise", {0, 0}, 90, {0, 2}, {2, 0}},
        {"roll and offset together", {1, 0}, 90, {0, 2}, {2, 1}},
    };
    GameObject* sprite = spriteObject("Rosso");
    for (const ShakeCase& c : cases) {
        SCOPED_TRACE(c.name);
        camera_->shakeOffset = c.offset;
        camera_->shakeRoll = c.roll;
        sprite->transform().setPosition({c.spriteAt.x, c.spriteAt.y, 0});
        // Taken with the shake already set but before drawing, so the comparison below also shows
        // that drawing a shaken frame leaves nothing behind in the conversions.
        const Vec3 screenBefore = camera_->worldToScreenPoint({1, 1, 0});
        frame();
        EXPECT_TRUE(near(at(c.drawnAt), Color::red()));
        // Without shake both points are the same, and asking for black there would contradict the
        // check for red.
        if (c.drawnAt != c.spriteAt) {
            EXPECT_TRUE(near(at(c.spriteAt), Color::black()));
        }
        EXPECT_EQ(camera_->transform().position(), (Vec3{0, 0, camera_->transform().position().z}));
        const Vec3 screenAfter = camera_->worldToScreenPoint({1, 1, 0});
        EXPECT_FLOAT_EQ(screenAfter.x, screenBefore.x);
        EXPECT_FLOAT_EQ(screenAfter.y, screenBefore.y);
        const Vec3 back = camera_->screenToWorldPoint(screenAfter);
        EXPECT_NEAR(back.x, 1, 1e-4f);
        EXPECT_NEAR(back.y, 1, 1e-4f);
    }
}

TEST_F(CameraShake, AnimationsReachTheShakeByFieldName) {
    const TypeInfo* info = TypeRegistry::instance().find("Camera");
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->field("shakeOffset"), nullptr);
    ASSERT_NE(info->field("shakeRoll"), nullptr);
    LoadContext ctx;
    // The type information writes JSON straight into the camera: an array fills the Vec2, and
    // problems are counted in the context. Both numbers are exact in binary, so the offset can be
    // compared with ==.
    info->field("shakeOffset")->read(*camera_, Json::array({0.25, -0.5}), ctx);
    info->field("shakeRoll")->read(*camera_, Json(3.0), ctx);
    EXPECT_EQ(ctx.errors, 0);
    EXPECT_EQ(camera_->shakeOffset, (Vec2{0.25f, -0.5f}));
    EXPECT_FLOAT_EQ(camera_->shakeRoll, 3);
}

}  // namespace
}  // namespace zv::test
