/*
 * Moves content inside a viewport by working in the viewport's local units and converting only the
 * final step into the content parent's space. Drags, scrollbar listeners and setNormalizedPosition
 * all end in moveContent, which drops locked axes, limits the step and shifts the anchored
 * position. It then calls changed(), which updates the scrollbars before it tells the listeners,
 * so handlers see bars that match the content.
 */
#include "platform/ui/ScrollRect.hpp"

#include <algorithm>
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Scrollbar.hpp"

namespace zv {

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return getComponent<RectTransform>();
}

Rect ScrollRect::contentBounds() const {
    const RectTransform* c = content.get();
    const RectTransform* v = view();
    if (!c || !v) return {};
    const Rect r = c->rect();
    const Vec3 a = v->transform().inverseTransformPoint(c->toWorld({r.x, r.y}));
    const Vec3 b = v->transform().inverseTransformPoint(c->toWorld({r.xMax(), r.yMax()}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Vec2 ScrollRect::normalizedPosition() const {
    const RectTransform* v = view();
    if (!v || !content) return {};
    const Rect vr = v->rect(), cb = contentBounds();
    auto axis = [](float viewMin, float viewLen, float cMin, float cLen) {
        const float room = cLen - viewLen;
        // Viewport 0 to 100 and content from -50 with length 300 leave room 200, so the result is
        // (0 + 50) / 200 = 0.25. Without room the axis reads 0, which also avoids dividing by
        // zero.
        return room > 0 ? std::clamp((viewMin - cMin) / room, 0.f, 1.f) : 0.f;
    };
    return {axis(vr.x, vr.width, cb.x, cb.width), axis(vr.y, vr.height, cb.y, cb.height)};
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
    const RectTransform* v = view();
    if (!v || !content) return;
    const Rect vr = v->rect(), cb = contentBounds();
    p = {std::clamp(p.x, 0.f, 1.f), std::clamp(p.y, 0.f, 1.f)};
    Vec2 delta;
    // Solves the formula of normalizedPosition for the content's minimum: p 0.25 with room 200
    // puts it 50 below the viewport's minimum. The step is the distance from where it is now.
    if (cb.width > vr.width) delta.x = (vr.x - p.x * (cb.width - vr.width)) - cb.x;
    if (cb.height > vr.height) delta.y = (vr.y - p.y * (cb.height - vr.height)) - cb.y;
    moveContent(delta);
}

void ScrollRect::moveContent(Vec2 delta) {
    RectTransform* c = content.get();
    const RectTransform* v = view();
    if (!c || !v) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    // Keep the content covering the viewport (or at its start when smaller).
    const Rect vr = v->rect(), cb = contentBounds();
    auto clampAxis = [](float d, float viewMin, float viewLen, float cMin, float cLen) {
        if (cLen <= viewLen) return 0.f;
        // For a viewport 0 to 100 and content length 300 the content's minimum may run from -200
        // to 0. The early return above guarantees that the lower limit is below the upper one, as
        // std::clamp requires.
        return std::clamp(cMin + d, viewMin + viewLen - cLen, viewMin) - cMin;
    };
    delta.x = clampAxis(delta.x, vr.x, vr.width, cb.x, cb.width);
    delta.y = clampAxis(delta.y, vr.y, vr.height, cb.y, cb.height);
    if (delta == Vec2{}) return;
    // Transforming two points and subtracting them cancels the translation, leaving just the
    // rotation and scale that a step needs.
    const Vec3 w0 = v->transform().transformPoint({0, 0, 0}), w1 = v->transform().transformPoint({delta.x, delta.y, 0});
    const Transform* parent = c->transform().parent();
    const Vec3 l0 = parent ? parent->inverseTransformPoint(w0) : w0,
               l1 = parent ? parent->inverseTransformPoint(w1) : w1;
    c->setAnchoredPosition(c->anchoredPosition() + (l1 - l0).xy());
    changed();
}

void ScrollRect::changed() {
    const Vec2 p = normalizedPosition();
    // While the flag is set, the listeners from start() ignore the bars. It is cleared before the
    // invoke, so a handler that sets a linked bar still moves the content.
    syncing_ = true;
    if (Scrollbar* h = horizontalScrollbar.get()) h->setValueWithoutNotify(p.x);
    if (Scrollbar* v = verticalScrollbar.get()) v->setValueWithoutNotify(p.y);
    syncing_ = false;
    onValueChanged.invoke(p);
}

void ScrollRect::onDrag(const PointerEventData& e) {
    const RectTransform* v = view();
    if (!v) return;
    // Screen delta into viewport units.
    const Vec3 a = v->transform().inverseTransformPoint({0, 0, 0});
    const Vec3 b = v->transform().inverseTransformPoint({e.delta.x, e.delta.y, 0});
    moveContent((b - a).xy());
}

void ScrollRect::start() {
    if (Scrollbar* h = horizontalScrollbar.get())
        hListener_ = h->onValueChanged.addListener([this](float x) {
            // The other axis is passed its current position, so one bar does not disturb the other
            // direction.
            if (!syncing_) setNormalizedPosition({x, normalizedPosition().y});
        });
    if (Scrollbar* v = verticalScrollbar.get())
        vListener_ = v->onValueChanged.addListener([this](float y) {
            if (!syncing_) setNormalizedPosition({normalizedPosition().x, y});
        });
}

void ScrollRect::onDestroy() {
    if (Scrollbar* h = horizontalScrollbar.get()) h->onValueChanged.removeListener(hListener_);
    if (Scrollbar* v = verticalScrollbar.get()) v->onValueChanged.removeListener(vListener_);
}

}  // namespace zv
