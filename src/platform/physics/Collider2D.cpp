/*
 * Keeps a collider's Box2D fixtures in step with its transform, its settings and the rigidbody it
 * belongs to. Fixtures sit on the body of the nearest usable Rigidbody2D at or above the object,
 * or else on a static body that the collider owns. Changes of shape set a dirty flag, and sync
 * later compares the current pose, scale and body with the values last built and calls build when
 * they differ. build asks the subclass for shapes through makeShapes, with a ShapeFrame that maps
 * local points into the body's frame.
 */
#include "platform/physics/Collider2D.hpp"

#include <atomic>
#include <cmath>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ProcessState.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace zv {

namespace {
// Atomic, so colliders constructed on different threads still get different serials.
std::atomic<std::uint64_t> gNextSerial{1};

float zAngleRad(const Transform& t) {
    return t.eulerAngles().z * kDeg2Rad;
}

// Box of a shape without Box2D's polygon skin, so bounds match the sizes set on the collider.
b2AABB exactBox(const b2Shape& s, const b2Transform& xf, int child) {
    b2AABB box;
    if (s.GetType() == b2Shape::e_polygon) {
        const auto& p = static_cast<const b2PolygonShape&>(s);
        box.lowerBound = box.upperBound = b2Mul(xf, p.m_vertices[0]);
        for (int i = 1; i < p.m_count; ++i) {
            b2Vec2 v = b2Mul(xf, p.m_vertices[i]);
            box.lowerBound = b2Min(box.lowerBound, v);
            box.upperBound = b2Max(box.upperBound, v);
        }
        return box;
    }
    if (s.GetType() == b2Shape::e_edge) {
        const auto& e = static_cast<const b2EdgeShape&>(s);
        b2Vec2 a = b2Mul(xf, e.m_vertex1), b = b2Mul(xf, e.m_vertex2);
        box.lowerBound = b2Min(a, b);
        box.upperBound = b2Max(a, b);
        return box;
    }
    // Circles have no polygon skin, so Box2D's own box already fits them.
    s.ComputeAABB(&box, xf, child);
    return box;
}
}  // namespace

// Scale is applied before the turn and shift. With scale (2, 1) and a frame at (5, 0) turned by 90
// degrees, local (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
b2Vec2 ShapeFrame::point(Vec2 local) const {
    return b2Mul(frame, b2Vec2(local.x * scale.x, local.y * scale.y));
}
float ShapeFrame::radius(float r) const {
    return r * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

Collider2D::Collider2D() : serial_(gNextSerial++) {}

Collider2D::~Collider2D() {
    if (world_) world_->removeCollider(*this, false);
}

void Collider2D::setOffset(Vec2 o) {
    offset_ = o;
    // The rebuild waits for the next sync, so several changes in a row cost one rebuild.
    dirty_ = true;
}

void Collider2D::setIsTrigger(bool t) {
    if (t == isTrigger_) return;
    isTrigger_ = t;
    // Box2D can switch this on a live fixture, so no rebuild is needed.
    for (b2Fixture* f : fixtures_) f->SetSensor(t);
}

void Collider2D::setSharedMaterial(std::shared_ptr<PhysicsMaterial2D> m) {
    material_ = std::move(m);
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(friction());
        f->SetRestitution(bounciness());
    }
}

void Collider2D::onEnable() {
    PhysicsWorld* w = PhysicsWorld::current();
    if (!w) {
        // Said once until the process state is reset, so each test without the system hears it.
        static bool told = false;
        [[maybe_unused]] static const bool resettable = addProcessReset("Collider2D.noWorld", [] { told = false; });
        if (!told) Log::error("Physics: no physics system is installed; colliders take no part in the world");
        told = true;
        return;
    }
    // Forces the first sync after enabling to build the fixtures.
    dirty_ = true;
    w->addCollider(*this);
    world_ = w;
}

void Collider2D::onDisable() {
    if (world_) world_->removeCollider(*this, true);
}

b2Body* Collider2D::b2body() const {
    if (attached_) return attached_->body();
    return ownBody_;
}

// The search starts at the collider's own object and climbs. A disabled body, or one without a
// Box2D body yet, is passed over in favour of one further up.
Rigidbody2D* Collider2D::findBody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (auto& c : t->gameObject().components())
            if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get()))
                if (rb->isActiveAndEnabled() && rb->body()) return rb;
    return nullptr;
}

void Collider2D::sync(PhysicsWorld& world) {
    Rigidbody2D* rb = findBody();
    const Transform& t = transform();
    Vec3 s3 = t.lossyScale();
    Vec2 scale{s3.x, s3.y};
    // A collider on its body's own object sits at the body's origin: its pose is not needed.
    const bool onBodyObject = rb && &rb->gameObject() == &gameObject();
    Vec2 pos = onBodyObject ? Vec2{} : t.position().xy();
    float angle = onBodyObject ? 0.0f : zAngleRad(t);
    Vec2 relPos;
    float relAngle = 0;
    if (rb && !onBodyObject) {
        const Transform& bt = rb->transform();
        float ba = zAngleRad(bt);
        Vec2 d = pos - bt.position().xy();
        float c = std::cos(-ba), sn = std::sin(-ba);
        // Turns the world offset back by the body's angle. For a body at (1, 0) turned by 90
        // degrees and a collider at (1, 2), d is (0, 2) and relPos becomes (2, 0).
        relPos = {c * d.x - sn * d.y, sn * d.x + c * d.y};
        relAngle = angle - ba;
    }
    // A collider that came out empty and has been warned about is not rebuilt on every sync, but
    // waits until one of the other conditions changes.
    bool rebuild = dirty_ || rb != attached_ || scale != builtScale_ || (fixtures_.empty() && !warned_);
    if (rb && (relPos != builtRelPos_ || relAngle != builtRelAngle_)) rebuild = true;
    if (rebuild) {
        // These have to be stored before build runs, because it reads them to set up the shape
        // frame.
        builtRelPos_ = relPos;
        builtRelAngle_ = relAngle;
        builtScale_ = scale;
        build(world, rb);
    }
    if (gameObject().layer() != builtLayer_) {  // the layer matrix decides pairs again
        builtLayer_ = gameObject().layer();
        for (b2Fixture* f : fixtures_) f->Refilter();
    }
    // A static body of its own can simply be moved, so a change of position or angle alone needs
    // no new fixtures.
    if (!rb && ownBody_ && (pos != ownPos_ || angle != ownAngle_)) {
        ownBody_->SetTransform(b2Vec2(pos.x, pos.y), angle);
        ownPos_ = pos;
        ownAngle_ = angle;
    }
}

