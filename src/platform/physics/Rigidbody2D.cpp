/*
 * Keeps a component's settings and pose in step with a Box2D body that exists only between
 * createBody and destroyBody. Without a body the setters just store values, which createBody hands
 * over. syncFromTransform carries transform moves to the body and writeToTransform carries the
 * stepped pose back; both record the synced pose, which tells an outside move from the body's own
 * write. While a trigger-only kinematic body runs as a dynamic one, the stored velocities are the
 * true ones and advance applies them.
 */
#include "platform/physics/Rigidbody2D.hpp"

#include <box2d/box2d.h>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace zv {

namespace {
b2BodyType toB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}
float zAngleDeg(const Transform& t) {
    return t.eulerAngles().z;
}
// Exact comparison is enough to spot an untouched rotation and skip the Euler conversion.
bool sameBits(const Quat& a, const Quat& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->removeBody(*this);
}

void Rigidbody2D::onEnable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->addBody(*this);
}

void Rigidbody2D::onDisable() {
    if (world_) world_->removeBody(*this);
}

void Rigidbody2D::createBody(PhysicsWorld& world) {
    world_ = &world;
    b2BodyDef def;
    def.type = toB2(bodyType_);
    // Recording the starting pose keeps the next syncFromTransform from seeing it as a move.
    syncedPos_ = transform().position().xy();
    rememberRotation(transform().rotation());
    def.position.Set(syncedPos_.x, syncedPos_.y);
    def.angle = syncedAngle_ * kDeg2Rad;
    def.gravityScale = gravityScale_;
    def.fixedRotation = fixedRotation_;
    def.enabled = simulated_;
    def.linearVelocity.Set(velocity_.x, velocity_.y);
    def.angularVelocity = angularVelocity_ * kDeg2Rad;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = world.world().CreateBody(&def);
    massDirty_ = true;
    // Forces and impulses gathered by addForce before the body existed act now; if the type has
    // since changed from dynamic, they are dropped below.
    if (bodyType_ == RigidbodyType2D::Dynamic) {
        if (pendingForce_ != Vec2{}) body_->ApplyForceToCenter(b2Vec2(pendingForce_.x, pendingForce_.y), true);
        if (pendingImpulse_ != Vec2{})
            body_->ApplyLinearImpulseToCenter(b2Vec2(pendingImpulse_.x, pendingImpulse_.y), true);
    }
    pendingForce_ = pendingImpulse_ = {};
}

void Rigidbody2D::destroyBody() {
    if (!body_) return;
    // Read back while the body still exists, so that a later createBody resumes with the same
    // motion.
    velocity_ = velocity();
    angularVelocity_ = angularVelocity();
    body_->GetWorld()->DestroyBody(body_);
    body_ = nullptr;
    world_ = nullptr;
    sensorBody_ = false;
}

void Rigidbody2D::setBodyType(RigidbodyType2D t) {
    bodyType_ = t;
    if (body_) {
        // Leaving sensor mode first clears its flag and restores the stored gravity scale and
        // velocities; otherwise the getters would go on ignoring the body.
        becomeSensorBody(false);
        body_->SetType(toB2(t));
        massDirty_ = true;
    }
}

void Rigidbody2D::setGravityScale(float s) {
    gravityScale_ = s;
    // In sensor mode the body's gravity must stay zero; becomeSensorBody(false) applies the stored
    // scale later.
    if (body_ && !sensorBody_) body_->SetGravityScale(s);
}

