/*
 * Runs the Box2D world and turns its contacts into enter, stay and exit callbacks. In fixedStep
 * transforms go in, Box2D steps, poses come out, then touching pairs are gathered, merged into one
 * Touch per collider pair, compared with the previous step and dispatched. Pairs are keyed by the
 * two collider serials, lower first, so both lists can be sorted and compared. Events hold
 * pointers into touching_ and previous_, so those vectors must not change size while callbacks
 * run. A symmetric bit matrix decides which of the 32 layers meet.
 */
#include "platform/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <exception>
#include <nlohmann/json.hpp>

#include "platform/core/FileSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Text.hpp"
#include "platform/core/Transform.hpp"
#include "platform/data/Resources.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace zv {

namespace {
Collider2D* colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

template <class Fn>
struct QueryFn : b2QueryCallback {
    Fn fn;
    explicit QueryFn(Fn f) : fn(std::move(f)) {}
    bool ReportFixture(b2Fixture* f) override { return fn(f); }
};
template <class Fn>
void queryBox(b2World& w, const b2AABB& box, Fn fn) {
    QueryFn<Fn> q(std::move(fn));
    w.QueryAABB(&q, box);
}

bool validLayer(int l) {
    return l >= 0 && l < 32;
}
}  // namespace

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
    world_->SetContactFilter(this);
    // Transforms teleport bodies every frame; a sleeping body would miss what moves into it.
    world_->SetAllowSleeping(false);
    // Bit b of row a means that layers a and b meet, so every pair meets until the settings file
    // says otherwise.
    matrix_.fill(0xFFFFFFFFu);
    auto file = Resources::root() / "Config" / "Physics.json";
    if (auto text = fs::readText(file)) applySettings(*text, "Config/Physics.json");
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders let go of their fixtures first, because destroying a body frees the fixtures on it
    // and would leave their pointers dangling.
    for (Collider2D* c : colliders_) {
        c->destroyShapes();
        c->detachFromWorld();
    }
    for (Rigidbody2D* rb : bodies_) rb->destroyBody();
}

PhysicsWorld* PhysicsWorld::current() {
    Engine* e = Engine::instance();
    return e ? e->system<PhysicsWorld>() : nullptr;
}

namespace {
// The layer rows of "meets": each listed layer with the set of layers it meets.
using LayerRows = std::map<int, std::uint32_t>;

// Each row stands alone: a faulty one is skipped whole and leaves its layer without a row, while
// the others still count. {"3": [0, 5]} stores 1 + 32 = 33 under key 3.
bool readLayerRows(const nlohmann::json& rows, const std::string& source, LayerRows& out) {
    if (!rows.is_object()) {
        Log::error("Physics settings " + source + ": \"meets\" must map layers to lists of layers");
        return false;
    }
    bool ok = true;
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        auto layer = text::parseInt(it.key());
        std::uint32_t bits = 0;
        bool rowOk = layer && validLayer(*layer) && it.value().is_array();
        if (rowOk)
            for (const auto& other : it.value()) {
                rowOk = other.is_number_integer() && validLayer(other.get<int>());
                if (!rowOk) break;
                bits |= 1u << other.get<int>();
            }
        if (!rowOk) {
            Log::error("Physics settings " + source + ": \"meets\" row \"" + it.key() +
                       "\" must be a layer 0..31 with a list of layers 0..31; skipped");
            ok = false;
            continue;
        }
        out[*layer] = bits;
    }
    return ok;
}

// Whether the rows let a and b meet; two rows that disagree about the pair are a fault of the data.
bool rowsLetMeet(const LayerRows& rows, int a, int b, const std::string& source, bool& ok) {
    auto ra = rows.find(a), rb = rows.find(b);
    // A layer without a row has no objection. With a row 3 of {0, 5} and no rows 4 and 5, layers 3
    // and 5 meet while 3 and 4 do not. For a == b both lookups find the same row, so a listed
    // layer meets itself only when it lists itself.
    const bool aSays = ra == rows.end() || ((ra->second >> b) & 1u);
    const bool bSays = rb == rows.end() || ((rb->second >> a) & 1u);
    if (ra != rows.end() && rb != rows.end() && aSays != bSays) {
        Log::error("Physics settings " + source + ": \"meets\" rows " + std::to_string(a) + " and " +
                   std::to_string(b) + " disagree about the pair; they do not meet");
        ok = false;
    }
    return aSays && bSays;
}
}  // namespace