void Collider2D::build(PhysicsWorld& world, Rigidbody2D* rb) {
    // Must run while attached_ still names the old body, since the old fixtures are removed
    // through it.
    destroyShapes();
    dirty_ = false;
    attached_ = rb;
    b2Body* body = nullptr;
    ShapeFrame frame;
    frame.scale = builtScale_;
    frame.frame.SetIdentity();
    if (rb) {
        body = rb->body();
        frame.frame.Set(b2Vec2(builtRelPos_.x, builtRelPos_.y), builtRelAngle_);
        rb->markMassDirty();
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        ownPos_ = transform().position().xy();
        ownAngle_ = zAngleRad(transform());
        def.position.Set(ownPos_.x, ownPos_.y);
        def.angle = ownAngle_;
        ownBody_ = body = world.world().CreateBody(&def);
    }
    std::vector<std::unique_ptr<b2Shape>> shapes;
    makeShapes(frame, shapes);
    for (auto& s : shapes) {
        b2FixtureDef fd;
        fd.shape = s.get();
        fd.density = 1;
        fd.friction = friction();
        fd.restitution = bounciness();
        fd.isSensor = isTrigger_;
        // Lets code that holds a fixture find its collider, so the collider must not be freed
        // while the fixture exists.
        fd.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        // Box2D copies the shape here, so the local shapes may be freed when this function ends.
        fixtures_.push_back(body->CreateFixture(&fd));
    }
    if (fixtures_.empty() && !warned_) {
        Log::warning("Physics: the collider on \"" + gameObject().name() +
                     "\" has no area (check its size, points and scale); it takes no part in the world");
        warned_ = true;
    }
    // Once fixtures exist the warning is armed again for the next time the collider becomes empty.
    if (!fixtures_.empty()) warned_ = false;
}

void Collider2D::destroyShapes() {
    if (attached_ && attached_->body()) {
        for (b2Fixture* f : fixtures_) attached_->body()->DestroyFixture(f);
        attached_->markMassDirty();
    }
    // Destroying the body also destroys its fixtures, so they are not removed one by one as on a
    // shared body.
    if (ownBody_ && world_) world_->world().DestroyBody(ownBody_);
    ownBody_ = nullptr;
    attached_ = nullptr;
    fixtures_.clear();
}

// Drops the pointers without calling Box2D, which suits fixtures that have already gone with their
// body. The dirty flag makes the next sync build new ones.
void Collider2D::forgetFixtures() {
    fixtures_.clear();
    attached_ = nullptr;
    dirty_ = true;
}

Rect Collider2D::bounds() {
    // Applies pending changes first, so a size or position set just before is counted. A collider
    // without fixtures yields an empty rectangle at its position.
    if (world_) world_->syncTransforms();
    b2Body* body = b2body();
    Vec2 p = transform().position().xy();
    if (!body || fixtures_.empty()) return {p.x, p.y, 0, 0};
    b2AABB all = exactBox(*fixtures_.front()->GetShape(), body->GetTransform(), 0);
    for (b2Fixture* f : fixtures_) {
        const b2Shape* s = f->GetShape();
        for (int i = 0; i < s->GetChildCount(); ++i) all.Combine(exactBox(*s, body->GetTransform(), i));
    }
    return {all.lowerBound.x, all.lowerBound.y, all.upperBound.x - all.lowerBound.x,
            all.upperBound.y - all.lowerBound.y};
}

std::unique_ptr<b2Shape> Collider2D::polygon(const std::vector<b2Vec2>& pts) {
    int n = static_cast<int>(pts.size());
    if (n < 3 || n > b2_maxPolygonVertices) return nullptr;
    // Box2D merges corners closer than half its slop and cannot take a shape without area.
    const float weld = 0.5f * b2_linearSlop;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (b2DistanceSquared(pts[i], pts[j]) <= weld * weld) return nullptr;
    float area = 0;
    // The shoelace sum gives twice the signed area, so the corners must follow the outline: a 2 by
    // 1 box sums to 4, area 2. The absolute value below also accepts clockwise corners, as a
    // mirrored scale produces, and Set orders them itself.
    for (int i = 0; i < n; ++i) area += b2Cross(pts[i], pts[(i + 1) % n]);
    if (std::fabs(area) * 0.5f <= 1e-5f) return nullptr;
    auto shape = std::make_unique<b2PolygonShape>();
    shape->Set(pts.data(), n);
    return shape;
}

}  // namespace zv
