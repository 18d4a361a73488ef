// An orthographic camera looking down +z at the x-y plane. The main camera is the enabled camera on
// the object named "Main Camera", or else the first camera enabled.
//
// Units: orthographicSize is half the view's height in world units (5 by default: 10 units tall and
// 5.625 wide on the 9:16 screen). Screen points are pixels of the logical screen (Screen), (0, 0)
// bottom-left; viewport points run 0..1 across the camera's rect; the z of a screen or viewport
// point is the distance in front of the camera. The camera's own rotation is not applied.
//
// Shake (for animations such as "CamVibra", which drive the two fields by name): the picture is drawn
// as if the camera stood `shakeOffset` world units away and were rolled `shakeRoll` degrees
// counter-clockwise about its centre. It is render-only: the transform does not move and every
// conversion below ignores it, so game code (scrolling, bounds, touch) sees the camera where it is.
#pragma once
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/render/ActiveList.hpp"

namespace zv {

class Camera : public Component {
public:
    static constexpr float kDefaultOrthographicSize = 5;

    float orthographicSize = kDefaultOrthographicSize;
    Color backgroundColor = Color::black();
    Rect rect{0, 0, 1, 1};  // normalised part of the screen the camera draws into
    float depth = 0;        // cameras draw in rising depth
    // Renders the camera's picture in shades of grey (the pause screen).
    bool greyscale = false;
    Vec2 shakeOffset{};   // world units
    float shakeRoll = 0;  // degrees

    static Camera* main();
    static const ActiveList<Camera>& active();

    int pixelWidth() const;
    int pixelHeight() const;
    Rect pixelRect() const;
    // pixelWidth / pixelHeight.
    float aspect() const;

    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 screenToViewportPoint(Vec3 screen) const;
    Vec3 viewportToScreenPoint(Vec3 viewport) const;
    // Where a world point is drawn on the screen, shake included (renderers only).
    Vec3 worldToRenderedScreenPoint(Vec3 world) const;

    ~Camera() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace zv
