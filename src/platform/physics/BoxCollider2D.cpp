/*
 * Builds one polygon from four corners around the offset, listed in order along the outline.
 */
#include "platform/physics/BoxCollider2D.hpp"

namespace zv {

void BoxCollider2D::setSize(Vec2 s) {
    size_ = s;
    markDirty();
}

void BoxCollider2D::makeShapes(const ShapeFrame& f, std::vector<std::unique_ptr<b2Shape>>& out) const {
    Vec2 h = size_ * 0.5f, o = offset();
    std::vector<b2Vec2> corners{f.point(o + Vec2{-h.x, -h.y}), f.point(o + Vec2{h.x, -h.y}),
                                f.point(o + Vec2{h.x, h.y}), f.point(o + Vec2{-h.x, h.y})};
    // A box without area makes polygon return null, and then no shape is added.
    if (auto s = polygon(corners)) out.push_back(std::move(s));
}

}  // namespace zv
