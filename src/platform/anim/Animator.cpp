/*
 * Runs a controller's states layer by layer. setController and onEnable lead to reset, which
 * builds one runtime layer per controller layer and one value per parameter, in the same order, so
 * an index into one serves for the other. advance then moves each layer's time, collects the
 * events passed, writes the pose and takes at most one transition per layer; the events' methods
 * are called after all layers are done. play and the parameter setters change only this state, and
 * their effect on the object shows at the next advance.
 */
#include "platform/anim/Animator.hpp"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimatorSystem.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/data/Resources.hpp"

namespace zv {

namespace {

float clipLength(const AnimatorState& st) {
    return st.clip ? st.clip->length : 0.0f;
}

AnimatorSystem* animationSystem() {
    Engine* e = Engine::instance();
    return e ? e->system<AnimatorSystem>() : nullptr;
}

// Calls `fn(position)` for each point `p` (0..1 within a pass) of the passes between `before` and
// `after`; only the first pass of a state that does not loop. The start is included on a fresh state.
template <class Fn>
void crossings(float p, float before, float after, bool loop, bool fresh, Fn&& fn) {
    constexpr float kMaxPasses = 64;  // a huge step (a stall) through a tiny loop reports this many at most
    // For p 0.25 and a looping step from 0.9 to 2.3, passes 0 to 2 give 0.25, 1.25 and 2.25, of
    // which the last two are reported.
    float first = loop ? std::max(std::floor(before), std::floor(after) - kMaxPasses) : 0.0f;
    float last = loop ? std::floor(after) : 0.0f;
    for (float k = first; k <= last; ++k) {
        float pos = k + p;
        // A point exactly at `before` was reported by the step that ended there, so it counts
        // again only when the state is fresh.
        if ((fresh ? pos >= before : pos > before) && pos <= after) fn(pos);
    }
}

}  // namespace

void Animator::setController(std::shared_ptr<AnimatorController> c) {
    controller_ = std::move(c);
    reset();
}

// When loading fails, the current controller keeps playing untouched.
bool Animator::setController(std::string_view path) {
    auto c = Resources::load<AnimatorController>(path);
    if (!c) {
        Log::error("Animator on \"" + name() + "\": controller \"" + std::string(path) + "\" not found");
        return false;
    }
    setController(std::move(c));
    return true;
}

void Animator::onEnable() {
    if (AnimatorSystem* s = animationSystem()) s->add(this);
    // reset clears layers_, which advance is walking through and holds references into, so it is
    // put off until the end of that loop.
    if (advancing_)
        resetPending_ = true;
    else
        reset();
}

void Animator::onDisable() {
    if (AnimatorSystem* s = animationSystem()) s->remove(this);
}

// Drops the curve bindings too, so they are made anew on the next pose. Without a controller there
// are no layers or values left, and lookups by layer or parameter fail from then on. speed and the
// list of already reported events are kept.
void Animator::reset() {
    stopped_ = false;
    layers_.clear();
    values_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->parameters) values_.push_back(p.defaultValue);
    layers_.resize(controller_->layers.size());
    for (std::size_t i = 0; i < layers_.size(); ++i) {
        const AnimatorLayer& l = controller_->layers[i];
        layers_[i].weight = l.weight;
        layers_[i].bindings.resize(l.states.size());
        if (!l.states.empty()) enter(static_cast<int>(i), l.defaultState, 0);
    }
}

// Null for a layer out of range and for one without states, whose index stays -1.
const AnimatorState* Animator::stateOf(int layer) const {
    if (!controller_ || layer < 0 || layer >= layerCount() || layers_[layer].state < 0) return nullptr;
    return &controller_->layers[layer].states[layers_[layer].state];
}

// Sets the state without posing it; `fresh` lets events and exit times lying exactly at the
// starting time count in the next advance.
void Animator::enter(int layer, int state, float normalizedTime) {
    Layer& l = layers_[layer];
    l.state = state;
    l.time = normalizedTime;
    l.fresh = true;
}

void Animator::play(std::string_view state, int layer, float normalizedTime) {
    if (!controller_) {
        Log::warning("Animator on \"" + name() + "\": no controller to play \"" + std::string(state) + "\" with");
        return;
    }
    int found = -1;
    if (layer < 0) {
        for (int i = 0; i < layerCount() && found < 0; ++i)
            if (controller_->layers[i].findState(state) >= 0)
                layer = i, found = controller_->layers[i].findState(state);
    } else if (layer < layerCount()) {
        found = controller_->layers[layer].findState(state);
    }
    if (found < 0) {
        Log::warning("Animator on \"" + name() + "\": no state \"" + std::string(state) + "\"" +
                     (layer >= 0 ? " on layer " + std::to_string(layer) : ""));
        return;
    }
    // Cleared before the test for a current state, so a plain play() of that state resumes it
    // after stopPlayback().
    stopped_ = false;
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (layers_[layer].state == found) return;
        normalizedTime = 0;
    }
    enter(layer, found, normalizedTime);
}

