// The instances made from one template: those handed out and those queued for reuse.
// Only ObjectPoolSystem drives it; see there for the rules callers rely on.
#pragma once
#include <cstddef>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "state/pool/PoolEntry.hpp"

namespace zv {

class ObjectPool {
public:
    // Identity of a scene object. Holding it keeps the identity unique even after the object is
    // destroyed, so a new object can never be mistaken for a dead one at the same address.
    using Key = std::shared_ptr<detail::Anchor>;

    // Hands out the queued instance given back longest ago (dropping any the scene has destroyed
    // meanwhile), or makes a new one from `templ` when none is left. The instance is activated, then
    // placed, then its poolables hear OnSpawn. A new instance of a layer-5 template goes under the
    // object tagged "CanvasWorld". Null only when no instance could be made.
    GameObject* Spawn(const GameObject& templ, Vec3 position, Quat rotation);
    // Poolables hear OnDespawn while the instance is still active; then it is deactivated and queued
    // at the tail. False (and an error) when the instance is not handed out by this pool.
    bool Despawn(GameObject& instance);
    // Debug listing of both lists.
    void DumpLists() const;

    // Drops handed-out entries whose instance has been destroyed and returns their keys.
    std::vector<Key> forgetDead();
    // Drops a handed-out entry without telling anyone (its instance is being destroyed).
    void forget(const Key& instance) { activeList_.erase(instance); }

    const std::unordered_map<Key, PoolEntry>& activeList() const { return activeList_; }
    // Head first: the next instance to be reused.
    const std::deque<PoolEntry>& inactiveList() const { return inactiveList_; }
    // Instances this pool has ever made.
    std::size_t instancesCreated() const { return created_; }

private:
    PoolEntry create(const GameObject& templ, Vec3 position, Quat rotation);

    std::unordered_map<Key, PoolEntry> activeList_;
    std::deque<PoolEntry> inactiveList_;
    std::size_t created_ = 0;
};

}  // namespace zv
