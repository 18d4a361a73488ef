// A circle centred on the offset; its radius scales with the larger of the x and y world scales.
#pragma once
#include "platform/physics/Collider2D.hpp"

namespace zv {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float r);

protected:
    void makeShapes(const ShapeFrame& f, std::vector<std::unique_ptr<b2Shape>>& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace zv
