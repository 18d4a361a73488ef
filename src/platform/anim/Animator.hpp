// Plays an AnimatorController on its object: one current state per layer, advanced once per frame
// by the animation system (after every update, before timers and late update), which then writes the
// clips' curves, takes transitions and calls the events' methods.
//
// Time: "updateMode" 0 (normal) runs on scaled frame time, 1 (unscaled) on unscaled time, so it
// runs at time scale 0. Normalized time counts passes through the clip from the state's start,
// whichever way it plays: 0.5 is half way, 1 one full pass, 2.5 half way through the third pass of
// a looping state (a non-looping state holds its last pose after 1 and keeps counting).
// Events call every registered method of that name on the animator's object's components, once per
// pass, when the playhead reaches their time (an event at 0 fires on the first frame of a state).
// Enabling the animator (or activating its object) starts every layer over in its default state with
// the parameters at their defaults; disabling freezes it.
#pragma once
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.hpp"
#include "platform/anim/CurveBinding.hpp"
#include "platform/core/Component.hpp"

namespace zv {

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 1 };

struct AnimatorStateInfo {
    std::string name;          // "" when the layer has no state
    float normalizedTime = 0;  // see the header comment
    float length = 0;          // seconds of one pass at the state's speed
    float speed = 1;           // the state's speed times the animator's
    bool loop = false;
    bool isName(std::string_view n) const { return !name.empty() && name == n; }
};

class Animator : public Component {
public:
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    std::shared_ptr<AnimatorController> controller() const { return controller_; }
    // Starts over with the new controller (null stops animating).
    void setController(std::shared_ptr<AnimatorController> c);
    // By resource path ("Animation/MappaFx"); false (logged) when it does not load.
    bool setController(std::string_view path);

    // Plays `state` on `layer` (-1: the first layer that has it) from `normalizedTime`; the default
    // (minus infinity) restarts a state that is not current and leaves a current one running.
    // An unknown state is logged and changes nothing.
    void play(std::string_view state, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
    // Holds every layer where it is until the next play() or enabling.
    void stopPlayback() { stopped_ = true; }

    // Parameters; an unknown name or one of another type is logged and ignored (getters give 0).
    void setBool(std::string_view name, bool v);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setInteger(std::string_view name, int v);
    void setFloat(std::string_view name, float v);
    bool getBool(std::string_view name) const;
    int getInteger(std::string_view name) const;
    float getFloat(std::string_view name) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    int layerIndex(std::string_view name) const;
    float layerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);
    AnimatorStateInfo currentState(int layer) const;

    // Advances by `dt` seconds (the animation system passes the frame time of updateMode).
    void advance(float dt);

    void onEnable() override;
    void onDisable() override;

private:
    struct Layer {
        int state = -1;
        float time = 0;     // normalized
        bool fresh = true;  // nothing played yet in this state: its start is still ahead
        float weight = 1;
        std::vector<std::optional<std::vector<CurveBinding>>> bindings;  // per state, on its first pose
    };
    void reset();
    void enter(int layer, int state, float normalizedTime);
    void pose(int layer);
    bool canGo(const AnimatorTransition& t, const AnimatorState& st, float before, float after, bool fresh) const;
    int parameter(std::string_view name, ParameterType type, bool quiet = false) const;
    const AnimatorState* stateOf(int layer) const;

    std::shared_ptr<AnimatorController> controller_;
    std::vector<Layer> layers_;
    std::vector<float> values_;
    std::set<std::string> unheard_;  // events with no receiver, reported once
    bool stopped_ = false;
    bool advancing_ = false;  // inside advance(): an enabling by a curve waits for its end
    bool resetPending_ = false;
};

}  // namespace zv
