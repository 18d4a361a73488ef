// Base of the 2D colliders. A collider belongs to the nearest active Rigidbody2D on its object or a
// parent; without one it is a static shape that follows its transform.
//
// Shapes are built (or rebuilt after a change of size, offset, scale or parent body) at the next
// sync, which runs before each step and before each query. Sizes are in the object's local units and
// are scaled by the transform's world scale. Disabling a collider (or deactivating or destroying its
// object) ends its contacts at once: the exit callbacks of both sides run inside onDisable.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/physics/PhysicsMaterial2D.hpp"

namespace zv {

class PhysicsWorld;
class Rigidbody2D;

// Where a collider's local shape lands in its body: scale, then `frame` (collider object in body space).
struct ShapeFrame {
    Vec2 scale{1, 1};
    b2Transform frame;
    b2Vec2 point(Vec2 local) const;
    float radius(float r) const;  // scaled by the larger axis
};

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o);
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool t);
    std::shared_ptr<PhysicsMaterial2D> sharedMaterial() const { return material_; }
    void setSharedMaterial(std::shared_ptr<PhysicsMaterial2D> m);
    float friction() const { return material_ ? material_->friction : PhysicsMaterial2D{}.friction; }
    float bounciness() const { return material_ ? material_->bounciness : PhysicsMaterial2D{}.bounciness; }

    // The body this collider belongs to (null for a static collider without one).
    Rigidbody2D* attachedRigidbody() const { return attached_; }
    // World-space box around the collider's shapes (synced first). Empty at the transform's position
    // when the collider has no shapes (inactive, or too small to build).
    Rect bounds();

    // Engine side.
    void onEnable() override;
    void onDisable() override;
    std::uint64_t serial() const { return serial_; }
    const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
    b2Body* b2body() const;
    // Builds or rebuilds the shapes when something changed; moves a body-less collider.
    void sync(PhysicsWorld& world);
    // The body's fixtures are gone (its body was destroyed): forget them and rebuild at the next sync.
    void forgetFixtures();
    void destroyShapes();
    void markDirty() { dirty_ = true; }
    void detachFromWorld() {
        world_ = nullptr;
        fixtures_.clear();
        ownBody_ = nullptr;
        attached_ = nullptr;
    }

protected:
    // Appends the collider's shapes; `offset()` is already part of what the subclass applies.
    virtual void makeShapes(const ShapeFrame& f, std::vector<std::unique_ptr<b2Shape>>& out) const = 0;
    static std::unique_ptr<b2Shape> polygon(const std::vector<b2Vec2>& points);  // null when degenerate

private:
    void build(PhysicsWorld& world, Rigidbody2D* rb);
    Rigidbody2D* findBody() const;

    Vec2 offset_;
    bool isTrigger_ = false;
    std::shared_ptr<PhysicsMaterial2D> material_;
    std::uint64_t serial_;
    PhysicsWorld* world_ = nullptr;
    Rigidbody2D* attached_ = nullptr;
    b2Body* ownBody_ = nullptr;  // static body of a collider without a Rigidbody2D
    std::vector<b2Fixture*> fixtures_;
    bool dirty_ = true;
    bool warned_ = false;
    int builtLayer_ = -1;
    // What the shapes were built from.
    Vec2 builtScale_;
    Vec2 builtRelPos_;
    float builtRelAngle_ = 0;
    Vec2 ownPos_;
    float ownAngle_ = 0;
};

}  // namespace zv
