/*
 * Describes the physics components to the TypeRegistry under string names, with each property
 * given as a getter and setter pair. Naming the setters rather than the fields lets a write
 * through the registry trigger the same follow-up work as a call from code.
 */
#include "platform/physics/PhysicsTypes.hpp"

#include "platform/core/TypeRegistry.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CapsuleCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/EdgeCollider2D.hpp"
#include "platform/physics/PhysicsMaterial2D.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace zv {

void registerPhysicsTypes() {
    auto& r = TypeRegistry::instance();
    // Collider2D stands for the whole set: once it is found the function returns, so neither the
    // types nor the material loader are registered a second time.
    if (r.find<Collider2D>()) return;
    registerPhysicsMaterialLoader();
    r.add<Rigidbody2D>("Rigidbody2D")
        .property("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::setBodyType)
        .property("gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::setGravityScale)
        .property("mass", &Rigidbody2D::mass, &Rigidbody2D::setMass)
        .property("simulated", &Rigidbody2D::simulated, &Rigidbody2D::setSimulated)
        .property("fixedRotation", &Rigidbody2D::fixedRotation, &Rigidbody2D::setFixedRotation)
        .property("velocity", &Rigidbody2D::velocity, &Rigidbody2D::setVelocity);
    // Holds the properties common to the colliders; the concrete types below name it as their base
    // and add just their own shape property.
    r.add<Collider2D>("Collider2D")
        .property("offset", &Collider2D::offset, &Collider2D::setOffset)
        .property("isTrigger", &Collider2D::isTrigger, &Collider2D::setIsTrigger)
        .property("sharedMaterial", &Collider2D::sharedMaterial, &Collider2D::setSharedMaterial);
    r.add<BoxCollider2D>("BoxCollider2D")
        .base<Collider2D>()
        .property("size", &BoxCollider2D::size, &BoxCollider2D::setSize);
    r.add<CircleCollider2D>("CircleCollider2D")
        .base<Collider2D>()
        .property("radius", &CircleCollider2D::radius, &CircleCollider2D::setRadius);
    r.add<PolygonCollider2D>("PolygonCollider2D")
        .base<Collider2D>()
        .property("points", &PolygonCollider2D::points, &PolygonCollider2D::setPoints);
    // The point list is read as a copy and replaced whole; setPoints marks the shapes dirty, so
    // they are rebuilt at the next sync.
    r.add<EdgeCollider2D>("EdgeCollider2D")
        .base<Collider2D>()
        .property("points", &EdgeCollider2D::points, &EdgeCollider2D::setPoints);
    r.add<CapsuleCollider2D>("CapsuleCollider2D")
        .base<Collider2D>()
        .property("size", &CapsuleCollider2D::size, &CapsuleCollider2D::setSize);
}

}  // namespace zv
