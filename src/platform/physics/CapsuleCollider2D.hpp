// A rectangle with round ends inside `size`: the round ends sit on the longer axis (a square size
// gives a circle).
#pragma once
#include "platform/physics/Collider2D.hpp"

namespace zv {

class CapsuleCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);

protected:
    void makeShapes(const ShapeFrame& f, std::vector<std::unique_ptr<b2Shape>>& out) const override;

private:
    Vec2 size_{0.5f, 1};
};

}  // namespace zv
