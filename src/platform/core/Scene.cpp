/*
 * Runs the life of a scene's objects: awake, enable and start hooks, the frame phases, timers,
 * routines and destruction. Destruction has two stages: the destroy functions deliver the last
 * hooks, clear Refs and mark things dead, and sweep later frees the memory. The phases call user
 * code that can add or destroy almost anything, so they walk lists by index or from a copy and
 * raise iterating_, which holds sweep back until the outermost phase ends. Requests made through
 * destroy wait in a queue for flushDestroys, while destroyImmediate and clearForLoad act at once.
 */
#include "platform/core/Scene.hpp"

#include <algorithm>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/TypeRegistry.hpp"

namespace zv {

// Each timer sits behind a unique_ptr, so the raw pointers runTimers collects stay good when a
// called method adds timers and the vector reallocates. Cancelling sets the flag; the entry is
// erased once no phase is running.
struct Scene::Timer {
    Component* owner;
    std::string method;
    double due;
    float period;  // < 0: once
    long seq;
    bool cancelled = false;
};

// running is above zero while the coroutine body is on the call stack, when its frame must not be
// destroyed. cancelled asks for the end; dead says the handle has been destroyed and must not be
// touched again.
struct Scene::RoutineEntry {
    Component* owner;
    Routine::Handle handle;
    long id;
    int running = 0;
    bool cancelled = false;
    bool dead = false;
};

// A count rather than a flag, so that the end of a nested phase does not let sweep free what the
// outer phase still walks. The destructor lowers it even when an exception leaves the phase.
struct Scene::PhaseGuard {
    explicit PhaseGuard(Scene& s) : scene(s) { ++scene.iterating_; }
    ~PhaseGuard() { --scene.iterating_; }
    PhaseGuard(const PhaseGuard&) = delete;
    PhaseGuard& operator=(const PhaseGuard&) = delete;
    Scene& scene;
};

namespace {
// The slot_ value of a component with no place in behaviours_; such a component is not queued for
// start.
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

std::string typeNameOf(const Component& c) {
    const TypeInfo* t = c.typeInfo();
    return t ? t->name : std::string(typeid(c).name());
}
}  // namespace

Scene::Scene(std::string name, bool live) : name_(std::move(name)), live_(live) {}

Scene::~Scene() {
    // Routine frames go first, while the objects their locals may point at still exist. Dead
    // entries are skipped because their handle was already destroyed. This teardown calls neither
    // onDisable nor onDestroy.
    for (auto& r : routines_)
        if (!r->dead && r->handle) r->handle.destroy();
    routines_.clear();
    // Children are deleted by the same sweep: nothing dereferences hierarchy links while deleting.
    objects_.clear();
}

GameObject* Scene::createObject(std::string name, GameObject* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* go = owned.get();
    objects_.push_back(std::move(owned));
    // The Transform is attached by hand instead of through componentAdded, so it takes no slot in
    // behaviours_. Its hooks wait for objectActivated below, when the parent links and the active
    // state are already set.
    auto t = std::make_unique<Transform>();
    t->gameObject_ = go;
    go->transform_ = t.get();
    go->components_.push_back(std::move(t));
    if (parent) {
        go->transform_->parent_ = parent->transform_;
        parent->transform_->children_.push_back(go->transform_);
    } else {
        roots_.push_back(go);
    }
    go->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    if (go->activeInHierarchy_) objectActivated(*go);
    return go;
}

void Scene::rootAdded(GameObject& go, int index) {
    // An index outside the list appends: with three roots, -1 and 3 both put the object last,
    // while 1 makes it the second.
    if (index < 0 || index >= static_cast<int>(roots_.size()))
        roots_.push_back(&go);
    else
        roots_.insert(roots_.begin() + index, &go);
}

void Scene::rootRemoved(GameObject& go) {
    std::erase(roots_, &go);
}

// Goes depth first, a parent before its children, and a dying object hides its whole subtree. The
// loops iterate the live lists, so fn must not add, remove or reorder roots or children.
void Scene::visit(const std::function<void(GameObject&)>& fn) const {
    std::function<void(GameObject&)> walk = [&](GameObject& g) {
        if (g.dying_) return;
        fn(g);
        for (Transform* c : g.transform_->children_) walk(c->gameObject());
    };
    for (GameObject* r : roots_) walk(*r);
}

GameObject* Scene::find(std::string_view nameOrPath) const {
    // With a slash the first part must name a root: "/UI/Panel/Title" looks for an active root
    // "UI" and asks its transform for "Panel/Title". Roots sharing a name are tried in turn until
    // one leads to an active object. Without a slash, the name matches at any depth and the first
    // in visit order wins.
    if (nameOrPath.find('/') != std::string_view::npos) {
        std::string_view p = nameOrPath;
        if (!p.empty() && p.front() == '/') p.remove_prefix(1);
        std::size_t slash = p.find('/');
        std::string_view rootName = p.substr(0, slash);
        for (GameObject* r : roots_) {
            if (r->name_ != rootName || !r->activeInHierarchy_) continue;
            Transform* t =
                r->transform_->find(slash == std::string_view::npos ? std::string_view{} : p.substr(slash + 1));
            if (t && t->gameObject().activeInHierarchy_) return &t->gameObject();
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    visit([&](GameObject& g) {
        if (!found && g.activeInHierarchy_ && g.name_ == nameOrPath) found = &g;
    });
    return found;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    visit([&](GameObject& g) {
        if (!found && g.activeInHierarchy_ && g.tag_ == tag) found = &g;
    });
    return found;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    visit([&](GameObject& g) {
        if (g.activeInHierarchy_ && g.tag_ == tag) out.push_back(&g);
    });
    return out;
}

// ---- lifecycle -------------------------------------------------------------------------------

void Scene::callSafely(Component& c, void (Component::*hook)(), const char* hookName) {
    // A throwing hook is logged and goes no further, so the phase carries on with the other
    // components.
    try {
        (c.*hook)();
    } catch (const std::exception& e) {
        Log::error("Exception in " + typeNameOf(c) + "." + hookName + " on \"" + c.name() + "\": " + e.what());
    } catch (...) {
        Log::error("Exception in " + typeNameOf(c) + "." + hookName + " on \"" + c.name() + "\"");
    }
}

void Scene::componentAdded(Component& c) {
    if (!live_) return;
    if (!dynamic_cast<Transform*>(&c)) {
        c.slot_ = behaviours_.size();
        behaviours_.push_back(&c);
    }
    // A component added to an inactive object stays unawoken here; objectActivated calls its awake
    // when the object first becomes active.
    if (callbacksSuspended() || !c.gameObject_->activeInHierarchy_) return;
    // Set before the call, so an awake that switches its own object off and on does not get a
    // second awake from objectActivated.
    c.awoken_ = true;
    callSafely(c, &Component::awake, "awake");
    updateEnabledState(c);
}

void Scene::updateEnabledState(Component& c) {
    if (callbacksSuspended()) return;
    GameObject& go = *c.gameObject_;
    // enableCalled_ remembers which hook was delivered last, so a repeated call with nothing
    // changed does nothing. It flips before the hook runs, which keeps the comparison right when
    // the hook itself changes the enabled state and comes back here.
    bool should = c.enabled_ && go.activeInHierarchy_ && c.awoken_ && !c.destroyRequested_;
    if (should && !c.enableCalled_) {
        c.enableCalled_ = true;
        callSafely(c, &Component::onEnable, "onEnable");
        // onEnable may have disabled the component again, hence the second look at enableCalled_.
        // startQueued_ keeps a component that is toggled several times before its start from being
        // queued twice.
        if (c.enableCalled_ && !c.started_ && !c.startQueued_ && c.slot_ != kNoSlot) {
            c.startQueued_ = true;
            startQueue_.push_back(&c);
        }
    } else if (!should && c.enableCalled_) {
        c.enableCalled_ = false;
        callSafely(c, &Component::onDisable, "onDisable");
    }
}

void Scene::objectActivated(GameObject& go) {
    if (callbacksSuspended()) return;
    // Walks a copy, because awake and onEnable may add components and reallocate the list. Those
    // newcomers get their hooks from componentAdded.
    std::vector<Component*> list;
    list.reserve(go.components_.size());
    for (auto& c : go.components_) list.push_back(c.get());
    for (Component* c : list) {
        if (!go.activeInHierarchy_) break;
        if (c->destroyRequested_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            callSafely(*c, &Component::awake, "awake");
            // If awake switched the object off, the remaining components stay unawoken until the
            // next activation.
            if (!go.activeInHierarchy_) break;
        }
        updateEnabledState(*c);
    }
}

void Scene::objectDeactivated(GameObject& go) {
    if (callbacksSuspended()) return;
    std::vector<Component*> list;
    for (auto& c : go.components_) list.push_back(c.get());
    for (Component* c : list) {
        updateEnabledState(*c);
        stopRoutines(*c);
    }
}

void Scene::activateTree(GameObject& root) {
    if (callbacksSuspended()) return;
    if (!root.activeInHierarchy_) return;
    objectActivated(root);
    // Hooks may add or move children, so the walk uses a copy, and the parent test passes over a
    // child that has moved elsewhere in the meantime.
    std::vector<Transform*> kids = root.transform_->children_;
    for (Transform* k : kids)
        if (k->parent_ == root.transform_) activateTree(k->gameObject());
}

// ---- frame phases ------------------------------------------------------------------------------

void Scene::runStarts() {
    PhaseGuard guard(*this);
    std::vector<Component*> queue;
    // After the swap, components enabled by a start hook collect in a fresh queue and wait for the
    // next call.
    queue.swap(startQueue_);
    for (Component* c : queue) {
        // Cleared before the tests: a component disabled while queued is dropped here with
        // started_ still false, so its next enable can queue it again.
        c->startQueued_ = false;
        if (c->started_ || !c->enableCalled_ || c->destroyRequested_) continue;
        c->started_ = true;
        callSafely(*c, &Component::start, "start");
    }
}

namespace {
template <class Fn>
void forEachRunning(const std::vector<Component*>& list, Fn fn) {
    std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c && c->isActiveAndEnabled() && !c->destroyRequested()) fn(*c);
    }
}
}  // namespace

// started_ is private; the lambdas below are members' helpers.
void Scene::runFixedUpdate() {
    PhaseGuard guard(*this);
    // The length is read once, so components added by a hook wait for the next pass, and indexing
    // survives a reallocation. A null entry is the slot of a destroyed component that sweep has
    // not yet closed.
    std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (c && c->started_ && c->enableCalled_) callSafely(*c, &Component::fixedUpdate, "fixedUpdate");
    }
}

