/*
 * Builds one circle, taking a negative radius by its absolute value.
 */
#include "platform/physics/CircleCollider2D.hpp"

#include <cmath>

namespace zv {

void CircleCollider2D::setRadius(float r) {
    radius_ = r;
    markDirty();
}

void CircleCollider2D::makeShapes(const ShapeFrame& f, std::vector<std::unique_ptr<b2Shape>>& out) const {
    float r = f.radius(std::fabs(radius_));
    // A radius within Box2D's slop adds no shape, which leaves the collider without a fixture.
    if (r <= b2_linearSlop) return;
    auto c = std::make_unique<b2CircleShape>();
    c->m_p = f.point(offset());
    c->m_radius = r;
    out.push_back(std::move(c));
}

}  // namespace zv
