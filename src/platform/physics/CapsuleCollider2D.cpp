/*
 * Builds a capsule from a circle at each end and a polygon between them.
 */
#include "platform/physics/CapsuleCollider2D.hpp"

#include <cmath>

namespace zv {

void CapsuleCollider2D::setSize(Vec2 s) {
    size_ = s;
    markDirty();
}

void CapsuleCollider2D::makeShapes(const ShapeFrame& f, std::vector<std::unique_ptr<b2Shape>>& out) const {
    float w = std::fabs(size_.x), h = std::fabs(size_.y);
    bool vertical = h >= w;
    float r = (vertical ? w : h) * 0.5f;         // local radius
    // The default size 0.5 by 1 gives r = 0.25 and half = 0.25: circles at y = -0.25 and 0.25,
    // joined by a body 0.5 wide and 0.5 high.
    float half = (vertical ? h : w) * 0.5f - r;  // centre to each round end's centre
    Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
    // Just the scale across the axis sets the radius; scale along it moves the ends apart and
    // leaves them round.
    float rs = r * std::fabs(vertical ? f.scale.x : f.scale.y);
    if (rs <= b2_linearSlop) return;
    for (float side : {-1.0f, 1.0f}) {
        auto c = std::make_unique<b2CircleShape>();
        c->m_p = f.point(offset() + axis * (half * side));
        c->m_radius = rs;
        out.push_back(std::move(c));
        if (half <= 0) break;  // a square size is one circle
    }
    if (half <= 0) return;
    Vec2 across = vertical ? Vec2{r, 0} : Vec2{0, r};
    Vec2 along = axis * half, o = offset();
    std::vector<b2Vec2> body{f.point(o - along - across), f.point(o - along + across), f.point(o + along + across),
                             f.point(o + along - across)};
    if (auto s = polygon(body)) out.push_back(std::move(s));
}

}  // namespace zv
