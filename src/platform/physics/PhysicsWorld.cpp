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
    matrix_.fill(0xFFFFFFFFu);
    auto file = Resources::root() / "Config" / "Physics.json";
    if (auto text = fs::readText(file)) applySettings(*text, "Config/Physics.json");
}

PhysicsWorld::~PhysicsWorld() {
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
    if (j.contains("gravity")) ok = readGravity(j["gravity"], source) && ok;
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

void PhysicsWorld::setMatrixPair(int a, int b, bool meet) {
    if (meet) {
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    } else {
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    }
}

void PhysicsWorld::refilterAll() {
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    Collider2D *ca = colliderOf(a), *cb = colliderOf(b);
    return ca && cb && ca != cb && layersCollide(ca->gameObject().layer(), cb->gameObject().layer());
}

void PhysicsWorld::addCollider(Collider2D& c) {
    colliders_.push_back(&c);
}

void PhysicsWorld::removeCollider(Collider2D& c, bool dispatchExits) {
    auto it = std::find(colliders_.begin(), colliders_.end(), &c);
    if (it == colliders_.end()) return;
    colliders_.erase(it);
    if (!world_->IsLocked()) c.destroyShapes();
    c.detachFromWorld();
    std::vector<Event> exits;
    for (auto p = touching_.begin(); p != touching_.end();) {
        if (p->first.first == c.serial() || p->first.second == c.serial()) {
            exits.push_back({Phase::Exit, p->first, std::move(p->second)});
            p = touching_.erase(p);
        } else {
            ++p;
        }
    }
    if (dispatchExits)
        for (auto& e : exits) {
            e.touch.points.clear();
            dispatch(e);
        }
}

void PhysicsWorld::addBody(Rigidbody2D& rb) {
    if (std::find(bodies_.begin(), bodies_.end(), &rb) != bodies_.end()) return;
    bodies_.push_back(&rb);
    rb.createBody(*this);
}

void PhysicsWorld::removeBody(Rigidbody2D& rb) {
    auto it = std::find(bodies_.begin(), bodies_.end(), &rb);
    if (it != bodies_.end()) bodies_.erase(it);
    for (Collider2D* c : colliders_)
        if (c->attachedRigidbody() == &rb) c->forgetFixtures();
    rb.destroyBody();
}

void PhysicsWorld::syncTransforms() {
    if (world_->IsLocked()) return;
    for (Rigidbody2D* rb : bodies_) rb->syncFromTransform();
    for (Collider2D* c : colliders_) c->sync(*this);
    for (Rigidbody2D* rb : bodies_) rb->applyMass();
}

void PhysicsWorld::fixedStep(float dt) {
    syncTransforms();
    world_->Step(dt, 8, 3);
    for (Rigidbody2D* rb : bodies_) rb->writeToTransform();

    std::map<Key, Touch> now;
    gatherTouches(now);
    gatherKinematicTriggers(now);

    std::vector<Event> events;
    auto o = touching_.begin();
    auto n = now.begin();
    while (o != touching_.end() || n != now.end()) {
        if (n == now.end() || (o != touching_.end() && o->first < n->first)) {
            events.push_back({Phase::Exit, o->first, o->second});
            ++o;
        } else if (o == touching_.end() || n->first < o->first) {
            events.push_back({Phase::Enter, n->first, n->second});
            ++n;
        } else {
            if (o->second.trigger == n->second.trigger) {
                events.push_back({Phase::Stay, n->first, n->second});
            } else {  // one of the two became a trigger or stopped being one
                events.push_back({Phase::Exit, o->first, o->second});
                events.push_back({Phase::Enter, n->first, n->second});
            }
            ++o;
            ++n;
        }
    }
    touching_ = std::move(now);
    for (auto& e : events) {
        if (e.phase == Phase::Exit) e.touch.points.clear();
        dispatch(e);
    }
}

void PhysicsWorld::gatherTouches(std::map<Key, Touch>& out) {
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        b2Fixture *fa = c->GetFixtureA(), *fb = c->GetFixtureB();
        Collider2D *ca = colliderOf(fa), *cb = colliderOf(fb);
        if (!ca || !cb || ca == cb) continue;
        // The matrix may have changed since Box2D paired them.
        if (!layersCollide(ca->gameObject().layer(), cb->gameObject().layer())) continue;
        bool swap = ca->serial() > cb->serial();
        if (swap) std::swap(ca, cb);
        Touch& t = out[{ca->serial(), cb->serial()}];
        if (!t.a) {
            t.a = ca;
            t.b = cb;
        }
        bool sensor = fa->IsSensor() || fb->IsSensor();
        t.trigger = t.trigger || sensor;
        if (sensor) continue;
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        Vec2 normal = swap ? Vec2{-wm.normal.x, -wm.normal.y} : Vec2{wm.normal.x, wm.normal.y};
        for (int i = 0; i < c->GetManifold()->pointCount; ++i)
            t.points.push_back({{wm.points[i].x, wm.points[i].y}, normal, wm.separations[i]});
    }
}

