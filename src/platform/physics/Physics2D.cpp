/*
 * Answers ray and overlap questions against the current PhysicsWorld. A query first goes through
 * ready, which syncs transforms, then lets Box2D propose fixtures by bounding box or ray, narrows
 * them by layer mask and exact shape, and reduces fixtures to colliders, since one collider may
 * own several. Results are ordered by distance for rays and by collider serial for overlaps, so
 * the single-result forms take the front of the full list. The settings calls pass straight to the
 * world.
 */
#include "platform/physics/Physics2D.hpp"

#include <algorithm>
#include <map>

#include <box2d/box2d.h>

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/PhysicsWorld.hpp"

namespace zv {

namespace {
// Longest ray Box2D is asked to cast (an "infinite" ray stops here).
constexpr float kMaxRay = 1e5f;

PhysicsWorld* ready() {
    PhysicsWorld* w = PhysicsWorld::current();
    if (w) w->syncTransforms();
    return w;
}

Collider2D* colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// The cast makes the shift unsigned, so kAllLayers (-1) becomes 32 set bits and selects every
// layer; mask 5 (binary 101) selects layers 0 and 2. The layer must lie in 0..31.
bool inMask(const Collider2D& c, int mask) {
    return (static_cast<std::uint32_t>(mask) >> c.gameObject().layer()) & 1u;
}

// Sorting by serial puts repeats of a collider side by side, which std::unique needs, and makes
// the order independent of how Box2D walks its tree.
void sortUnique(std::vector<Collider2D*>& v) {
    std::sort(v.begin(), v.end(), [](Collider2D* a, Collider2D* b) { return a->serial() < b->serial(); });
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

template <class Fn>
struct QueryFn : b2QueryCallback {
    Fn fn;
    explicit QueryFn(Fn f) : fn(std::move(f)) {}
    bool ReportFixture(b2Fixture* f) override { return fn(f); }
};

struct RayFn : b2RayCastCallback {
    int mask;
    std::map<Collider2D*, RaycastHit2D>* hits;
    float length;
    // Box2D reports fixtures in no particular order, so the nearest hit per collider is kept by
    // comparison. Returning -1 skips a fixture; returning 1 leaves the ray at full length, so
    // farther colliders are still found. With length 10, fraction 0.25 gives distance 2.5.
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        Collider2D* c = colliderOf(f);
        if (!c || !inMask(*c, mask)) return -1;
        auto it = hits->find(c);
        if (it == hits->end() || fraction * length < it->second.distance)
            (*hits)[c] = RaycastHit2D{c, {p.x, p.y}, {n.x, n.y}, fraction * length, fraction};
        return 1;
    }
};

std::vector<Collider2D*> overlapShape(PhysicsWorld& w, const b2Shape& shape, const b2Transform& xf, int mask) {
    std::vector<Collider2D*> out;
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    // The broad phase compares enlarged boxes, so b2TestOverlap has to decide on the real shapes.
    QueryFn q([&](b2Fixture* f) {
        Collider2D* c = colliderOf(f);
        if (c && inMask(*c, mask) && b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform()))
            out.push_back(c);
        return true;
    });
    w.world().QueryAABB(&q, box);
    sortUnique(out);
    return out;
}

// The front is the collider with the lowest serial, not the one nearest to the query's centre.
Collider2D* firstOf(const std::vector<Collider2D*>& v) {
    return v.empty() ? nullptr : v.front();
}
}  // namespace

Rigidbody2D* RaycastHit2D::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
GameObject& RaycastHit2D::gameObject() const {
    return collider->gameObject();
}
Transform& RaycastHit2D::transform() const {
    return collider->transform();
}