void Scene::runUpdate() {
    PhaseGuard guard(*this);
    std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (c && c->started_ && c->enableCalled_) callSafely(*c, &Component::update, "update");
    }
}

void Scene::runLateUpdate() {
    PhaseGuard guard(*this);
    std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = behaviours_[i];
        if (c && c->started_ && c->enableCalled_) callSafely(*c, &Component::lateUpdate, "lateUpdate");
    }
}

void Scene::runGui() {
    PhaseGuard guard(*this);
    forEachRunning(behaviours_, [&](Component& c) { callSafely(c, &Component::onGui, "onGui"); });
}

// ---- timers ------------------------------------------------------------------------------------

void Scene::addTimer(Component& owner, std::string_view method, float delay, float period) {
    if (!live_) return;
    auto t = std::make_unique<Timer>();
    t->owner = &owner;
    t->method = std::string(method);
    // A negative delay counts as zero. At game time 10, a delay of 0.5 makes the timer due at
    // 10.5.
    t->due = static_cast<double>(Time::time()) + std::max(0.0f, delay);
    t->period = period;
    t->seq = nextTimerSeq_++;
    timers_.push_back(std::move(t));
}

void Scene::cancelTimers(const Component& owner, std::string_view method) {
    for (auto& t : timers_)
        if (t->owner == &owner && (method.empty() || t->method == method)) t->cancelled = true;
    // During a phase the entries are only flagged, since runTimers may be holding pointers to
    // them.
    if (iterating_ == 0) std::erase_if(timers_, [](const auto& t) { return t->cancelled; });
}

