// A simulated body. Colliders on its object and on its children become its shapes.
//
// Dynamic bodies fall, are pushed by contacts and write their pose back to the transform after each
// step; kinematic bodies move only by their velocity or by their transform and are never pushed;
// static bodies do not move by themselves. Setting the transform always teleports the body.
// Values set while the object is inactive are kept and applied when it becomes active.
#pragma once
#include <nlohmann/json.hpp>

#include "platform/core/Component.hpp"
#include "platform/core/FieldTraits.hpp"
#include "platform/core/Math.hpp"

class b2Body;

namespace zv {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void setBodyType(RigidbodyType2D t);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void setIsKinematic(bool k) { setBodyType(k ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }

    // Multiplies the world's gravity for this body.
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float s);
    // World units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degPerSec);
    // Force in mass × units / s² applied over the next step; an impulse changes velocity at once.
    // Ignored by kinematic and static bodies.
    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // Off: the body takes no part in the world (no contacts, no queries) until switched on again.
    bool simulated() const { return simulated_; }
    void setSimulated(bool on);
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool on);
    // Mass of a dynamic body, > 0 (rotational inertia follows its shapes).
    float mass() const { return mass_; }
    void setMass(float m);

    // World pose as the physics sees it (the transform's, synced).
    Vec2 position() const;
    float rotation() const;  // degrees

    // Engine side.
    void onEnable() override;
    void onDisable() override;
    b2Body* body() const { return body_; }
    void createBody(PhysicsWorld& world);
    void destroyBody();
    // Teleports the body where the transform is, when the transform was moved since the last sync.
    void syncFromTransform();
    // After a step: dynamic and moving kinematic bodies write their pose to the transform.
    void writeToTransform();
    void markMassDirty() { massDirty_ = true; }
    void applyMass();
    // A kinematic body whose shapes are all triggers runs in Box2D as a dynamic body without
    // gravity, so that Box2D pairs it with static and kinematic shapes itself; its velocity is then
    // the engine's to apply (`advance`), so that it moves before contacts are found, as a kinematic
    // body's pose is seen after the step. Decided again at each sync.
    void settleBodyType();
    // Moves a trigger-only kinematic body by its velocity over `dt`, before the world steps.
    void advance(float dt);

private:
    bool wantsSensorBody() const;
    // The transform's rotation as last synced, and its turn about z (Euler angles are dear).
    void rememberRotation(const Quat& q);
    void becomeSensorBody(bool on);
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1;
    float mass_ = 1;
    bool simulated_ = true;
    bool fixedRotation_ = false;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    Vec2 pendingForce_;
    Vec2 pendingImpulse_;
    b2Body* body_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    Vec2 syncedPos_;
    Quat syncedRotation_;
    float syncedAngle_ = 0;
    bool massDirty_ = true;
    bool sensorBody_ = false;  // kinematic, run as a gravity-free dynamic body (see settleBodyType)
};

template <>
struct FieldTraits<RigidbodyType2D> {
    // "Dynamic", "Kinematic", "Static" or 0, 1, 2.
    static void read(RigidbodyType2D& v, const Json& j, LoadContext& ctx);
    static Json write(RigidbodyType2D v);
    static void remap(RigidbodyType2D&, const RemapTable&) {}
};

}  // namespace zv