Vec2 Rigidbody2D::velocity() const {
    // A sensor body's Box2D velocity is held at zero, so the stored value is the one to report.
    if (!body_ || sensorBody_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 v) {
    velocity_ = v;
    if (body_ && !sensorBody_) body_->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::angularVelocity() const {
    return body_ && !sensorBody_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degPerSec) {
    angularVelocity_ = degPerSec;
    if (body_ && !sensorBody_) body_->SetAngularVelocity(degPerSec * kDeg2Rad);
}

void Rigidbody2D::addForce(Vec2 f, ForceMode2D mode) {
    if (bodyType_ != RigidbodyType2D::Dynamic) return;
    if (!body_) {
        (mode == ForceMode2D::Force ? pendingForce_ : pendingImpulse_) += f;
        return;
    }
    if (mode == ForceMode2D::Force)
        body_->ApplyForceToCenter(b2Vec2(f.x, f.y), true);
    else
        body_->ApplyLinearImpulseToCenter(b2Vec2(f.x, f.y), true);
}

void Rigidbody2D::setSimulated(bool on) {
    simulated_ = on;
    if (body_) body_->SetEnabled(on);
}

void Rigidbody2D::setFixedRotation(bool on) {
    fixedRotation_ = on;
    if (body_) {
        body_->SetFixedRotation(on);
        // Box2D recomputes the mass from the shapes when this flag changes, so the chosen mass has
        // to be set again; the same holds for a type change.
        massDirty_ = true;
    }
}

void Rigidbody2D::setMass(float m) {
    // Written as a negation so that NaN is refused too.
    if (!(m > 0)) {
        Log::error("Rigidbody2D on \"" + gameObject().name() + "\": mass must be above 0, kept " +
                   std::to_string(mass_));
        return;
    }
    mass_ = m;
    massDirty_ = true;
}

Vec2 Rigidbody2D::position() const {
    // Syncing first makes a transform moved earlier in the same frame count in the answer.
    if (world_) world_->syncTransforms();
    if (!body_) return transform().position().xy();
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    if (world_) world_->syncTransforms();
    return body_ ? body_->GetAngle() * kRad2Deg : zAngleDeg(transform());
}

void Rigidbody2D::syncFromTransform() {
    if (!body_) return;
    Vec2 p = transform().position().xy();
    const Quat q = transform().rotation();
    const bool turned = !sameBits(q, syncedRotation_);
    if (p == syncedPos_ && !turned) return;
    const float before = syncedAngle_;
    if (turned) rememberRotation(q);
    // The quaternion can change while its z angle does not, as a tilt about another axis may do;
    // it is remembered, but the body is not teleported.
    if (p == syncedPos_ && syncedAngle_ == before) return;
    body_->SetTransform(b2Vec2(p.x, p.y), syncedAngle_ * kDeg2Rad);
    syncedPos_ = p;
}

void Rigidbody2D::writeToTransform() {
    if (!body_ || !simulated_ || bodyType_ == RigidbodyType2D::Static) return;
    // A resting kinematic body has nothing to report, so its transform is left untouched.
    if (bodyType_ == RigidbodyType2D::Kinematic && velocity() == Vec2{} && angularVelocity() == 0) return;
    Transform& t = transform();
    b2Vec2 p = body_->GetPosition();
    // Physics knows only x and y; the transform's depth is kept, as are its x and y angles below.
    t.setPosition({p.x, p.y, t.position().z});
    if (!fixedRotation_) {
        Vec3 e = t.eulerAngles();
        t.setRotation(Quat::euler(e.x, e.y, body_->GetAngle() * kRad2Deg));
    }
    // Read back from the transform rather than taken from the body, because setting a world pose
    // may round it; syncFromTransform compares exactly and would take the difference for a move.
    syncedPos_ = t.position().xy();
    rememberRotation(t.rotation());
}

// Has to run after the fixtures are in place, since the inertia is derived from them. Clearing the
// flag for a non-dynamic body loses nothing: setBodyType raises it again.
void Rigidbody2D::applyMass() {
    if (!body_ || !massDirty_) return;
    massDirty_ = false;
    if (bodyType_ != RigidbodyType2D::Dynamic) return;
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    // Inertia grows in proportion to mass: shapes giving mass 4 and inertia 2, with a set mass of
    // 1, end with inertia 0.5. The centre of mass stays where the shapes put it.
    if (md.mass > 0)
        md.I *= mass_ / md.mass;
    else
        md.I = 0;
    md.mass = mass_;
    body_->SetMassData(&md);
}

void Rigidbody2D::rememberRotation(const Quat& q) {
    syncedRotation_ = q;
    syncedAngle_ = q.eulerAngles().z;
}

// Needs an existing body. One solid fixture, or having no fixtures, keeps the body truly
// kinematic.
bool Rigidbody2D::wantsSensorBody() const {
    if (bodyType_ != RigidbodyType2D::Kinematic || !body_->GetFixtureList()) return false;
    for (const b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
        if (!f->IsSensor()) return false;
    return true;
}

void Rigidbody2D::becomeSensorBody(bool on) {
    if (on == sensorBody_ || !body_) return;
    // Saved before the flag flips, because velocity() and angularVelocity() read the body only
    // while it is off.
    if (on) {
        velocity_ = velocity();
        angularVelocity_ = angularVelocity();
    }
    sensorBody_ = on;
    body_->SetType(on ? b2_dynamicBody : toB2(bodyType_));
    body_->SetGravityScale(on ? 0.0f : gravityScale_);
    // Zero velocity leaves the movement to advance alone; otherwise the world step would move the
    // body a second time.
    body_->SetLinearVelocity(on ? b2Vec2_zero : b2Vec2(velocity_.x, velocity_.y));
    body_->SetAngularVelocity(on ? 0.0f : angularVelocity_ * kDeg2Rad);
    // Box2D pairs a body whose type changed only after its next step; a teleport in place makes it
    // look for pairs at the start of that step, as a kinematic body's overlaps were found.
    body_->SetTransform(body_->GetPosition(), body_->GetAngle());
}

void Rigidbody2D::settleBodyType() {
    if (body_) becomeSensorBody(wantsSensorBody());
}

void Rigidbody2D::advance(float dt) {
    if (!sensorBody_ || !simulated_ || (velocity_ == Vec2{} && angularVelocity_ == 0)) return;
    b2Vec2 p = body_->GetPosition();
    // With velocity (3, 0) and a dt of 0.02 the body moves 0.06 along x before the step, and
    // writeToTransform later passes that pose on.
    body_->SetTransform(p + dt * b2Vec2(velocity_.x, velocity_.y),
                        body_->GetAngle() + dt * angularVelocity_ * kDeg2Rad);
}

// On bad input v keeps its value and the error goes to the context. Whole numbers outside 0..2 and
// fractional numbers such as 1.0 end at the last error.
void FieldTraits<RigidbodyType2D>::read(RigidbodyType2D& v, const Json& j, LoadContext& ctx) {
    if (j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() <= 2) {
        v = static_cast<RigidbodyType2D>(j.get<int>());
        return;
    }
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s == "Dynamic")
            v = RigidbodyType2D::Dynamic;
        else if (s == "Kinematic")
            v = RigidbodyType2D::Kinematic;
        else if (s == "Static")
            v = RigidbodyType2D::Static;
        else
            ctx.error("unknown body type \"" + s + "\" (Dynamic, Kinematic or Static)");
        return;
    }
    ctx.error("expected a body type: \"Dynamic\", \"Kinematic\", \"Static\" or 0..2");
}

// Writes the name even when a number was read: 1 comes back as "Kinematic".
Json FieldTraits<RigidbodyType2D>::write(RigidbodyType2D v) {
    switch (v) {
        case RigidbodyType2D::Kinematic:
            return "Kinematic";
        case RigidbodyType2D::Static:
            return "Static";
        default:
            return "Dynamic";
    }
}

}  // namespace zv
