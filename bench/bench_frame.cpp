// A whole frame of a busy level on the null renderer: live objects that each carry a sprite, a
// collider and a component moving them every frame (four in five kinematic trigger shots flying up,
// one in five static-collider enemies drifting sideways), at the game's 60 frames a second.
// Sizes: live objects. A 60 Hz frame is 16.7 ms; the aim is a quarter of it for a thousand objects.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchScene.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/data/Resources.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/PhysicsTypes.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/RenderSystem.hpp"
#include "platform/render/RenderTypes.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {
using namespace zv;

constexpr int kShotLayer = 12;
constexpr int kEnemyLayer = 9;

// Moves its object each frame, wrapping it inside the picture; counts what it touches.
struct Mover : Component {
    Vec2 speed;
    int hits = 0;
    void update() override {
        Vec3 p = transform().position() + Vec3{speed.x, speed.y, 0} * Time::deltaTime();
        if (p.y > 5) p.y = -5;
        if (p.x > 2.8f || p.x < -2.8f) speed.x = -speed.x;
        transform().setPosition(p);
    }
    void onTriggerEnter2D(Collider2D&) override { ++hits; }
};

void addShot(Scene& scene, int i, const std::shared_ptr<Sprite>& sprite) {
    GameObject* g = scene.createObject("Sparo");
    g->setLayer(kShotLayer);
    g->transform().setPosition({(i % 40) * 0.14f - 2.7f, (i / 40) * 0.3f - 5.0f, 0});
    g->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
    auto* c = g->addComponent<CircleCollider2D>();
    c->setRadius(0.05f);
    c->setIsTrigger(true);
    g->addComponent<SpriteRenderer>()->sprite = sprite;
    g->addComponent<Mover>()->speed = {0, 6};
}

void addEnemy(Scene& scene, int i, const std::shared_ptr<Sprite>& sprite) {
    GameObject* g = scene.createObject("Nemico");
    g->setLayer(kEnemyLayer);
    g->transform().setPosition({(i % 16) * 0.35f - 2.7f, (i / 16) * 0.6f - 1.0f, 0});
    g->addComponent<BoxCollider2D>()->setSize({0.3f, 0.3f});
    g->addComponent<SpriteRenderer>()->sprite = sprite;
    g->addComponent<Mover>()->speed = {0.5f, 0};
}

void BM_LiveObjectsFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    registerPhysicsTypes();
    registerRenderTypes();
    Engine engine;
    installPhysics(engine);
    installRender(engine, {RenderBackend::Null});
    Physics2D::setGravity({0, 0});
    auto sheet = zvbench::cameraAndSprites(engine, state);
    if (sheet.empty()) return;
    for (int i = 0; i < count; ++i) {
        const std::shared_ptr<Sprite>& sprite = sheet[static_cast<std::size_t>(i) % sheet.size()];
        if (i % 5 == 4)
            addEnemy(engine.scene(), i / 5, sprite);
        else
            addShot(engine.scene(), i - i / 5, sprite);
    }
    Time::setTargetFrameRate(60);
    engine.runFrames(2);
    for (auto _ : state) engine.frame();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LiveObjectsFrame)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
