/*
 * Routes spawn and despawn requests to the pool of the right template, through two maps in one
 * shared state: template to pool, and handed-out instance to pool. Spawn fills both, Despawn finds
 * the pool through the second and removes the instance from it, and Clear empties both. The scene
 * hook runs Clear on unload.
 */
#include "state/pool/ObjectPoolSystem.hpp"

#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/core/Log.hpp"
#include "platform/core/Text.hpp"

namespace zv {

namespace {

struct TemplatePool {
    Ref<const GameObject> templ;
    // Held by pointer so that the pool keeps its address for the raw pointers in poolsByInstance,
    // which therefore must not outlive this entry.
    std::unique_ptr<ObjectPool> pool;
};

struct PoolState {
    std::unordered_map<ObjectPool::Key, TemplatePool> poolsByTemplate;
    std::unordered_map<ObjectPool::Key, ObjectPool*> poolsByInstance;
};

PoolState& state() {
    static PoolState s;
    return s;
}

class ObjectPoolSceneHook : public EngineSystem {
public:
    void sceneUnloading() override { ObjectPoolSystem::Clear(); }
};

void logNotManaged(const GameObject* instance) {
    Log::info(
        text::format("Object {0} not managed by pool system!", instance ? instance->name() : std::string("null")));
}

}  // namespace

GameObject* ObjectPoolSystem::Spawn(const GameObject* templ, Vec3 position, Quat rotation) {
    if (!templ) {
        Log::error("ObjectPoolSystem: cannot spawn from a null template");
        return nullptr;
    }
    auto& s = state();
    auto [it, added] = s.poolsByTemplate.try_emplace(templ->anchor());
    if (added) it->second = {templ, std::make_unique<ObjectPool>()};
    // Bound before the call below because OnSpawn may spawn from other templates: a rehash of the
    // map then invalidates `it`, but not this reference.
    ObjectPool& pool = *it->second.pool;

    std::size_t before = pool.instancesCreated();
    GameObject* go = pool.Spawn(*templ, position, rotation);
    // A new instance is rare once a level is pre-warmed: the moment to drop instances destroyed
    // while handed out, so that long levels do not pile them up.
    if (pool.instancesCreated() != before)
        for (const auto& key : pool.forgetDead()) s.poolsByInstance.erase(key);
    if (!go) return nullptr;
    s.poolsByInstance.insert_or_assign(go->anchor(), &pool);
    return go;
}

GameObject* ObjectPoolSystem::Spawn(const GameObject* templ) {
    return Spawn(templ, Vec3{}, Quat{});
}

GameObject* ObjectPoolSystem::Spawn(const GameObject* templ, Vec3 position) {
    return Spawn(templ, position, Quat{});
}

bool ObjectPoolSystem::Despawn(GameObject* instance) {
    auto& s = state();
    auto it = instance ? s.poolsByInstance.find(instance->anchor()) : s.poolsByInstance.end();
    if (it == s.poolsByInstance.end()) {
        logNotManaged(instance);
        return false;
    }
    if (instance->destroyRequested()) {
        // Going at the end of this frame: it can never be handed out again.
        it->second->forget(it->first);
        s.poolsByInstance.erase(it);
        logNotManaged(instance);
        return false;
    }
    if (!it->second->Despawn(*instance)) return false;
    // Erased by key rather than through `it`, since an OnDespawn that spawns objects can rehash
    // the map and invalidate the iterator.
    s.poolsByInstance.erase(instance->anchor());
    return true;
}

void ObjectPoolSystem::Prewarm(const GameObject* templ, int count) {
    if (count <= 0) return;
    // The instances are held until the last one is spawned; giving each back at once would let the
    // next Spawn reuse it, and the queue would not grow. With 3 queued and a count of 5, Spawn
    // reuses 3 and makes 2, and all 5 are then queued. With 8 queued none is made and 5 move to
    // the tail.
    std::vector<Ref<GameObject>> spawned;
    spawned.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        GameObject* go = Spawn(templ);
        if (!go) break;
        spawned.emplace_back(go);
    }
    for (const auto& go : spawned)
        if (go) Despawn(go.get());
}

void ObjectPoolSystem::Clear() {
    auto& s = state();
    s.poolsByInstance.clear();
    s.poolsByTemplate.clear();
}

void ObjectPoolSystem::DumpLists() {
    for (const auto& [key, tp] : state().poolsByTemplate) {
        Log::info((tp.templ ? tp.templ->name() : std::string("null")) + ", ObjectPool");
        tp.pool->DumpLists();
    }
}

const ObjectPool* ObjectPoolSystem::poolOf(const GameObject* templ) {
    if (!templ) return nullptr;
    auto& m = state().poolsByTemplate;
    auto it = m.find(templ->anchor());
    return it == m.end() ? nullptr : it->second.pool.get();
}

bool ObjectPoolSystem::isHandedOut(const GameObject* instance) {
    return instance && state().poolsByInstance.contains(instance->anchor());
}

std::size_t ObjectPoolSystem::poolCount() {
    return state().poolsByTemplate.size();
}

void ObjectPoolSystem::installSceneHook(Engine& engine) {
    if (!engine.system<ObjectPoolSceneHook>()) engine.addSystem(std::make_unique<ObjectPoolSceneHook>());
}

}  // namespace zv
