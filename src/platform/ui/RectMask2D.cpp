/*
 * Maps the rectangle's four corners through the transform and the canvas, takes their bounding box
 * and cuts it by the outer clip; a result without area becomes an empty Rect.
 */
#include "platform/ui/RectMask2D.hpp"

#include <algorithm>

#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"

namespace zv {

Rect RectMask2D::clip(const Canvas& canvas, std::optional<Rect> outer) const {
    const auto* rt = getComponent<RectTransform>();
    if (!rt) return outer.value_or(Rect{});
    const Rect r = rt->rect();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // All four corners are needed: once the object is turned, any of them can hold an extreme x or
    // y.
    for (Vec2 corner :
         {Vec2{r.xMin(), r.yMin()}, Vec2{r.xMax(), r.yMin()}, Vec2{r.xMin(), r.yMax()}, Vec2{r.xMax(), r.yMax()}}) {
        const auto s = canvas.toScreen(rt->toWorld(corner));
        if (!s) return {};
        x0 = std::min(x0, s->x), y0 = std::min(y0, s->y), x1 = std::max(x1, s->x), y1 = std::max(y1, s->y);
    }
    if (outer) {
        x0 = std::max(x0, outer->xMin()), y0 = std::max(y0, outer->yMin());
        x1 = std::min(x1, outer->xMax()), y1 = std::min(y1, outer->yMax());
    }
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace zv
