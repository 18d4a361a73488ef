// Queries and settings of the physics world of the live scene. Every query syncs transforms first
// (so it sees objects moved this frame, also while the game is paused), sees triggers, and counts a
// collider that contains the start point as hit at distance 0. Layer masks: bit n selects layer n.
// Without an installed physics system the queries find nothing.
#pragma once
#include <cmath>
#include <vector>

#include "platform/core/Math.hpp"

namespace zv {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;  // valid during the current call only
    Vec2 point;
    Vec2 normal;         // surface normal at the hit; opposite the ray for a start inside
    float distance = 0;  // world units from the origin
    float fraction = 0;  // distance / ray length
    explicit operator bool() const { return collider != nullptr; }
    Rigidbody2D* rigidbody() const;
    GameObject& gameObject() const;
    Transform& transform() const;
};

class Physics2D {
public:
    static constexpr int kAllLayers = -1;

    // The nearest hit along `direction` (normalised here) up to `distance`.
    static RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = INFINITY, int layerMask = kAllLayers);
    // One hit per collider, nearest first (ties in collider creation order).
    static std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction, float distance = INFINITY,
                                                int layerMask = kAllLayers);
    static Collider2D* overlapPoint(Vec2 point, int layerMask = kAllLayers);
    static std::vector<Collider2D*> overlapPointAll(Vec2 point, int layerMask = kAllLayers);
    static Collider2D* overlapCircle(Vec2 centre, float radius, int layerMask = kAllLayers);
    static std::vector<Collider2D*> overlapCircleAll(Vec2 centre, float radius, int layerMask = kAllLayers);
    // `size` full width and height, `angle` in degrees.
    static Collider2D* overlapBox(Vec2 centre, Vec2 size, float angle, int layerMask = kAllLayers);
    static std::vector<Collider2D*> overlapBoxAll(Vec2 centre, Vec2 size, float angle, int layerMask = kAllLayers);

    // The layer matrix (layers 0..31; out of range is refused with a logged error).
    static void ignoreLayerCollision(int a, int b, bool ignore = true);
    static bool getIgnoreLayerCollision(int a, int b);
    static Vec2 gravity();
    static void setGravity(Vec2 g);
    static void syncTransforms();
};

}  // namespace zv