void PhysicsWorld::gatherKinematicTriggers(std::map<Key, Touch>& out) {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body();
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
                Collider2D *a = cf, *b = cg;
                if (a->serial() > b->serial()) std::swap(a, b);
                Key k{a->serial(), b->serial()};
                if (out.count(k)) return true;
                if (!b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, body->GetTransform(), gb->GetTransform()))
                    return true;
                Touch& t = out[k];
                t.a = a;
                t.b = b;
                t.trigger = true;
                return true;
            });
        }
    }
}

void PhysicsWorld::dispatch(const Event& e) {
    auto stillOn = [&] { return e.phase == Phase::Exit || touching_.count(e.key) > 0; };
    Collider2D *a = e.touch.a.get(), *b = e.touch.b.get();
    if (!a || !b || !stillOn()) return;
    deliver(e.phase, *a, *b, e.touch, true);
    a = e.touch.a.get();
    b = e.touch.b.get();
    if (!a || !b || !stillOn()) return;
    deliver(e.phase, *b, *a, e.touch, false);
}

void PhysicsWorld::deliver(Phase phase, Collider2D& self, Collider2D& other, const Touch& t, bool selfIsA) {
    Rigidbody2D* rb = self.attachedRigidbody();
    GameObject* sides[2] = {&self.gameObject(), rb ? &rb->gameObject() : nullptr};
    if (sides[1] == sides[0]) sides[1] = nullptr;
    Collision2D col;
    if (!t.trigger) {
        col.collider = &other;
        col.otherCollider = &self;
        col.rigidbody = other.attachedRigidbody();
        col.otherRigidbody = rb;
        for (const ContactPoint2D& p : t.points)
            col.contacts.push_back({p.point, selfIsA ? -p.normal : p.normal, p.separation});
        Vec2 vo = col.rigidbody ? col.rigidbody->velocity() : Vec2{};
        Vec2 vs = rb ? rb->velocity() : Vec2{};
        col.relativeVelocity = vo - vs;
    }
    static const char* names[2][3] = {{"onCollisionEnter2D", "onCollisionStay2D", "onCollisionExit2D"},
                                      {"onTriggerEnter2D", "onTriggerStay2D", "onTriggerExit2D"}};
    const char* hook = names[t.trigger ? 1 : 0][static_cast<int>(phase)];
    Ref<Collider2D> otherRef(&other);
    for (GameObject* g : sides) {
        if (!g) continue;
        std::vector<Component*> comps;
        for (auto& c : g->components()) comps.push_back(c.get());
        for (Component* c : comps) {
            if (!g->activeInHierarchy() || !otherRef) break;
            if (c->destroyRequested()) continue;
            try {
                if (t.trigger) {
                    if (phase == Phase::Enter)
                        c->onTriggerEnter2D(other);
                    else if (phase == Phase::Stay)
                        c->onTriggerStay2D(other);
                    else
                        c->onTriggerExit2D(other);
                } else {
                    if (phase == Phase::Enter)
                        c->onCollisionEnter2D(col);
                    else if (phase == Phase::Stay)
                        c->onCollisionStay2D(col);
                    else
                        c->onCollisionExit2D(col);
                }
            } catch (const std::exception& ex) {
                Log::error(std::string("Exception in ") + hook + " on \"" + g->name() + "\": " + ex.what());
            }
        }
    }
}

GameObject* PhysicsWorld::objectAt(Vec2 p) {
    GameObject* best = nullptr;
    for (Collider2D* c : Physics2D::overlapPointAll(p))
        if (!best || c->transform().position().z < best->transform().position().z) best = &c->gameObject();
    return best;
}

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