bool PhysicsWorld::applySettings(const std::string& text, const std::string& source) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::error("Physics settings " + source + ": not a JSON object; using gravity (0, -9.81) and every layer pair");
        return false;
    }
    bool ok = true;
    // Each reader is called to the left of && ok, so an earlier failure does not keep the later
    // sections from being read.
    if (j.contains("gravity")) ok = readGravity(j["gravity"], source) && ok;
    // Starts from every pair meeting, because readMeets and readIgnore only clear bits; without
    // this, pairs switched off by an earlier call would stay off. An ignored pair stays apart even
    // when "meets" allows it.
    matrix_.fill(0xFFFFFFFFu);
    if (j.contains("meets")) ok = readMeets(j["meets"], source) && ok;
    if (j.contains("ignore")) ok = readIgnore(j["ignore"], source) && ok;
    refilterAll();
    return ok;
}

bool PhysicsWorld::readGravity(const nlohmann::json& g, const std::string& source) {
    if (g.is_array() && g.size() == 2 && g[0].is_number() && g[1].is_number()) {
        setGravity({g[0].get<float>(), g[1].get<float>()});
        return true;
    }
    Log::error("Physics settings " + source + ": \"gravity\" must be [x, y]; kept " + std::to_string(gravity().x) +
               ", " + std::to_string(gravity().y));
    return false;
}

bool PhysicsWorld::readMeets(const nlohmann::json& rows, const std::string& source) {
    LayerRows parsed;
    bool ok = readLayerRows(rows, source, parsed);
    // Starting b at a judges each unordered pair once, a layer with itself included, so a
    // disagreement is logged once.
    for (int a = 0; a < 32; ++a)
        for (int b = a; b < 32; ++b)
            if (!rowsLetMeet(parsed, a, b, source, ok)) setMatrixPair(a, b, false);
    return ok;
}

bool PhysicsWorld::readIgnore(const nlohmann::json& list, const std::string& source) {
    if (!list.is_array()) {
        Log::error("Physics settings " + source + ": \"ignore\" must be a list of [layer, layer] pairs");
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& p = list[i];
        if (!p.is_array() || p.size() != 2 || !p[0].is_number_integer() || !p[1].is_number_integer() ||
            !validLayer(p[0].get<int>()) || !validLayer(p[1].get<int>())) {
            Log::error("Physics settings " + source + ": \"ignore\"[" + std::to_string(i) +
                       "] must be two layers 0..31; skipped");
            ok = false;
            continue;
        }
        setMatrixPair(p[0].get<int>(), p[1].get<int>(), false);
    }
    return ok;
}

Vec2 PhysicsWorld::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::setGravity(Vec2 g) {
    world_->SetGravity(b2Vec2(g.x, g.y));
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    if (!validLayer(a) || !validLayer(b)) return false;
    return (matrix_[a] >> b) & 1u;
}

void PhysicsWorld::setIgnoreLayerCollision(int a, int b, bool ignore) {
    if (!validLayer(a) || !validLayer(b)) {
        Log::error("Physics: layers must be 0..31, not " + std::to_string(a) + " and " + std::to_string(b));
        return;
    }
    setMatrixPair(a, b, !ignore);
    refilterAll();
}

// Writes both rows, so that layersCollide gives the same answer whichever layer is named first.
void PhysicsWorld::setMatrixPair(int a, int b, bool meet) {
    if (meet) {
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    } else {
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    }
}

// Box2D keeps its pairing decisions, so a matrix change needs this: Refilter marks a fixture's
// contacts for a fresh ShouldCollide and lets pairs refused before be found again at the next
// step.
void PhysicsWorld::refilterAll() {
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

// Takes the place of Box2D's category and group filter, which is not consulted. Fixtures of one
// collider do not meet each other.
bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    Collider2D *ca = colliderOf(a), *cb = colliderOf(b);
    return ca && cb && ca != cb && layersCollide(ca->gameObject().layer(), cb->gameObject().layer());
}

void PhysicsWorld::addCollider(Collider2D& c) {
    colliders_.push_back(&c);
}

