// A rectangle centred on the offset, turned with the transform.
#pragma once
#include "platform/physics/Collider2D.hpp"

namespace zv {

class BoxCollider2D : public Collider2D {
public:
    // Full width and height, local units (> 0).
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);

protected:
    void makeShapes(const ShapeFrame& f, std::vector<std::unique_ptr<b2Shape>>& out) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace zv
