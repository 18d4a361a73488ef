/*
 * Converts points between world, viewport and screen space, and finds the main camera among the
 * enabled ones. Conversions run from world to viewport to screen and back, with pixelRect and
 * aspect taking their scale from the current Screen size, so results change when that size does.
 * Enabling joins the shared live list; disabling and destruction leave it.
 */
#include "platform/render/Camera.hpp"

#include <cmath>

#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/render/Screen.hpp"

namespace zv {
namespace {}  // namespace

Camera* Camera::main() {
    const auto& all = LiveInstances<Camera>::list().entries();
    // Entries stand in the order of enabling, so of two cameras with this name the one enabled
    // earlier wins.
    for (const auto& e : all)
        if (e.item->gameObject().name() == "Main Camera") return e.item;
    return all.empty() ? nullptr : all.front().item;
}

const ActiveList<Camera>& Camera::active() {
    return LiveInstances<Camera>::list();
}

Camera::~Camera() {
    LiveInstances<Camera>::leave(this);
}

void Camera::onEnable() {
    LiveInstances<Camera>::join(this);
}
void Camera::onDisable() {
    LiveInstances<Camera>::leave(this);
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}
int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    Rect p = pixelRect();
    return p.height > 0 ? p.width / p.height : 1.0f;
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    const Vec3 c = transform().position();
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    // A zero size or aspect would divide by zero below, so every point lands at the view's centre
    // instead.
    if (halfH == 0 || halfW == 0) return {0.5f, 0.5f, world.z - c.z};
    // With size 5 and aspect 0.5, halfW is 2.5: a point 2.5 units right of the camera gives x = 1.
    return {(world.x - c.x) / (2 * halfW) + 0.5f, (world.y - c.y) / (2 * halfH) + 0.5f, world.z - c.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 v) const {
    const Vec3 c = transform().position();
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {c.x + (v.x - 0.5f) * 2 * halfW, c.y + (v.y - 0.5f) * 2 * halfH, c.z + v.z};
}

Vec3 Camera::screenToViewportPoint(Vec3 s) const {
    Rect p = pixelRect();
    return {p.width > 0 ? (s.x - p.x) / p.width : 0, p.height > 0 ? (s.y - p.y) / p.height : 0, s.z};
}

Vec3 Camera::viewportToScreenPoint(Vec3 v) const {
    Rect p = pixelRect();
    return {p.x + v.x * p.width, p.y + v.y * p.height, v.z};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}
Vec3 Camera::worldToRenderedScreenPoint(Vec3 world) const {
    // A camera moved by the offset and rolled by the angle sees the world moved back and turned the
    // other way about the view's centre.
    const Vec3 c = transform().position();
    // The offset comes off before the turn, so the roll pivots about the shifted centre. With a
    // roll of 90 and no offset, a point one unit right of the camera is drawn one unit below it.
    const float dx = world.x - c.x - shakeOffset.x, dy = world.y - c.y - shakeOffset.y;
    const float a = -shakeRoll * kDeg2Rad, cs = std::cos(a), sn = std::sin(a);
    return worldToScreenPoint({c.x + dx * cs - dy * sn, c.y + dx * sn + dy * cs, world.z});
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

}  // namespace zv
