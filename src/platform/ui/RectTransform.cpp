/*
 * Computes size, pivot-relative rectangle and local position from the parent's rectangle, asking
 * up the chain of parents on each call with no cached sizes. The position lives in two places,
 * anchored_ here and the Transform's local position; written_ remembers the last value layout
 * stored there, so a difference reveals an outside move.
 */
#include "platform/ui/RectTransform.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"

namespace zv {

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject().getComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::size() const {
    if (rootSize_) return *rootSize_;
    const RectTransform* parent = parentRect();
    if (!parent) return sizeDelta;
    const Vec2 ps = parent->size();
    return {ps.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, ps.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::setSizeWithCurrentAnchors(Vec2 s) {
    const RectTransform* parent = parentRect();
    const Vec2 ps = parent ? parent->size() : Vec2{};
    // Inverse of size(): with a parent 200 wide, anchors 0 to 1 and a wanted width of 150,
    // sizeDelta.x becomes -50.
    sizeDelta = {s.x - ps.x * (anchorMax.x - anchorMin.x), s.y - ps.y * (anchorMax.y - anchorMin.y)};
}

Vec2 RectTransform::anchorReference() const {
    const RectTransform* parent = parentRect();
    if (!parent || rootSize_) return {};
    const Rect pr = parent->rect();
    return {pr.x + pr.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
            pr.y + pr.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
}

void RectTransform::syncFromTransform() const {
    // Until the first applyLayout there is no written value to compare with, so anchored_ stands.
    if (!writtenValid_) return;
    const Vec2 local = transform().localPosition().xy();
    if (local == written_) return;
    anchored_ = local - anchorReference();
    written_ = local;
}

Vec2 RectTransform::anchoredPosition() const {
    syncFromTransform();
    return anchored_;
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    // Takes in an outside move first; otherwise the sync inside applyLayout would still see it and
    // overwrite p.
    syncFromTransform();
    anchored_ = p;
    applyLayout();
}

void RectTransform::applyLayout() {
    if (rootSize_) return;  // the canvas places its root itself
    syncFromTransform();
    const Vec2 local = anchorReference() + anchored_;
    const Vec3 old = transform().localPosition();
    transform().setLocalPosition({local.x, local.y, old.z});
    written_ = local;
    writtenValid_ = true;
}

Vec3 RectTransform::toWorld(Vec2 local) const {
    return transform().transformPoint({local.x, local.y, 0});
}

}  // namespace zv
