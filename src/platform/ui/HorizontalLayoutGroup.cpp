/*
 * Measures the whole row, then places the children with a running left edge. Both steps take their
 * children from rowChildren, so they agree on which ones count.
 */
#include "platform/ui/HorizontalLayoutGroup.hpp"

#include <vector>
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/RectTransform.hpp"

namespace zv {
namespace {

std::vector<RectTransform*> rowChildren(const Transform& t) {
    std::vector<RectTransform*> out;
    for (Transform* c : t.children())
        if (c->gameObject().activeSelf())
            if (auto* rt = c->gameObject().getComponent<RectTransform>()) out.push_back(rt);
    return out;
}

}  // namespace

float HorizontalLayoutGroup::preferredWidth() const {
    float w = static_cast<float>(paddingLeft + paddingRight);
    auto children = rowChildren(transform());
    // Spacing goes before each child but the first: widths 100 and 50 with spacing 10 add 160.
    for (std::size_t i = 0; i < children.size(); ++i) w += children[i]->size().x + (i ? spacing : 0);
    return w;
}

void HorizontalLayoutGroup::arrange() {
    auto* own = getComponent<RectTransform>();
    if (!own) return;
    const Rect r = own->rect();
    const int a = static_cast<int>(childAlignment);
    // The alignment is read as a 3 by 3 grid: 5 gives column 2 and row 1, right and middle.
    const int column = a % 3, row = a / 3;
    const float inner = r.width - static_cast<float>(paddingLeft + paddingRight);
    const float used = preferredWidth() - static_cast<float>(paddingLeft + paddingRight);
    // With 400 inside and 160 used, the row shifts by 0, 120 or 240. A row too wide makes the
    // shift negative unless it is left-aligned.
    float x = r.x + static_cast<float>(paddingLeft) +
              (column == 0   ? 0
               : column == 1 ? (inner - used) / 2
                             : inner - used);
    const float top = r.yMax() - static_cast<float>(paddingTop), bottom = r.y + static_cast<float>(paddingBottom);
    for (RectTransform* c : rowChildren(transform())) {
        // Read before the anchors change, because a stretched child's size depends on them.
        const Vec2 s = c->size();
        // Pin the child to the parent's centre so its anchoredPosition is a plain local offset.
        c->anchorMin = c->anchorMax = {0.5f, 0.5f};
        c->sizeDelta = s;
        // Gives the pivot's height, not an edge: a child 40 high with pivot 0.5, aligned to the
        // top, lands 20 below it.
        const float y = row == 0   ? top - s.y * (1 - c->pivot.y)
                        : row == 1 ? (top + bottom) / 2 + s.y * (c->pivot.y - 0.5f)
                                   : bottom + s.y * c->pivot.y;
        const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
        c->setAnchoredPosition(Vec2{x + s.x * c->pivot.x, y} - centre);
        x += s.x + spacing;
    }
}

}  // namespace zv