std::vector<RaycastHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    PhysicsWorld* w = ready();
    if (!w) return {};
    Vec2 dir = direction.normalized();
    // Keeps the end point finite for the default INFINITY distance; a negative distance becomes 0
    // and leaves only the colliders that contain the origin.
    float length = std::min(std::max(distance, 0.0f), kMaxRay);
    std::map<Collider2D*, RaycastHit2D> hits;
    // Box2D's ray cast reports no hit on a circle or polygon that contains the start, so those
    // colliders are entered first, at distance 0 and with the normal facing back along the ray.
    for (Collider2D* c : overlapPointAll(origin, layerMask)) hits[c] = RaycastHit2D{c, origin, -dir, 0, 0};
    if (dir.sqrLength() > 0 && length > 0) {
        std::map<Collider2D*, RaycastHit2D> rayHits;
        RayFn ray;
        ray.mask = layerMask;
        ray.hits = &rayHits;
        ray.length = length;
        Vec2 end = origin + dir * length;
        w->world().RayCast(&ray, b2Vec2(origin.x, origin.y), b2Vec2(end.x, end.y));
        for (auto& [c, h] : rayHits) hits.emplace(c, h);  // a start inside keeps its hit at 0
    }
    std::vector<RaycastHit2D> out;
    for (auto& [c, h] : hits) out.push_back(h);
    std::sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->serial() < b.collider->serial();
    });
    return out;
}

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    auto all = raycastAll(origin, direction, distance, layerMask);
    return all.empty() ? RaycastHit2D{} : all.front();
}

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 point, int layerMask) {
    PhysicsWorld* w = ready();
    if (!w) return {};
    std::vector<Collider2D*> out;
    b2Vec2 p(point.x, point.y);
    b2AABB box;
    // The tree is searched by box, so a tiny one around the point finds the candidates; TestPoint
    // then decides for the exact point.
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    QueryFn q([&](b2Fixture* f) {
        Collider2D* c = colliderOf(f);
        if (c && inMask(*c, layerMask) && f->TestPoint(p)) out.push_back(c);
        return true;
    });
    w->world().QueryAABB(&q, box);
    sortUnique(out);
    return out;
}

Collider2D* Physics2D::overlapPoint(Vec2 point, int layerMask) {
    return firstOf(overlapPointAll(point, layerMask));
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vec2 centre, float radius, int layerMask) {
    PhysicsWorld* w = ready();
    if (!w) return {};
    b2CircleShape c;
    c.m_radius = std::max(radius, 0.0f);
    b2Transform xf(b2Vec2(centre.x, centre.y), b2Rot(0));
    return overlapShape(*w, c, xf, layerMask);
}

Collider2D* Physics2D::overlapCircle(Vec2 centre, float radius, int layerMask) {
    return firstOf(overlapCircleAll(centre, radius, layerMask));
}

std::vector<Collider2D*> Physics2D::overlapBoxAll(Vec2 centre, Vec2 size, float angle, int layerMask) {
    PhysicsWorld* w = ready();
    if (!w) return {};
    float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    // A half extent below b2_linearSlop is answered as a point query at the centre: a width of
    // 0.008 gives 0.004, under the default slop of 0.005.
    if (hx < b2_linearSlop || hy < b2_linearSlop) return overlapPointAll(centre, layerMask);
    b2PolygonShape box;
    box.SetAsBox(hx, hy);
    b2Transform xf(b2Vec2(centre.x, centre.y), b2Rot(angle * kDeg2Rad));
    return overlapShape(*w, box, xf, layerMask);
}

Collider2D* Physics2D::overlapBox(Vec2 centre, Vec2 size, float angle, int layerMask) {
    return firstOf(overlapBoxAll(centre, size, angle, layerMask));
}

void Physics2D::ignoreLayerCollision(int a, int b, bool ignore) {
    if (PhysicsWorld* w = PhysicsWorld::current())
        w->setIgnoreLayerCollision(a, b, ignore);
    else
        Log::error("Physics2D.ignoreLayerCollision: no physics system is installed");
}

bool Physics2D::getIgnoreLayerCollision(int a, int b) {
    PhysicsWorld* w = PhysicsWorld::current();
    return w ? !w->layersCollide(a, b) : false;
}

Vec2 Physics2D::gravity() {
    PhysicsWorld* w = PhysicsWorld::current();
    // The fallback equals the gravity a new PhysicsWorld starts with.
    return w ? w->gravity() : Vec2{0, -9.81f};
}

void Physics2D::setGravity(Vec2 g) {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->setGravity(g);
}

void Physics2D::syncTransforms() {
    ready();
}

}  // namespace zv
