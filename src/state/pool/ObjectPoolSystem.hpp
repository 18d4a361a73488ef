// Where every gameplay object of a level comes from and goes back to: one ObjectPool per template.
//
// The scene owns the instances and destroys them when it is unloaded; the pool only holds weak
// references, never destroys an instance and never shrinks. A destroyed instance (scene unload, a
// parent's destruction) is skipped when queued and refused when given back. Every scene unload
// forgets all pools (once installSceneHook has run on the engine), as does Clear at level start.
// All calls come from the main loop. Templates and instances are keyed by identity.
#pragma once
#include <cstddef>

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Math.hpp"
#include "state/pool/ObjectPool.hpp"

namespace zv {

class ObjectPoolSystem {
public:
    // An instance of `templ`, active and placed: a queued one (oldest first) or a new "<name>(Clone)".
    // Null, with a logged error, when the template is null.
    static GameObject* Spawn(const GameObject* templ, Vec3 position, Quat rotation);
    // At the world origin, no rotation.
    static GameObject* Spawn(const GameObject* templ);
    static GameObject* Spawn(const GameObject* templ, Vec3 position);

    // Gives a handed-out instance back to its pool. False, with "Object {0} not managed by pool
    // system!" in the log and the object untouched, for null, a destroyed or dying object, one never
    // spawned here, one already given back or one spawned before the last Clear: callers then destroy
    // the object themselves.
    static bool Despawn(GameObject* instance);

    // Tops the template's queue up to `count` instances; creates only what is missing. Each one goes
    // once through activation, OnSpawn, OnDespawn and deactivation. count <= 0 does nothing.
    static void Prewarm(const GameObject* templ, int count);

    // Forgets every pool and instance; nothing is destroyed, deactivated or told.
    static void Clear();

    // Debug listing of every pool.
    static void DumpLists();

    // The pool behind a template (null when none was made since the last Clear).
    static const ObjectPool* poolOf(const GameObject* templ);
    // True while the instance is handed out.
    static bool isHandedOut(const GameObject* instance);
    static std::size_t poolCount();

    // Adds to `engine` (once) the hook that calls Clear whenever a scene is about to be unloaded.
    static void installSceneHook(Engine& engine);
};

}  // namespace zv
