// The rectangle of a UI object, placed by anchors in its parent's rectangle (canvas units).
//
// anchorMin/anchorMax are fractions of the parent's rectangle (0,0 bottom-left, 1,1 top-right);
// equal anchors pin the object to a point, split anchors stretch it with the parent. The size is
// the anchors' span of the parent plus sizeDelta. anchoredPosition is the pivot's offset from the
// anchor reference point (the anchors' box at the pivot's fraction). The object's Transform
// carries the result: its local position is the pivot relative to the parent's pivot, so local
// scale and rotation apply as for any object. The UI system writes the local position from the
// anchors every frame; a local position changed by anyone else (an animation, code moving the
// Transform) is taken back as the new anchoredPosition at the next layout.
// Objects without a RectTransform parent (a canvas root) take sizeDelta as their size, unless the
// canvas sets the size itself (a screen overlay spans the screen).
#pragma once
#include <optional>
#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

namespace zv {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);
    // Size and rectangle in local units; the rectangle is relative to the pivot.
    Vec2 size() const;
    Rect rect() const;
    // Sets sizeDelta so that the size becomes `size` with the current anchors.
    void setSizeWithCurrentAnchors(Vec2 size);
    RectTransform* parentRect() const;

    // The UI system's layout step: writes the Transform's local x and y (z is kept).
    void applyLayout();
    // Canvas roots: a size the canvas imposes (none: sizeDelta).
    void setRootSize(std::optional<Vec2> size) { rootSize_ = size; }
    // A local point of the rectangle (relative to the pivot) in the Transform's world space.
    Vec3 toWorld(Vec2 local) const;

private:
    Vec2 anchorReference() const;
    void syncFromTransform() const;

    mutable Vec2 anchored_{};
    mutable Vec2 written_{};
    mutable bool writtenValid_ = false;
    std::optional<Vec2> rootSize_;
};

}  // namespace zv
