// A state machine for Animator, loaded from JSON under assets/Resources/Animation:
//
//   {"parameters": [{"name": "Colpito", "type": "trigger"}, {"name": "Vel", "type": "float", "default": 0}],
//    "layers": [{"name": "Base", "weight": 1, "defaultState": "Fermo",
//                "states": [{"name": "Fermo", "clip": "Animation/Clip/Fermo", "speed": 1, "loop": true,
//                            "transitions": [{"to": "Colpo", "conditions": [{"parameter": "Colpito", "mode": "if"}]}]},
//                           {"name": "Colpo", "clip": {"curves": [...], "events": [...]},
//                            "transitions": [{"to": "Fermo", "exitTime": 1}]}]}]}
//
// Parameter types: "bool", "trigger", "int", "float". Condition modes: "if" / "ifNot" (bool,
// trigger), "greater" / "less" (int, float; against "threshold"), "equals" / "notEqual" (int).
// A transition with "exitTime" waits until the state's normalized time reaches it (in a looping
// state with an exit time below 1, at that point of every pass); all its conditions must hold; the
// first transition that can go, goes, at once (no cross-fade), and takes the triggers it tested.
// A clip is a resource path (see AnimationClip.hpp) or an inline clip; a state without one lasts 0 s.
// Speed multiplies the animator's speed; a negative product plays the clip backwards from its end.
// The default state is "defaultState", or the layer's first state.
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.hpp"

namespace zv {

enum class ParameterType { Bool, Trigger, Int, Float };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0;  // bools and triggers 0 / 1
};

struct AnimatorCondition {
    int parameter = 0;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int target = 0;
    bool hasExitTime = false;
    float exitTime = 0;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    bool loop = false;
    std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    int findState(std::string_view name) const;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    int findParameter(std::string_view name) const;

    // Null when the whole file is unusable; a bad state, transition or condition is logged (with
    // `source`) and left out.
    static std::shared_ptr<AnimatorController> fromJson(const nlohmann::json& j, const std::string& source);
    static std::shared_ptr<AnimatorController> load(const std::string& file);

private:
    static std::shared_ptr<AnimatorController> read(const nlohmann::json& j, const std::string& source);
};

}  // namespace zv
