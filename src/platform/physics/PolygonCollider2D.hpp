// A simple polygon of any number of points, convex or not (local units, around the offset).
// It is cut into convex pieces of at most eight corners, one shape each; contacts and queries treat
// the pieces as one collider.
#pragma once
#include <vector>

#include "platform/physics/Collider2D.hpp"

namespace zv {

class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points() const { return points_; }
    void setPoints(std::vector<Vec2> p);
    int pointCount() const { return static_cast<int>(points_.size()); }

    // Convex pieces (each at most `maxCorners` points, counter-clockwise) covering the polygon;
    // empty for fewer than three points or a polygon without area.
    static std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& points, int maxCorners = 8);

protected:
    void makeShapes(const ShapeFrame& f, std::vector<std::unique_ptr<b2Shape>>& out) const override;

private:
    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace zv
