// Implemented by components that want to hear when their pooled object is handed out or given back.
#pragma once

namespace zv {

// The pool looks these up once, on the object itself (not its children), when it creates an instance.
// Both calls come from the main loop inside ObjectPoolSystem::Spawn / Despawn; an exception thrown from
// either is logged and the pool carries on with the next poolable.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    // After the instance has been activated and placed at the requested position and rotation.
    virtual void OnSpawn() = 0;
    // Before the instance is deactivated and queued: the object is still active here.
    virtual void OnDespawn() = 0;
};

}  // namespace zv