// Touches are flagged, not erased, because events and the exits list hold pointers into touching_.
// The cleared flag also keeps compareWithPrevious from sending a second exit. The exits are
// collected before the first handler runs, since a handler may remove further colliders. A
// repeated call finds nothing in the list and returns early.
void PhysicsWorld::removeCollider(Collider2D& c, bool dispatchExits) {
    auto it = std::find(colliders_.begin(), colliders_.end(), &c);
    if (it == colliders_.end()) return;
    colliders_.erase(it);
    if (!world_->IsLocked()) c.destroyShapes();
    c.detachFromWorld();
    // Ended in place: the step's events may still point at these touches.
    std::vector<const Touch*> exits;
    for (Touch& t : touching_)
        if (t.live && (t.key.first == c.serial() || t.key.second == c.serial())) {
            t.live = false;
            exits.push_back(&t);
        }
    if (dispatchExits)
        for (const Touch* t : exits) dispatch({Phase::Exit, t});
}

void PhysicsWorld::addBody(Rigidbody2D& rb) {
    if (std::find(bodies_.begin(), bodies_.end(), &rb) != bodies_.end()) return;
    bodies_.push_back(&rb);
    rb.createBody(*this);
}

void PhysicsWorld::removeBody(Rigidbody2D& rb) {
    auto it = std::find(bodies_.begin(), bodies_.end(), &rb);
    if (it != bodies_.end()) bodies_.erase(it);
    // The colliders must drop their fixture pointers before destroyBody frees the fixtures; they
    // build new shapes at the next sync.
    for (Collider2D* c : colliders_)
        if (c->attachedRigidbody() == &rb) c->forgetFixtures();
    rb.destroyBody();
}

// Bodies go first, since shapes are placed relative to their body. Type and mass come last,
// because adding fixtures or changing the type can make Box2D recompute the mass and overwrite one
// set earlier. A locked world is in mid-step and must not be altered, so the call does nothing
// then.
void PhysicsWorld::syncTransforms() {
    if (world_->IsLocked()) return;
    for (Rigidbody2D* rb : bodies_) rb->syncFromTransform();
    for (Collider2D* c : colliders_) c->sync(*this);
    for (Rigidbody2D* rb : bodies_) {
        rb->settleBodyType();
        rb->applyMass();
    }
}

void PhysicsWorld::fixedStep(float dt) {
    syncTransforms();
    for (Rigidbody2D* rb : bodies_) rb->advance(dt);
    world_->Step(dt, 8, 3);
    // Poses are written back before the callbacks below, so handlers see the positions after the
    // step.
    for (Rigidbody2D* rb : bodies_) rb->writeToTransform();

    found_.clear();
    gatherContacts();
    gatherKinematicTriggers();
    // The last step's touches move to previous_; the buffer that comes back is refilled by
    // mergeFound. previous_ is emptied only after the dispatch loop, because exit events point
    // into it.
    std::swap(previous_, touching_);
    mergeFound();
    compareWithPrevious();
    for (const Event& e : events_) dispatch(e);
    previous_.clear();
}

void PhysicsWorld::gatherContacts() {
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        b2Fixture *fa = c->GetFixtureA(), *fb = c->GetFixtureB();
        Collider2D *ca = colliderOf(fa), *cb = colliderOf(fb);
        if (!ca || !cb || ca == cb) continue;
        // The matrix may have changed since Box2D paired them.
        if (!layersCollide(ca->gameObject().layer(), cb->gameObject().layer())) continue;
        // Lower serial first gives a pair one key whichever fixture Box2D calls A: serials 9 and 4
        // become (4, 9) with swap set, which addPoints needs to turn the normal round.
        bool swap = ca->serial() > cb->serial();
        if (swap) std::swap(ca, cb);
        found_.push_back({Key{ca->serial(), cb->serial()}, ca, cb, fa->IsSensor() || fb->IsSensor(), swap, c});
    }
}

// Box2D makes no contact between two bodies when neither is dynamic, so triggers involving a
// kinematic body are searched for here. Two kinematic bodies can find each other twice; mergeFound
// folds that into one touch.
void PhysicsWorld::gatherKinematicTriggers() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body();
        // A disabled body has no broad-phase proxies, and GetAABB below needs one.
        if (!body || body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            Collider2D* cf = colliderOf(f);
            if (!cf) continue;
            queryBox(*world_, f->GetAABB(0), [&](b2Fixture* g) {
                b2Body* gb = g->GetBody();
                if (gb == body || gb->GetType() == b2_dynamicBody || !gb->IsEnabled()) return true;
                if (!f->IsSensor() && !g->IsSensor()) return true;
                Collider2D* cg = colliderOf(g);
                if (!cg || cg == cf || !layersCollide(cf->gameObject().layer(), cg->gameObject().layer())) return true;
                if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body->GetTransform(), gb->GetTransform()))
                    return true;
                Collider2D *a = cf, *b = cg;
                if (a->serial() > b->serial()) std::swap(a, b);
                found_.push_back({Key{a->serial(), b->serial()}, a, b, true, false, nullptr});
                return true;
            });
        }
    }
}