bool Scene::hasTimer(const Component& owner, std::string_view method) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const auto& t) {
        return !t->cancelled && t->owner == &owner && (method.empty() || t->method == method);
    });
}

void Scene::invokeMethod(Component& c, const std::string& method) {
    try {
        if (!TypeRegistry::instance().callMethod(c, method))
            Log::error("Trying to Invoke method: " + typeNameOf(c) + "." + method + " couldn't be called.");
    } catch (const std::exception& e) {
        Log::error("Exception in " + typeNameOf(c) + "." + method + " on \"" + c.name() + "\": " + e.what());
    }
}

void Scene::runTimers() {
    double now = Time::time();
    long seqLimit = nextTimerSeq_;
    std::vector<Timer*> due;
    for (auto& t : timers_)
        if (!t->cancelled && t->seq < seqLimit && t->due <= now) due.push_back(t.get());
    // Calls go out by due time, and the stable sort keeps timers with equal times in the order
    // they were added.
    std::stable_sort(due.begin(), due.end(), [](Timer* a, Timer* b) { return a->due < b->due; });
    {
        PhaseGuard guard(*this);
        for (Timer* t : due) {
            // A repeating timer catches up when frames are longer than its period (bounded).
            for (int n = 0; n < 64 && !t->cancelled && t->due <= now; ++n) {
                // The timer is moved on or finished before its method runs, so hasTimer called
                // from a one-shot method no longer counts that timer. A cancel made by the method
                // is seen by the loop condition before the next repeat.
                if (t->period > 0)
                    t->due += t->period;
                else
                    t->cancelled = true;
                invokeMethod(*t->owner, t->method);
            }
        }
    }
    if (iterating_ == 0) std::erase_if(timers_, [](const auto& t) { return t->cancelled; });
}

