// What a solid contact hands to onCollisionEnter2D/Stay2D/Exit2D, seen from the receiving side.
// Pointers are valid for the duration of the callback only.
#pragma once
#include <vector>

#include "platform/core/Math.hpp"

namespace zv {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
    Vec2 point;            // world units
    Vec2 normal;           // unit; points from the other collider towards ours
    float separation = 0;  // negative while overlapping
};

class Collision2D {
public:
    Collider2D* collider = nullptr;         // the other collider
    Collider2D* otherCollider = nullptr;    // ours: the one that was hit
    Rigidbody2D* rigidbody = nullptr;       // the other collider's body (null when it has none)
    Rigidbody2D* otherRigidbody = nullptr;  // our body
    // Empty in exit callbacks. Taken at the end of the step.
    std::vector<ContactPoint2D> contacts;
    // The other body's velocity minus ours at the end of the step, world units per second.
    Vec2 relativeVelocity;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // The other collider's object and transform.
    GameObject& gameObject() const;
    Transform& transform() const;
    // The object of the other collider's body: for a collider on a child of a body (a part of a
    // ship) the body's object, for a collider without a body its own object.
    GameObject& bodyObject() const;
};

}  // namespace zv
