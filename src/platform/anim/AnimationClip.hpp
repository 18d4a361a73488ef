// Keyframed animation data, loaded from JSON (a clip file under assets/Resources, or inline in a
// controller's state):
//
//   {"length": 1.0,
//    "curves": [{"path": "Fiamma", "type": "Transform", "property": "position",
//                "interpolation": "smooth", "keys": [[0, [0, 0, 0]], [1, [0, 0.5, 0]]]},
//               {"path": "", "type": "SpriteRenderer", "property": "color.a", "keys": [[0, 1], [0.5, 0]]},
//               {"path": "", "type": "SpriteRenderer", "property": "sprite",
//                "keys": [[0, "sprites/Nave1"], [0.2, "sprites/Nave2"]]},
//               {"path": "Scudo", "type": "GameObject", "property": "active", "keys": [[0, false], [0.5, true]]}],
//    "events": [{"time": 1.0, "function": "FineAnimazione"}]}
//
// Times are seconds. "length" defaults to the latest key or event. A curve names an object by path
// below the animated one ("" itself), a registered component type (or "GameObject") and a property:
// see CurveBinding.hpp for what a property may be. Keys of numbers or lists of numbers interpolate
// ("linear" by default, "step", "smooth"); keys of other values (names, booleans) always step.
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zv {

enum class Interpolation { Linear, Step, Smooth };

struct Keyframe {
    float time = 0;
    std::vector<float> values;  // numeric keys
    nlohmann::json value;       // stepped keys
};

struct AnimationCurve {
    std::string path, type, property;
    Interpolation interpolation = Interpolation::Linear;
    bool numeric = true;
    std::vector<Keyframe> keys;  // sorted by time, at least one

    // Numeric value at `time` (held at the first and last key outside them).
    std::vector<float> sample(float time) const;
    // Index of the last key at or before `time` (0 before the first).
    std::size_t keyAt(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string function;
};

struct AnimationClip {
    std::string name;
    float length = 0;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEvent> events;

    // Null (errors logged with `source`) when the clip is broken; one bad curve or event is logged
    // and left out.
    static std::shared_ptr<AnimationClip> fromJson(const nlohmann::json& j, std::string name,
                                                   const std::string& source);
    static std::shared_ptr<AnimationClip> load(const std::string& file, std::string name);

private:
    static std::shared_ptr<AnimationClip> read(const nlohmann::json& j, std::string name, const std::string& source);
};

}  // namespace zv