// ---- routines ----------------------------------------------------------------------------------

RoutineId Scene::startRoutine(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    // On refusal the handle has not been released yet, so the Routine parameter destroys the
    // coroutine frame on return.
    if (!live_ || !owner.gameObject_->activeInHierarchy_ || owner.destroyRequested_) {
        Log::error("Coroutine couldn't be started because the the game object '" + owner.name() + "' is inactive!");
        return {};
    }
    auto e = std::make_unique<RoutineEntry>();
    e->owner = &owner;
    e->handle = routine.release();
    // Must be set before the first resume: a child awaited in that first step takes its owner from
    // this promise.
    e->handle.promise().owner = &owner;
    e->id = nextRoutineId_++;
    RoutineEntry* raw = e.get();
    routines_.push_back(std::move(e));
    resume(*raw);
    return RoutineId{raw->id};
}

bool Scene::startChildRoutine(Component* owner, Routine::Handle child) {
    // The awaiting Routine has already released the handle, so it has to be destroyed here or the
    // frame would leak.
    if (!owner) {
        child.destroy();
        return false;
    }
    auto e = std::make_unique<RoutineEntry>();
    e->owner = owner;
    e->handle = child;
    child.promise().owner = owner;
    e->id = nextRoutineId_++;
    RoutineEntry* raw = e.get();
    routines_.push_back(std::move(e));
    resume(*raw);
    return !raw->dead;  // still running: the parent waits
}

void Scene::resume(RoutineEntry& e) {
    if (e.dead) return;
    e.running++;
    // Clears the previous wait, predicate included; the next co_await writes a new one into the
    // promise.
    e.handle.promise().wait = {};
    e.handle.resume();
    e.running--;
    // A routine that stops itself, or deactivates its own object, is only flagged while its body
    // runs. Its frame is destroyed here, once control has come back from the coroutine.
    if (e.running == 0 && (e.cancelled || e.handle.done())) {
        e.handle.destroy();
        e.dead = true;
    }
}

void Scene::stopRoutine(const Component& owner, RoutineId id) {
    for (auto& e : routines_) {
        if (e->dead || e->owner != &owner || e->id != id.value) continue;
        e->cancelled = true;
        // A running routine is left to resume, which destroys the frame after the body suspends.
        if (e->running == 0) {
            e->handle.destroy();
            e->dead = true;
        }
    }
}

void Scene::stopRoutines(const Component& owner) {
    for (auto& e : routines_) {
        if (e->dead || e->owner != &owner) continue;
        e->cancelled = true;
        if (e->running == 0) {
            e->handle.destroy();
            e->dead = true;
        }
    }
}

std::size_t Scene::runningRoutines() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& e) { return !e->dead && !e->cancelled; }));
}

