// The physics engine system: one Box2D world for the live scene.
//
// Each fixed step: transforms are synced into the bodies, the world steps, dynamic (and moving
// kinematic) bodies write their pose back, then contacts are compared with the previous step and the
// enter/stay/exit callbacks run, in the order of the colliders' creation, first to the lower one's
// side. A side is the collider's object and, when it differs, its body's object; every component
// there receives the callback (enabled or not) while the object is active. Handlers may destroy,
// deactivate, move and spawn objects.
//
// Contact rules: a pair with a trigger touches when at least one of its colliders has a dynamic or
// kinematic body (Box2D only pairs dynamic bodies, so kinematic and static pairs are found here);
// a solid pair needs a dynamic body. The 32×32 layer matrix decides every pair.
//
// Box2D 2.4 itself writes only from its Dump functions, through b2Log_Default, called inside the
// library where no hook reaches it; the engine never dumps. Its consistency checks are asserts. So
// every physics message in the log is the engine's own: bad settings, shapes it cannot take.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <box2d/box2d.h>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"
#include "platform/input/PointerTargets.hpp"
#include "platform/physics/Collision2D.hpp"

namespace zv {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld : public EngineSystem, public PointerTargets, private b2ContactFilter {
public:
    // Reads "Config/Physics.json" under the resources (gravity, layer matrix); missing: defaults.
    PhysicsWorld();
    ~PhysicsWorld() override;

    // The installed world, or null.
    static PhysicsWorld* current();

    void fixedStep(float dt) override;
    GameObject* objectAt(Vec2 worldPoint) override;

    b2World& world() { return *world_; }
    // Pushes every moved transform and changed collider into Box2D (before steps and queries).
    void syncTransforms();

    Vec2 gravity() const;
    void setGravity(Vec2 g);
    bool layersCollide(int a, int b) const;
    void setIgnoreLayerCollision(int a, int b, bool ignore);
    // Replaces gravity and matrix with those of a settings JSON text; false (logged) when broken.
    //   "gravity": [x, y]
    //   "meets": {"19": [8], ...}  a layer with a row meets exactly the layers listed in it; a pair of
    //                              two layers without rows meets; two rows that disagree: no contact
    //   "ignore": [[a, b], ...]    pairs that do not meet, applied after the rows
    // Other keys (such as "layerNames", kept for the reader) are ignored. Broken parts are logged and
    // skipped; the matrix starts from every pair meeting.
    bool applySettings(const std::string& jsonText, const std::string& source);

    // Called by the components.
    void addCollider(Collider2D& c);
    void removeCollider(Collider2D& c, bool dispatchExits);
    void addBody(Rigidbody2D& rb);
    void removeBody(Rigidbody2D& rb);
    const std::vector<Collider2D*>& colliders() const { return colliders_; }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    // A touching pair of colliders; the step's touches are kept sorted by key.
    struct Touch {
        Key key;
        Ref<Collider2D> a, b;  // a has the lower serial
        bool trigger = false;
        bool live = true;                              // false once a collider of the pair left the world
        std::uint32_t firstPoint = 0, pointCount = 0;  // in points_; normal from a to b
    };
    // One Box2D contact or overlap found this step, before pairs of the same colliders are merged.
    struct Found {
        Key key;
        Collider2D *a, *b;
        bool sensor;
        bool swapped;        // the contact's fixture A belongs to b
        b2Contact* contact;  // null for an overlap found by a query
    };
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        const Touch* touch;  // in touching_ (enter, stay) or previous_ (exit)
    };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    bool readGravity(const nlohmann::json& g, const std::string& source);
    bool readMeets(const nlohmann::json& rows, const std::string& source);
    bool readIgnore(const nlohmann::json& list, const std::string& source);
    void setMatrixPair(int a, int b, bool meet);
    void refilterAll();
    void gatherContacts();
    void gatherKinematicTriggers();
    void mergeFound();
    void addPoints(Touch& t, const Found& f);
    void compareWithPrevious();
    void dispatch(const Event& e);
    void deliver(Phase phase, Collider2D& self, Collider2D& other, const Touch& t, bool selfIsA);

    std::unique_ptr<b2World> world_;
    std::array<std::uint32_t, 32> matrix_{};  // bit b of row a: layers a and b collide
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Touch> touching_;  // this step's touches, sorted by key
    std::vector<Touch> previous_;  // the step before's, while this step's events run
    std::vector<ContactPoint2D> points_;
    std::vector<Found> found_;
    std::vector<Event> events_;
};

void installPhysics(Engine& engine);

}  // namespace zv
