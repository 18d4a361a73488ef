/*
 * Keeps the list of enabled canvases, finds the root of nested ones and fits a root canvas to the
 * screen. On screen canvases the transform is laid out in pixels, with the scale factor turning
 * canvas units into pixels, so world positions there are already screen positions. World space
 * canvases keep their own transform and need the main camera to reach the screen.
 */
#include "platform/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Screen.hpp"
#include "platform/ui/RectTransform.hpp"

namespace zv {
const ActiveList<Canvas>& Canvas::active() {
    return LiveInstances<Canvas>::list();
}
Canvas::~Canvas() {
    LiveInstances<Canvas>::leave(this);
}
void Canvas::onEnable() {
    LiveInstances<Canvas>::join(this);
}
void Canvas::onDisable() {
    LiveInstances<Canvas>::leave(this);
}

// Blends the width and height ratios as logarithms: at twice the reference width, the reference
// height and a match of 0.5, the result is 2^0.5 = 1.41, not 1.5.
float Canvas::scaleFactor() const {
    if (isWorldSpace()) return 1;
    const float lw = std::log2(static_cast<float>(Screen::width()) / kReferenceWidth);
    const float lh = std::log2(static_cast<float>(Screen::height()) / kReferenceHeight);
    const float m = std::clamp(matchWidthOrHeight, 0.f, 1.f);
    return std::exp2(lw + (lh - lw) * m);
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Goes on to the top without stopping at the first hit, so the outermost canvas wins.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().getComponent<Canvas>()) root = c;
    return root;
}

bool Canvas::isRootCanvas() const {
    // The cast is harmless because rootCanvas() changes nothing.
    return const_cast<Canvas*>(this)->rootCanvas() == this;
}

bool Canvas::drawsOnItsOwn() const {
    return overrideSorting || isRootCanvas();
}

void Canvas::updateRoot() {
    auto* rt = getComponent<RectTransform>();
    if (!rt) rt = gameObject().addComponent<RectTransform>();
    if (isWorldSpace()) {
        rt->setRootSize(std::nullopt);
        return;
    }
    const float k = scaleFactor();
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // The size in canvas units times the scale k below covers the whole screen; the centred pivot
    // goes with the position at half its width and height.
    rt->setRootSize(Vec2{w / k, h / k});
    rt->pivot = {0.5f, 0.5f};
    transform().setPosition({w / 2, h / 2, 0});
    transform().setRotation(Quat::identity());
    transform().setLocalScale({k, k, 1});
}

std::optional<Vec2> Canvas::toScreen(Vec3 world) const {
    if (!isWorldSpace()) return world.xy();
    const Camera* cam = Camera::main();
    if (!cam) return std::nullopt;
    return cam->worldToRenderedScreenPoint(world).xy();
}

// The search starts at the component's own object; null means no canvas on it or above.
Canvas* canvasOf(const Component& c) {
    for (Transform* t = &c.transform(); t; t = t->parent())
        if (auto* cv = t->gameObject().getComponent<Canvas>()) return cv->rootCanvas();
    return nullptr;
}

}  // namespace zv
