// One pooled instance and the poolable components collected when it was created.
#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"
#include "state/pool/IPoolable.hpp"

namespace zv {

struct PoolEntry {
    // A poolable component, held weakly: the raw interface is used only while `component` is alive.
    struct Poolable {
        Ref<Component> component;
        IPoolable* poolable = nullptr;
    };

    // Null once the scene (or a parent's destruction) has destroyed the instance.
    Ref<GameObject> instance;
    std::vector<Poolable> poolables;

    // False for an instance that is gone or is being destroyed at the end of this frame.
    bool alive() const {
        GameObject* go = instance.get();
        return go && !go->destroyRequested();
    }
    // Calls OnSpawn or OnDespawn on every live poolable, in the order they were collected.
    void notify(void (IPoolable::*call)()) const;
    // The instance's name, or "null" once it is gone.
    std::string name() const;
};

}  // namespace zv
