/*
 * Hands out instances from a queue, making one only when no live one is queued, and takes them
 * back into it. An entry is in the active list while handed out and in the inactive queue after
 * its return; it moves between them with its poolables, so components are searched once per
 * instance. During the OnSpawn and OnDespawn callbacks it is in neither list.
 */
#include "state/pool/ObjectPool.hpp"

#include <exception>
#include <string>

#include "platform/core/Log.hpp"
#include "platform/data/Template.hpp"

namespace zv {

namespace {

constexpr int kUiLayer = 5;

// Activation runs the object's enable callbacks; one that throws must not stop the pool's bookkeeping.
void setActiveGuarded(GameObject& go, bool active) {
    try {
        go.setActive(active);
    } catch (const std::exception& e) {
        Log::info("Pooled object " + go.name() + ": exception while " + (active ? "activating" : "deactivating") +
                  ": " + e.what());
    } catch (...) {
        Log::info("Pooled object " + go.name() + ": exception while " + (active ? "activating" : "deactivating"));
    }
}

}  // namespace

PoolEntry ObjectPool::create(const GameObject& templ, Vec3 position, Quat rotation) {
    PoolEntry entry;
    GameObject* go = instantiate(&templ, position, rotation);
    if (!go) return entry;
    ++created_;
    if (templ.layer() == kUiLayer) {
        if (GameObject* canvas = GameObject::findWithTag("CanvasWorld"))
            go->transform().setParent(&canvas->transform(), false);
        else
            Log::warning("Pooled object " + go->name() + " is on the UI layer but no object is tagged CanvasWorld");
    }
    entry.instance = go;
    for (const auto& c : go->components())
        if (auto* p = dynamic_cast<IPoolable*>(c.get())) entry.poolables.push_back({c.get(), p});
    return entry;
}

GameObject* ObjectPool::Spawn(const GameObject& templ, Vec3 position, Quat rotation) {
    PoolEntry entry;
    // Dead heads are dropped on the way: with A destroyed and B alive in the queue, A is discarded
    // and B is handed out. If the queue runs dry, `entry` stays empty and a new instance is made.
    while (!inactiveList_.empty()) {
        PoolEntry head = std::move(inactiveList_.front());
        inactiveList_.pop_front();
        if (head.alive()) {
            entry = std::move(head);
            break;
        }
    }
    if (!entry.instance) entry = create(templ, position, rotation);
    GameObject* go = entry.instance.get();
    if (!go) return nullptr;

    setActiveGuarded(*go, true);
    // A reused instance still has the transform of its last use, so it is placed anew before
    // OnSpawn can read its position.
    go->transform().setPosition(position);
    go->transform().setRotation(rotation);
    entry.notify(&IPoolable::OnSpawn);
    activeList_.insert_or_assign(go->anchor(), std::move(entry));
    return go;
}

bool ObjectPool::Despawn(GameObject& instance) {
    auto it = activeList_.find(instance.anchor());
    if (it == activeList_.end()) {
        Log::error("This Object is not managed by this object pool!");
        return false;
    }
    // Taken out first, so that a poolable giving the same object back from OnDespawn is refused.
    PoolEntry entry = std::move(it->second);
    activeList_.erase(it);
    entry.notify(&IPoolable::OnDespawn);
    setActiveGuarded(instance, false);
    // Queued only after the callbacks, so a Spawn made from OnDespawn cannot receive this same
    // instance. If a callback requested its destruction, the alive check in Spawn drops the entry
    // later.
    inactiveList_.push_back(std::move(entry));
    return true;
}

std::vector<ObjectPool::Key> ObjectPool::forgetDead() {
    std::vector<Key> dead;
    for (auto it = activeList_.begin(); it != activeList_.end();) {
        // Only instances already gone count as dead here; one merely due for destruction stays
        // listed until a later sweep.
        if (it->second.instance) {
            ++it;
            continue;
        }
        dead.push_back(it->first);
        it = activeList_.erase(it);
    }
    return dead;
}

void ObjectPool::DumpLists() const {
    Log::info("\tInactiveList");
    for (const PoolEntry& e : inactiveList_) Log::info("\t\t" + e.name());
    Log::info("\tActiveList");
    for (const auto& [key, e] : activeList_) Log::info("\t\t" + e.name());
}

}  // namespace zv
