/*
 * Builds quads from rectangles and assembles a graphic's picture in a fixed order: its own quads,
 * then the enabled effects, then the tint.
 */
#include "platform/ui/Graphic.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Shadow.hpp"

namespace zv {

void UiMesh::addRect(const Rect& r, Color c, std::shared_ptr<Texture> texture, Rect uv) {
    UiQuad q;
    q.texture = std::move(texture);
    q.p[0] = {r.x, r.y};
    q.p[1] = {r.xMax(), r.y};
    q.p[2] = {r.xMax(), r.yMax()};
    q.p[3] = {r.x, r.yMax()};
    // uv as (u0, v0 top, u1, v1 bottom)
    q.uv[0] = {uv.x, uv.height};
    q.uv[1] = {uv.width, uv.height};
    q.uv[2] = {uv.width, uv.y};
    q.uv[3] = {uv.x, uv.y};
    q.color = c;
    quads.push_back(std::move(q));
}

RectTransform* Graphic::rectTransform() const {
    return getComponent<RectTransform>();
}

void Graphic::collect(UiMesh& out) {
    UiMesh own;
    // Copied before fill, which may rasterise for this scale.
    own.pixelScale = out.pixelScale;
    fill(own);
    // Taken before the effects run, so each is told the graphic's own quad count, whatever earlier
    // ones added.
    const std::size_t count = own.quads.size();
    for (Shadow* s : getComponents<Shadow>())
        if (s->enabled()) s->apply(own, count);
    for (UiQuad& q : own.quads) {
        // Tinting last makes the effects' copies follow the tint too.
        q.color = q.color * tint_;
        out.quads.push_back(std::move(q));
    }
}

bool Graphic::hitTest(Vec2 local) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    const Rect r = rt->rect();
    // Points exactly on an edge count as hits.
    return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

}  // namespace zv
