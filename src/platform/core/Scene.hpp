// The live world (or a template store): owns objects, runs their callbacks, timers and routines.
//
// One Scene is live at a time (the Engine's); Resources keeps a second, dormant one that holds loaded
// templates: objects there never receive callbacks. Changes to the world made from callbacks are safe:
// new components start on the next frame, destruction is deferred to the end of the frame.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Routine.hpp"

namespace zv {

class Scene {
public:
    Scene(std::string name, bool live);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    bool isLive() const { return live_; }

    // Creates an active object with a Transform (as a root, or under `parent`).
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    const std::vector<GameObject*>& rootObjects() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }

    // Active objects only, depth first in hierarchy order. A name with "/" is a path from a root.
    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        visit([&](GameObject& g) {
            if (found || (!includeInactive && !g.activeInHierarchy())) return;
            found = g.getComponent<T>();
        });
        return found;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        visit([&](GameObject& g) {
            if (!includeInactive && !g.activeInHierarchy()) return;
            for (T* t : g.getComponents<T>()) out.push_back(t);
        });
        return out;
    }
    // Depth-first walk of every object, in hierarchy order.
    void visit(const std::function<void(GameObject&)>& fn) const;

    // Deferred: the object (with its children) or component goes at the end of the frame, or after
    // `delay` seconds of scaled time.
    void destroy(Object* target, float delay = 0);
    // At once (scene unload, tests). Not to be called on an object whose callback is running; other
    // objects may be destroyed this way from any callback.
    void destroyImmediate(Object* target);
    // Marks a root object (and so its children) to survive scene loads.
    void keepOnLoad(GameObject& go);
    // Destroys every object that is not marked to survive.
    void clearForLoad();

    // While suspended, new objects do not receive callbacks until resumed; used while building a tree.
    void suspendCallbacks() { ++suspended_; }
    void resumeCallbacks() { --suspended_; }
    bool callbacksSuspended() const { return suspended_ > 0 || !live_; }
    // Runs awake/onEnable for a tree built while callbacks were suspended.
    void activateTree(GameObject& root);

    // Frame phases, in the order the Engine calls them.
    void runStarts();
    void runFixedUpdate();
    void runUpdate();
    void runTimers();
    void runRoutines();
    void runLateUpdate();
    void runGui();
    void flushDestroys();
    void runEndOfFrameRoutines();

    // Timers and routines (used through Component).
    void addTimer(Component& owner, std::string_view method, float delay, float period);
    void cancelTimers(const Component& owner, std::string_view method);  // empty name: all
    bool hasTimer(const Component& owner, std::string_view method) const;
    RoutineId startRoutine(Component& owner, Routine routine);
    void stopRoutine(const Component& owner, RoutineId id);
    void stopRoutines(const Component& owner);
    std::size_t runningRoutines() const;
    // Internal: runs the first step of a child routine for `co_await child()`.
    bool startChildRoutine(Component* owner, Routine::Handle child);

    // Called by GameObject/Component when the active-and-enabled state may have changed.
    void componentAdded(Component& c);
    void updateEnabledState(Component& c);
    void objectActivated(GameObject& go);
    void objectDeactivated(GameObject& go);
    void rootAdded(GameObject& go, int index = -1);
    void rootRemoved(GameObject& go);

private:
    struct Timer;
    struct RoutineEntry;
    struct Delayed {
        Ref<Object> target;
        double due;
    };
    void destroyObjectNow(GameObject& go);
    void sweep();
    void destroyComponentNow(Component& c);
    void callSafely(Component& c, void (Component::*hook)(), const char* hookName);
    void resume(RoutineEntry& e);
    bool waitOver(const RoutineEntry& e, bool endOfFrame) const;
    void invokeMethod(Component& c, const std::string& method);

    std::string name_;
    bool live_;
    int suspended_ = 0;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> behaviours_;  // update order: creation order; null slots compacted at frame end
    bool behavioursHoles_ = false;
    std::vector<Component*> startQueue_;
    std::vector<Object*> destroyQueue_;
    std::vector<Delayed> delayed_;
    bool deadObjects_ = false;
    bool deadComponents_ = false;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    long nextTimerSeq_ = 1;
    long nextRoutineId_ = 1;
    // >0 while a frame phase walks behaviours_, timers_ or routines_: those lists are then only
    // marked, and compacted once no phase is running.
    int iterating_ = 0;
    struct PhaseGuard;
};

}  // namespace zv