bool Scene::waitOver(const RoutineEntry& e, bool endOfFrame) const {
    const detail::Wait& w = e.handle.promise().wait;
    using K = detail::Wait::Kind;
    // The two passes share no routines: the end-of-frame pass takes only EndOfFrame waits, and the
    // ordinary pass refuses them.
    if (endOfFrame) return w.kind == K::EndOfFrame;
    switch (w.kind) {
        case K::None:
            return true;
        case K::NextFrame:
            // A routine that suspends in frame 7 goes on when the count reaches 8, so one started
            // during update is not resumed again by the same frame's routine phase.
            return Time::frameCount() > w.frame;
        case K::EndOfFrame:
            return false;
        case K::ScaledTime:
            return Time::time() >= w.until;
        case K::RealTime:
            return Time::unscaledTime() >= w.until;
        case K::Until: {
            try {
                return !w.predicate || w.predicate();
            } catch (const std::exception& ex) {
                Log::error(std::string("Exception in a routine's wait condition: ") + ex.what());
                // A condition that throws counts as met, so the routine moves on instead of
                // logging the same error every frame.
                return true;
            }
        }
    }
    return true;
}

void Scene::runRoutines() {
    PhaseGuard guard(*this);
    std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The reference holds even if resuming starts new routines and routines_ reallocates,
        // because the entries are allocated separately. Routines started during the walk have
        // already taken their first step and are not visited until a later pass.
        RoutineEntry& e = *routines_[i];
        if (e.dead || e.cancelled || e.running) continue;
        if (waitOver(e, false)) resume(e);
    }
}

void Scene::runEndOfFrameRoutines() {
    {
        PhaseGuard guard(*this);
        std::size_t n = routines_.size();
        for (std::size_t i = 0; i < n; ++i) {
            RoutineEntry& e = *routines_[i];
            if (e.dead || e.cancelled || e.running) continue;
            if (waitOver(e, true)) resume(e);
        }
    }
    if (iterating_ == 0) std::erase_if(routines_, [](const auto& e) { return e->dead; });
}

// ---- destruction -------------------------------------------------------------------------------

void Scene::destroy(Object* target, float delay) {
    if (!target || target->destroyRequested_) return;
    if (auto* t = dynamic_cast<Transform*>(target)) {
        Log::error("Destroying the Transform of \"" + t->name() + "\" is not allowed; destroy its object instead");
        return;
    }
    if (delay > 0) {
        // The Ref turns null if the target is destroyed some other way before the delay ends.
        // destroyRequested_ stays false until then, so the target keeps running and an immediate
        // destroy is still accepted.
        delayed_.push_back({Ref<Object>(target), static_cast<double>(Time::time()) + delay});
        return;
    }
    target->destroyRequested_ = true;
    destroyQueue_.push_back(target);
}

void Scene::destroyComponentNow(Component& c) {
    if (c.dead_) return;
    // Marked first, so a destroy of the same component from its own onDisable or onDestroy returns
    // at once.
    c.dead_ = true;
    c.destroyRequested_ = true;
    // With destroyRequested_ set the component can no longer count as enabled, so an enabled one
    // gets its onDisable here, ahead of onDestroy. One that never had awake gets no onDestroy.
    updateEnabledState(c);
    if (c.awoken_ && live_) callSafely(c, &Component::onDestroy, "onDestroy");
    for (auto& t : timers_)
        if (t->owner == &c) t->cancelled = true;
    stopRoutines(c);
    if (c.startQueued_) {
        // The start queue holds plain pointers, which would dangle once sweep frees the component.
        std::erase(startQueue_, &c);
        c.startQueued_ = false;
    }
    c.anchor()->target = nullptr;  // Refs read null from now on; the memory goes in sweep()
    deadComponents_ = true;
    if (c.slot_ != kNoSlot) {
        // Nulled rather than erased, so a phase walking by index does not skip a neighbour and the
        // other components' slot_ values stay right.
        behaviours_[c.slot_] = nullptr;
        behavioursHoles_ = true;
    }
}

void Scene::destroyObjectNow(GameObject& go) {
    if (go.dying_) return;
    go.dying_ = true;
    go.destroyRequested_ = true;
    Transform* p = go.transform_->parent_;
    go.refreshActive(p ? p->gameObject().activeInHierarchy_ : true);
    std::function<void(GameObject&)> kill = [&](GameObject& g) {
        g.dying_ = true;
        g.destroyRequested_ = true;
        g.dead_ = true;
        for (auto& c : g.components_) destroyComponentNow(*c);
        for (Transform* k : g.transform_->children_) kill(k->gameObject());
    };
    kill(go);
    // A second walk, after the whole subtree has had its onDestroy calls: until then the hooks can
    // still reach the subtree's objects through Refs.
    std::function<void(GameObject&)> unlink = [&](GameObject& g) {
        g.anchor()->target = nullptr;
        for (Transform* k : g.transform_->children_) unlink(k->gameObject());
    };
    unlink(go);
    // Only the top object is cut from the hierarchy. Its descendants stay linked to one another
    // and are freed together by sweep.
    if (p)
        std::erase(p->children_, go.transform_);
    else
        rootRemoved(go);
    go.transform_->parent_ = nullptr;
    deadObjects_ = true;
}

