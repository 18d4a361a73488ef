// One physics frame with moving trigger shots (kinematic, moved by their transforms) against enemies,
// through the engine and in raw Box2D on the same bodies with the same layer filtering; the program
// prints engine / raw for each size. Sizes: shots, enemies.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "RatioReporter.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/PhysicsTypes.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace {
constexpr int kShotLayer = 12;
constexpr int kEnemyLayer = 9;

// Counts the touching pairs of each step, as the raw loop does from the contact list.
struct Hits : zv::Component {
    static inline long n = 0;
    void onTriggerEnter2D(zv::Collider2D&) override { ++n; }
    void onTriggerStay2D(zv::Collider2D&) override { ++n; }
};

zv::Vec2 shotStart(int i) {
    return {(i % 50) * 0.14f - 3.5f, (i / 50) * 0.25f - 5.0f};
}
zv::Vec2 enemyAt(int i) {
    return {(i % 20) * 0.35f - 3.5f, (i / 20) * 0.5f};
}
float nextY(float y) {
    return y > 6 ? -5.0f : y + 0.12f;
}

void BM_EngineFrame(benchmark::State& state) {
    const int shotCount = static_cast<int>(state.range(0)), enemyCount = static_cast<int>(state.range(1));
    zv::registerPhysicsTypes();
    zv::Engine engine;
    zv::installPhysics(engine);
    zv::Physics2D::setGravity({0, 0});
    std::vector<zv::GameObject*> shots;
    for (int i = 0; i < enemyCount; ++i) {
        auto* g = engine.scene().createObject("Nemico");
        g->setLayer(kEnemyLayer);
        g->transform().setPosition(enemyAt(i));
        g->addComponent<zv::BoxCollider2D>()->setSize({0.3f, 0.3f});
        g->addComponent<Hits>();
    }
    for (int i = 0; i < shotCount; ++i) {
        auto* g = engine.scene().createObject("Sparo");
        g->setLayer(kShotLayer);
        g->transform().setPosition(shotStart(i));
        g->addComponent<zv::Rigidbody2D>()->setBodyType(zv::RigidbodyType2D::Kinematic);
        auto* c = g->addComponent<zv::CircleCollider2D>();
        c->setRadius(0.05f);
        c->setIsTrigger(true);
        shots.push_back(g);
    }
    engine.runFrames(2);
    Hits::n = 0;
    for (auto _ : state) {
        for (auto* g : shots) {
            zv::Vec3 p = g->transform().position();
            p.y = nextY(p.y);
            g->transform().setPosition(p);
        }
        engine.scene().runFixedUpdate();
        engine.system<zv::PhysicsWorld>()->fixedStep(0.02f);
    }
    state.counters["touching"] = benchmark::Counter(static_cast<double>(Hits::n), benchmark::Counter::kAvgIterations);
}

// The game's layer matrix (Config/Physics.json, as the engine reads it) as a Box2D contact filter;
// each fixture carries its layer.
class LayerFilter : public b2ContactFilter {
public:
    LayerFilter() {
        zv::PhysicsWorld settings;
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b)
                if (settings.layersCollide(a, b)) rows_[a] |= 1u << b;
    }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return (rows_[a->GetUserData().pointer] >> b->GetUserData().pointer) & 1u;
    }

private:
    std::array<std::uint32_t, 32> rows_{};
};

b2Body* rawBody(b2World& world, b2BodyType type, zv::Vec2 at, const b2Shape& shape, int layer) {
    b2BodyDef d;
    d.type = type;
    d.gravityScale = 0;
    d.position.Set(at.x, at.y);
    b2Body* b = world.CreateBody(&d);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.isSensor = type == b2_dynamicBody;
    fd.userData.pointer = static_cast<std::uintptr_t>(layer);
    b->CreateFixture(&fd);
    return b;
}

// The same scene in Box2D alone: the enemies are static boxes, the shots dynamic sensors without
// gravity (Box2D pairs only pairs with a dynamic body) moved by SetTransform; touching pairs are
// counted from the contact list.
void BM_RawBox2D(benchmark::State& state) {
    const int shotCount = static_cast<int>(state.range(0)), enemyCount = static_cast<int>(state.range(1));
    LayerFilter filter;
    b2World world(b2Vec2(0, 0));
    world.SetAllowSleeping(false);
    world.SetContactFilter(&filter);
    b2PolygonShape box;
    box.SetAsBox(0.15f, 0.15f);
    for (int i = 0; i < enemyCount; ++i) rawBody(world, b2_staticBody, enemyAt(i), box, kEnemyLayer);
    b2CircleShape circle;
    circle.m_radius = 0.05f;
    std::vector<b2Body*> shots;
    for (int i = 0; i < shotCount; ++i)
        shots.push_back(rawBody(world, b2_dynamicBody, shotStart(i), circle, kShotLayer));
    long touching = 0;
    for (auto _ : state) {
        for (b2Body* b : shots) {
            b2Vec2 p = b->GetPosition();
            b->SetTransform(b2Vec2(p.x, nextY(p.y)), 0);
        }
        world.Step(0.02f, 8, 3);
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching();
    }
    state.counters["touching"] = benchmark::Counter(static_cast<double>(touching), benchmark::Counter::kAvgIterations);
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Args({300, 50})->Args({800, 200})->Args({2000, 200})->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_EngineFrame)->Apply(sizes);
BENCHMARK(BM_RawBox2D)->Apply(sizes);

}  // namespace

int main(int argc, char** argv) {
    return zvbench::runWithRatios(argc, argv, {{"BM_EngineFrame", "BM_RawBox2D"}});
}