// Pairs of the same two colliders become one touch, a trigger when any of them is; the touches come
// out in key order, and the contact points of each in the order Box2D lists its contacts.
void PhysicsWorld::mergeFound() {
    std::stable_sort(found_.begin(), found_.end(), [](const Found& x, const Found& y) { return x.key < y.key; });
    touching_.clear();
    points_.clear();
    for (const Found& f : found_) {
        // After the sort equal keys are adjacent, so comparing with the last touch is enough to
        // decide between starting and extending one.
        if (touching_.empty() || touching_.back().key != f.key) {
            Touch& t = touching_.emplace_back();
            t.key = f.key;
            t.a = f.a;
            t.b = f.b;
            t.firstPoint = static_cast<std::uint32_t>(points_.size());
        }
        Touch& t = touching_.back();
        t.trigger = t.trigger || f.sensor;
        if (!f.sensor && f.contact) addPoints(t, f);
    }
}

void PhysicsWorld::addPoints(Touch& t, const Found& f) {
    b2WorldManifold wm;
    f.contact->GetWorldManifold(&wm);
    // Box2D's normal points from fixture A to fixture B; after this it points from t.a to t.b,
    // swapped or not.
    Vec2 normal = f.swapped ? Vec2{-wm.normal.x, -wm.normal.y} : Vec2{wm.normal.x, wm.normal.y};
    for (int i = 0; i < f.contact->GetManifold()->pointCount; ++i)
        points_.push_back({{wm.points[i].x, wm.points[i].y}, normal, wm.separations[i]});
    // Counts from firstPoint, so further contacts of the same touch add up: with firstPoint 4,
    // contacts of 2 and 1 points give 2, then 3.
    t.pointCount = static_cast<std::uint32_t>(points_.size()) - t.firstPoint;
}

// Events in key order: a pair only in the old list exits, only in the new one enters, in both stays
// (or exits and enters again when it became a trigger or stopped being one).
void PhysicsWorld::compareWithPrevious() {
    events_.clear();
    auto o = previous_.begin();
    auto n = touching_.begin();
    // Both lists are in key order, so one walk pairs them up: old (1,2), (1,5) against new (1,5),
    // (2,3) gives exit, stay, enter. Old touches that are no longer live were closed by
    // removeCollider and are passed over.
    while (true) {
        while (o != previous_.end() && !o->live) ++o;
        if (o == previous_.end() && n == touching_.end()) break;
        if (n == touching_.end() || (o != previous_.end() && o->key < n->key)) {
            events_.push_back({Phase::Exit, &*o++});
        } else if (o == previous_.end() || n->key < o->key) {
            events_.push_back({Phase::Enter, &*n++});
        } else {
            if (o->trigger == n->trigger) {
                events_.push_back({Phase::Stay, &*n});
            } else {
                events_.push_back({Phase::Exit, &*o});
                events_.push_back({Phase::Enter, &*n});
            }
            ++o;
            ++n;
        }
    }
}

void PhysicsWorld::dispatch(const Event& e) {
    const Touch& t = *e.touch;
    // An exit goes out although its touch is over; an enter or stay is dropped once the touch has
    // ended. This is asked again between the two sides, because the first side's handlers may
    // remove or destroy either collider.
    auto stillOn = [&] { return e.phase == Phase::Exit || t.live; };
    Collider2D *a = t.a.get(), *b = t.b.get();
    if (!a || !b || !stillOn()) return;
    deliver(e.phase, *a, *b, t, true);
    a = t.a.get();
    b = t.b.get();
    if (!a || !b || !stillOn()) return;
    deliver(e.phase, *b, *a, t, false);
}