void Scene::sweep() {
    // A phase may hold pointers into these lists and to the dead objects: free nothing until it ends.
    if (iterating_ > 0) return;
    if (deadObjects_) {
        // Dead objects go first and take their components along, so the pass below only has to
        // look for dead components on surviving objects.
        std::erase_if(objects_, [](const auto& o) { return o->dead_; });
        deadObjects_ = false;
    }
    if (deadComponents_) {
        for (auto& o : objects_) std::erase_if(o->components_, [](const auto& c) { return c->dead_; });
        deadComponents_ = false;
    }
    if (behavioursHoles_) {
        std::erase(behaviours_, nullptr);
        // Closing holes shifts later components forward, so slots are numbered again: from A,
        // null, C, the component C moves from slot 2 to slot 1.
        for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = i;
        behavioursHoles_ = false;
    }
    std::erase_if(timers_, [](const auto& t) { return t->cancelled; });
    std::erase_if(routines_, [](const auto& e) { return e->dead; });
}

void Scene::flushDestroys() {
    double now = Time::time();
    for (auto& d : delayed_) {
        if (d.due > now) continue;
        if (Object* o = d.target.get()) {
            if (!o->destroyRequested_) {
                o->destroyRequested_ = true;
                destroyQueue_.push_back(o);
            }
        }
        // An emptied target marks the entry as handled. The erase below then drops it along with
        // entries whose target had already gone.
        d.target.reset();
    }
    std::erase_if(delayed_, [](const Delayed& d) { return !d.target; });
    // An onDestroy hook may request more destroys; they land in the emptied queue and are carried
    // out by another round of this same call.
    while (!destroyQueue_.empty()) {
        std::vector<Object*> batch;
        batch.swap(destroyQueue_);
        for (Object* o : batch) {
            if (auto* go = dynamic_cast<GameObject*>(o))
                destroyObjectNow(*go);
            else if (auto* c = dynamic_cast<Component*>(o))
                destroyComponentNow(*c);
        }
    }
    sweep();
}

void Scene::destroyImmediate(Object* target) {
    if (!target) return;
    if (auto* go = dynamic_cast<GameObject*>(target))
        destroyObjectNow(*go);
    else if (auto* c = dynamic_cast<Component*>(target)) {
        if (dynamic_cast<Transform*>(c)) return;
        destroyComponentNow(*c);
    }
    // The target may also be waiting in the queue from an earlier destroy, and the sweep that
    // follows can free it, so its pointer is taken out first.
    std::erase(destroyQueue_, target);
    sweep();
}

void Scene::keepOnLoad(GameObject& go) {
    // The mark goes on the root because clearForLoad looks only at roots, so the whole tree
    // containing the object is kept.
    Transform& root = go.transform_->root();
    root.gameObject().persistent_ = true;
}

void Scene::clearForLoad() {
    // Collected first, because destroyObjectNow removes each object from roots_ and would upset a
    // direct walk.
    std::vector<GameObject*> doomed;
    for (GameObject* r : roots_)
        if (!r->persistent_) doomed.push_back(r);
    for (GameObject* r : doomed) destroyObjectNow(*r);
    for (auto& d : delayed_) {
        Object* o = d.target.get();
        if (!o) continue;
        GameObject* g = dynamic_cast<GameObject*>(o);
        if (!g) g = &static_cast<Component*>(o)->gameObject();
        if (g->dead_) d.target.reset();
    }
    // Has to happen before sweep: the test reads dead_ through pointers whose objects sweep is
    // about to free. Requests for surviving objects stay queued.
    std::erase_if(destroyQueue_, [](Object* o) {
        auto* g = dynamic_cast<GameObject*>(o);
        if (!g) g = &static_cast<Component*>(o)->gameObject();
        return g->dead_;
    });
    sweep();
}

}  // namespace zv