void Animator::pose(int layer) {
    const AnimatorState* st = stateOf(layer);
    Layer& l = layers_[layer];
    // A layer of weight 0 writes nothing, leaving the properties to other layers and code.
    if (!st || !st->clip || l.weight <= 0) return;
    float len = clipLength(*st);
    // At time 2.25 a looping state shows 0.25 of the clip, while one that does not loop stays at
    // 1, its end.
    float frac = st->loop ? l.time - std::floor(l.time) : std::clamp(l.time, 0.0f, 1.0f);
    // Time counts up in both directions, so backward play is mirrored here: a quarter into a 2
    // second clip, the pose is that of 1.5 s, not 0.5 s.
    float t = (speed * st->speed < 0 ? 1 - frac : frac) * len;
    // Bound on the first pose, not on entry: a controller read from a template is set before the
    // object's children exist.
    auto& bindings = l.bindings[l.state];
    if (!bindings) {
        bindings.emplace();
        for (const AnimationCurve& c : st->clip->curves) bindings->emplace_back(gameObject(), c, st->clip->name);
    }
    for (CurveBinding& b : *bindings) b.apply(t, l.weight);
}

// True when the exit time, if there is one, is reached and every condition holds. A transition
// with neither is taken at the first step.
bool Animator::canGo(const AnimatorTransition& t, const AnimatorState& st, float before, float after,
                     bool fresh) const {
    if (t.hasExitTime) {
        bool reached = false;
        // In a loop, an exit time below 1 opens once per pass, in the step that crosses it: 0.8
        // passes in a step from 0.7 to 0.9, then not again until 1.8. From 1 upwards it counts
        // total passes and stays reached.
        if (st.loop && t.exitTime < 1)
            crossings(t.exitTime, before, after, true, fresh, [&](float) { reached = true; });
        else
            reached = after >= t.exitTime;
        if (!reached) return false;
    }
    for (const AnimatorCondition& c : t.conditions) {
        float v = values_[c.parameter];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v > 0.5f;
                break;
            case ConditionMode::IfNot:
                ok = v <= 0.5f;
                break;
            case ConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case ConditionMode::Less:
                ok = v < c.threshold;
                break;
            case ConditionMode::Equals:
                // Compares with the whole part of the threshold, so 2.7 matches the value 2.
                ok = v == std::trunc(c.threshold);
                break;
            case ConditionMode::NotEqual:
                ok = v != std::trunc(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::advance(float dt) {
    if (!controller_ || stopped_) return;
    struct Due {
        float position;
        const std::string* function;
    };
    // Holds copies of the names, because an event's method may replace the controller and so free
    // the clips that own them.
    std::vector<std::string> due;
    advancing_ = true;
    for (int i = 0; i < layerCount(); ++i) {
        const AnimatorState* st = stateOf(i);
        if (!st) continue;
        Layer& l = layers_[i];
        const float len = clipLength(*st);
        const float v = speed * st->speed;
        const float before = l.time;
        float after = before;
        if (len > 0)
            after = before + std::fabs(v) * dt / len;
        else if (v != 0 && dt > 0)
            after = std::max(before, 1.0f);  // a state of no length is over at once
        // Copied before being cleared, since the events and canGo below must still know that the
        // state is just starting.
        const bool fresh = l.fresh;
        if (after != before) l.fresh = false;
        l.time = after;

        // At weight 0 a layer fires no events, though its time and transitions go on.
        if (st->clip && l.weight > 0 && (after != before || fresh)) {
            std::vector<Due> hits;
            for (const AnimationEvent& e : st->clip->events) {
                // An event beyond the clip's length is moved to the end of the pass. Playing
                // backward, one at 0.25 is met at 0.75.
                float p = len > 0 ? std::clamp(e.time / len, 0.0f, 1.0f) : 0.0f;
                if (v < 0) p = 1 - p;
                crossings(p, before, after, st->loop && len > 0, fresh, [&](float pos) {
                    hits.push_back({pos, &e.function});
                });
            }
            // Puts events in the order they are reached: in a loop stepping from 0.9 to 1.2, one
            // at 0.95 comes before one at 0.1, whose position is 1.1.
            std::stable_sort(hits.begin(), hits.end(),
                             [](const Due& a, const Due& b) { return a.position < b.position; });
            for (const Due& d : hits) due.push_back(*d.function);
        }
        // The old state is posed even if a transition follows, so properties the new state does
        // not animate keep the values of this step.
        pose(i);
        // The first transition in list order that can go wins; `break` keeps a layer from passing
        // through several states in one step.
        for (const AnimatorTransition& t : st->transitions) {
            if (!canGo(t, *st, before, after, fresh)) continue;
            // Triggers are used up only by a transition that is taken, and layers later in this
            // loop already see them at 0.
            for (const AnimatorCondition& c : t.conditions)
                if (controller_->parameters[c.parameter].type == ParameterType::Trigger) values_[c.parameter] = 0;
            // The new state starts at 0; time by which the step overshot the exit is not carried
            // over.
            enter(i, t.target, 0);
            pose(i);
            break;
        }
    }
    advancing_ = false;
    if (resetPending_) {
        resetPending_ = false;
        reset();
    }
    // Events last: their methods may play states, change parameters or destroy this object.
    Ref<Animator> self(this);
    for (const std::string& fn : due) {
        // `self` turns null once this object is destroyed, so it is tested before any member is
        // touched; the remaining events are dropped.
        if (!self || destroyRequested()) return;
        // insert succeeds only for a new name, so each missing method is reported once per
        // animator.
        if (!gameObject().sendMessage(fn) && unheard_.insert(fn).second)
            Log::warning("Animator on \"" + name() + "\": no component has a method \"" + fn +
                         "\" for an animation event");
    }
}

// Gives an index that is valid in both controller_->parameters and values_, or -1; `quiet` lets a
// caller try a type without a warning.
int Animator::parameter(std::string_view n, ParameterType type, bool quiet) const {
    int i = controller_ ? controller_->findParameter(n) : -1;
    if (i < 0) {
        if (!quiet) Log::warning("Animator on \"" + name() + "\": no parameter \"" + std::string(n) + "\"");
        return -1;
    }
    if (controller_->parameters[i].type != type) {
        if (!quiet)
            Log::warning("Animator on \"" + name() + "\": parameter \"" + std::string(n) + "\" is of another type");
        return -1;
    }
    return i;
}

void Animator::setBool(std::string_view n, bool v) {
    if (int i = parameter(n, ParameterType::Bool); i >= 0) values_[i] = v ? 1.0f : 0.0f;
}
void Animator::setTrigger(std::string_view n) {
    if (int i = parameter(n, ParameterType::Trigger); i >= 0) values_[i] = 1;
}
void Animator::resetTrigger(std::string_view n) {
    if (int i = parameter(n, ParameterType::Trigger); i >= 0) values_[i] = 0;
}
// Stored as a float like the other parameters, so exact only up to 16777216 either way.
void Animator::setInteger(std::string_view n, int v) {
    if (int i = parameter(n, ParameterType::Int); i >= 0) values_[i] = static_cast<float>(v);
}
void Animator::setFloat(std::string_view n, float v) {
    if (int i = parameter(n, ParameterType::Float); i >= 0) values_[i] = v;
}
bool Animator::getBool(std::string_view n) const {
    // Tried quietly first, so that reading a trigger gives no warning about its type; the second
    // lookup reports a real failure.
    int i = parameter(n, ParameterType::Bool, true);
    if (i < 0) i = parameter(n, ParameterType::Trigger);
    return i >= 0 && values_[i] > 0.5f;
}
int Animator::getInteger(std::string_view n) const {
    int i = parameter(n, ParameterType::Int);
    return i >= 0 ? static_cast<int>(values_[i]) : 0;
}
float Animator::getFloat(std::string_view n) const {
    int i = parameter(n, ParameterType::Float);
    return i >= 0 ? values_[i] : 0.0f;
}

// The -1 for an unknown name, passed on to play(), would mean a search through all layers.
int Animator::layerIndex(std::string_view n) const {
    for (int i = 0; i < layerCount(); ++i)
        if (controller_->layers[i].name == n) return i;
    return -1;
}

float Animator::layerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0.0f;
}

void Animator::setLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= layerCount()) {
        Log::warning("Animator on \"" + name() + "\": no layer " + std::to_string(layer));
        return;
    }
    // Lasts until the next reset, which restores the controller's weight.
    layers_[layer].weight = std::clamp(weight, 0.0f, 1.0f);
}

AnimatorStateInfo Animator::currentState(int layer) const {
    AnimatorStateInfo info;
    const AnimatorState* st = stateOf(layer);
    if (!st) return info;
    info.name = st->name;
    info.normalizedTime = layers_[layer].time;
    info.speed = speed * st->speed;
    info.loop = st->loop;
    // Counts the state's speed but not the animator's: a 2 second clip at state speed 0.5 gives 4.
    // At state speed 0 it is the plain clip length, avoiding a division by zero.
    info.length = st->speed != 0 ? clipLength(*st) / std::fabs(st->speed) : clipLength(*st);
    return info;
}

}  // namespace zv
