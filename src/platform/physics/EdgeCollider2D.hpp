// An open line through its points (local units, around the offset); it has no inside, so point
// and overlap queries inside it see nothing, but rays hit it from both sides.
#pragma once
#include <vector>

#include "platform/physics/Collider2D.hpp"

namespace zv {

class EdgeCollider2D : public Collider2D {
public:
    std::vector<Vec2> points() const { return points_; }
    void setPoints(std::vector<Vec2> p);

protected:
    void makeShapes(const ShapeFrame& f, std::vector<std::unique_ptr<b2Shape>>& out) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace zv
