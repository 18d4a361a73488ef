// One physics frame with 2,000 moving trigger shots (kinematic, moved by their transforms) against
// 200 enemies, through the engine and in raw Box2D; compare the two times for the overhead ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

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
constexpr int kShots = 2000;
constexpr int kEnemies = 200;

struct Hits : zv::Component {
    int n = 0;
    void onTriggerEnter2D(zv::Collider2D&) override { ++n; }
};

zv::Vec2 shotStart(int i) {
    return {(i % 50) * 0.14f - 3.5f, (i / 50) * 0.25f - 5.0f};
}
zv::Vec2 enemyAt(int i) {
    return {(i % 20) * 0.35f - 3.5f, (i / 20) * 0.5f};
}

void BM_EngineFrame(benchmark::State& state) {
    zv::registerPhysicsTypes();
    zv::Engine engine;
    zv::installPhysics(engine);
    zv::Physics2D::setGravity({0, 0});
    std::vector<zv::GameObject*> shots;
    for (int i = 0; i < kEnemies; ++i) {
        auto* g = engine.scene().createObject("Nemico");
        g->setLayer(9);
        g->transform().setPosition(enemyAt(i));
        g->addComponent<zv::BoxCollider2D>()->setSize({0.3f, 0.3f});
        g->addComponent<Hits>();
    }
    for (int i = 0; i < kShots; ++i) {
        auto* g = engine.scene().createObject("Sparo");
        g->setLayer(12);
        g->transform().setPosition(shotStart(i));
        g->addComponent<zv::Rigidbody2D>()->setBodyType(zv::RigidbodyType2D::Kinematic);
        auto* c = g->addComponent<zv::CircleCollider2D>();
        c->setRadius(0.05f);
        c->setIsTrigger(true);
        shots.push_back(g);
    }
    engine.runFrames(2);
    for (auto _ : state) {
        for (auto* g : shots) {
            zv::Vec3 p = g->transform().position();
            p.y = p.y > 6 ? -5.0f : p.y + 0.12f;
            g->transform().setPosition(p);
        }
        engine.scene().runFixedUpdate();
        engine.system<zv::PhysicsWorld>()->fixedStep(0.02f);
    }
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// The same scene in Box2D alone: the shots are dynamic sensors without gravity so that Box2D pairs
// them, moved by SetTransform, and contacts are counted from the contact list.
void BM_RawBox2D(benchmark::State& state) {
    b2World world(b2Vec2(0, 0));
    world.SetAllowSleeping(false);
    for (int i = 0; i < kEnemies; ++i) {
        b2BodyDef d;
        d.position.Set(enemyAt(i).x, enemyAt(i).y);
        b2Body* b = world.CreateBody(&d);
        b2PolygonShape s;
        s.SetAsBox(0.15f, 0.15f);
        b->CreateFixture(&s, 1);
    }
    std::vector<b2Body*> shots;
    for (int i = 0; i < kShots; ++i) {
        b2BodyDef d;
        d.type = b2_dynamicBody;
        d.gravityScale = 0;
        d.position.Set(shotStart(i).x, shotStart(i).y);
        b2Body* b = world.CreateBody(&d);
        b2CircleShape s;
        s.m_radius = 0.05f;
        b2FixtureDef fd;
        fd.shape = &s;
        fd.isSensor = true;
        b->CreateFixture(&fd);
        shots.push_back(b);
    }
    int touching = 0;
    for (auto _ : state) {
        for (b2Body* b : shots) {
            b2Vec2 p = b->GetPosition();
            p.y = p.y > 6 ? -5.0f : p.y + 0.12f;
            b->SetTransform(p, 0);
        }
        world.Step(0.02f, 8, 3);
        for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching();
    }
    benchmark::DoNotOptimize(touching);
}
BENCHMARK(BM_RawBox2D)->Unit(benchmark::kMicrosecond);

}  // namespace
