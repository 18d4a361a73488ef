// Base of every behaviour attached to a GameObject.
//
// Lifecycle (the order the game relies on): awake once when the object is first active; onEnable
// synchronously whenever the component becomes active and enabled (inside setActive / setEnabled);
// start once, just before the first update after it was enabled in an earlier frame; then each frame
// fixedUpdate (per 0.02 s step of scaled time), update, lateUpdate; onDisable when it stops being
// active and enabled; onDestroy when it is destroyed (if it was ever awake).
// Hooks are public so that engine systems (physics, particles, UI) can dispatch to them; game code
// never calls them directly.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.hpp"
#include "platform/core/Routine.hpp"

namespace zv {

class GameObject;
class Transform;
class Scene;
class Collider2D;
class Collision2D;
struct TypeInfo;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;

    // The user's switch. A component only runs while enabled and its object is active in the hierarchy.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const { return enableCalled_; }

    // The registered type of this component (null for an unregistered type).
    const TypeInfo* typeInfo() const;

    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    template <class T>
    std::vector<T*> getComponents() const;

    // Timers by method name, on scaled time. They go on while the component is disabled or its object
    // inactive, and die with the component. A delay of 0 (or less) fires in the timer phase of the
    // frame in which it was asked for when asked before that phase (in update, fixedUpdate, physics
    // callbacks, start), otherwise in the next frame's timer phase.
    void invoke(std::string_view method, float delay);
    // A period <= 0 is refused with a logged error.
    void invokeRepeating(std::string_view method, float firstDelay, float period);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;
    bool isInvoking() const;

    // Routines: the first step runs at once; they stop when the object is deactivated or destroyed
    // (not when only the component is disabled). Starting one on an inactive object is refused.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Lifecycle hooks, called by the engine.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // The immediate-mode interface pass; may run more than once a frame.
    virtual void onGui() {}
    // Contact hooks, dispatched by the physics system after each step.
    virtual void onTriggerEnter2D(Collider2D&) {}
    virtual void onTriggerStay2D(Collider2D&) {}
    virtual void onTriggerExit2D(Collider2D&) {}
    virtual void onCollisionEnter2D(Collision2D&) {}
    virtual void onCollisionStay2D(Collision2D&) {}
    virtual void onCollisionExit2D(Collision2D&) {}
    virtual void onParticleCollision(GameObject&) {}
    // Pointer pressed, dragged or released over this object's collider (the input system sends them).
    virtual void onMouseDown() {}
    virtual void onMouseDrag() {}
    virtual void onMouseUp() {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool dead_ = false;
    std::size_t slot_ = static_cast<std::size_t>(-1);  // index in the scene's update list
};

// Scripts are components with an enabled switch; the engine makes no difference.
using Behaviour = Component;

}  // namespace zv
