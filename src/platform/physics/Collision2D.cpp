/*
 * Reads the other side's object through the stored pointers, so collider must be set; only
 * bodyObject copes with a null rigidbody.
 */
#include "platform/physics/Collision2D.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace zv {

GameObject& Collision2D::gameObject() const {
    return collider->gameObject();
}
Transform& Collision2D::transform() const {
    return collider->transform();
}
GameObject& Collision2D::bodyObject() const {
    return rigidbody ? rigidbody->gameObject() : collider->gameObject();
}

}  // namespace zv