namespace {
// The components of an object as they were when a delivery began (handlers may add some).
class ComponentSnapshot {
public:
    explicit ComponentSnapshot(const GameObject& g) {
        const auto& all = g.components();
        // n_ must be set before data() is called, which uses it to pick the inline array or the
        // heap; up to 16 components need no allocation.
        n_ = all.size();
        if (n_ > kInline) heap_.resize(n_);
        Component** out = data();
        for (std::size_t i = 0; i < n_; ++i) out[i] = all[i].get();
    }
    Component** begin() { return data(); }
    Component** end() { return data() + n_; }

private:
    static constexpr std::size_t kInline = 16;
    Component** data() { return n_ > kInline ? heap_.data() : inline_; }
    Component* inline_[kInline];
    std::vector<Component*> heap_;
    std::size_t n_;
};

// phase is the Phase enum as a number, so its order must stay enter, stay, exit; the names table
// in deliver relies on the same order.
void callHook(Component& c, bool trigger, int phase, Collider2D& other, Collision2D& col) {
    if (trigger) {
        if (phase == 0)
            c.onTriggerEnter2D(other);
        else if (phase == 1)
            c.onTriggerStay2D(other);
        else
            c.onTriggerExit2D(other);
    } else {
        if (phase == 0)
            c.onCollisionEnter2D(col);
        else if (phase == 1)
            c.onCollisionStay2D(col);
        else
            c.onCollisionExit2D(col);
    }
}
}  // namespace

void PhysicsWorld::deliver(Phase phase, Collider2D& self, Collider2D& other, const Touch& t, bool selfIsA) {
    Rigidbody2D* rb = self.attachedRigidbody();
    GameObject* sides[2] = {&self.gameObject(), rb ? &rb->gameObject() : nullptr};
    // A collider on the body's own object would otherwise get each callback twice.
    if (sides[1] == sides[0]) sides[1] = nullptr;
    Collision2D col;
    if (!t.trigger) {
        col.collider = &other;
        col.otherCollider = &self;
        col.rigidbody = other.attachedRigidbody();
        col.otherRigidbody = rb;
        // An exit touch may come from the previous step, whose points mergeFound has already
        // replaced, so its range must not be read.
        if (phase != Phase::Exit)
            for (std::uint32_t i = t.firstPoint; i < t.firstPoint + t.pointCount; ++i) {
                const ContactPoint2D& p = points_[i];
                // Stored normals run from a to b, while the receiver wants other to self, so the a
                // side gets the negated one.
                col.contacts.push_back({p.point, selfIsA ? -p.normal : p.normal, p.separation});
            }
        // A side without a body counts as standing still: if we fall at (0, -5) onto a static
        // collider, the result is (0, 5).
        Vec2 vo = col.rigidbody ? col.rigidbody->velocity() : Vec2{};
        Vec2 vs = rb ? rb->velocity() : Vec2{};
        col.relativeVelocity = vo - vs;
    }
    static const char* names[2][3] = {{"onCollisionEnter2D", "onCollisionStay2D", "onCollisionExit2D"},
                                      {"onTriggerEnter2D", "onTriggerStay2D", "onTriggerExit2D"}};
    const int p = static_cast<int>(phase);
    Ref<Collider2D> otherRef(&other);
    for (GameObject* g : sides) {
        if (!g) continue;
        ComponentSnapshot comps(*g);
        for (Component* c : comps) {
            // Checked before each component, since the handler before it may have deactivated the
            // object or destroyed the other collider.
            if (!g->activeInHierarchy() || !otherRef) break;
            if (c->destroyRequested()) continue;
            try {
                callHook(*c, t.trigger, p, other, col);
            } catch (const std::exception& ex) {
                Log::error(std::string("Exception in ") + names[t.trigger ? 1 : 0][p] + " on \"" + g->name() +
                           "\": " + ex.what());
            }
        }
    }
}

GameObject* PhysicsWorld::objectAt(Vec2 p) {
    GameObject* best = nullptr;
    // The lowest z wins; on equal z the strict comparison keeps the collider with the lower
    // serial, as overlapPointAll sorts by it.
    for (Collider2D* c : Physics2D::overlapPointAll(p))
        if (!best || c->transform().position().z < best->transform().position().z) best = &c->gameObject();
    return best;
}

// A second call leaves the installed world alone. Components that are disabled or on inactive
// objects are passed over by both loops.
void installPhysics(Engine& engine) {
    if (engine.system<PhysicsWorld>()) return;
    PhysicsWorld* world = engine.addSystem(std::make_unique<PhysicsWorld>());
    // Bodies and colliders already enabled joined no world: they join now, bodies first.
    for (Rigidbody2D* rb : engine.scene().findObjectsOfType<Rigidbody2D>())
        if (rb->isActiveAndEnabled()) world->addBody(*rb);
    for (Collider2D* c : engine.scene().findObjectsOfType<Collider2D>())
        if (c->isActiveAndEnabled()) c->onEnable();
}

}  // namespace zv
