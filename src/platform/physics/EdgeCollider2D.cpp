/*
 * Turns the point list into one two-sided Box2D edge per pair of neighbouring points.
 */
#include "platform/physics/EdgeCollider2D.hpp"

namespace zv {

void EdgeCollider2D::setPoints(std::vector<Vec2> p) {
    points_ = std::move(p);
    markDirty();
}

void EdgeCollider2D::makeShapes(const ShapeFrame& f, std::vector<std::unique_ptr<b2Shape>>& out) const {
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        b2Vec2 a = f.point(points_[i] + offset()), b = f.point(points_[i + 1] + offset());
        // Segments no longer than b2_linearSlop after scaling are left out, as are repeated
        // points.
        if (b2Distance(a, b) <= b2_linearSlop) continue;
        auto e = std::make_unique<b2EdgeShape>();
        e->SetTwoSided(a, b);
        out.push_back(std::move(e));
    }
}

}  // namespace zv
