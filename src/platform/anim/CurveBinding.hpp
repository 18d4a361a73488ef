// Ties one curve of a clip to the object and property it animates, resolved once when a state is
// first entered.
//
// Properties: on "Transform", "position", "scale" and "rotation" (local; rotation as Euler degrees),
// whole ([x, y] or [x, y, z]) or one member ("position.y"); on "GameObject", "active"; on any
// component type, "enabled"; any other name is a registered field of that type, written through the
// type registry with the key's value as data would give it (so "color" takes [r, g, b, a], "sprite" a
// resource path), or one member of a list field ("color.a": x y z w / r g b a).
// A layer with a weight below 1 blends numbers towards its value by that weight; stepped values are
// written whenever the layer's weight is above 0.
#pragma once
#include <string>

#include "platform/anim/AnimationClip.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Object.hpp"

namespace zv {

struct FieldInfo;

class CurveBinding {
public:
    // Logs a warning (naming `clipName`) and binds nothing when the target is missing.
    CurveBinding(GameObject& root, const AnimationCurve& curve, const std::string& clipName);

    bool bound() const { return kind_ != Kind::None; }
    // Writes the curve's value at `time` (seconds into the clip).
    void apply(float time, float weight);

private:
    enum class Kind { None, Position, Scale, Rotation, Active, Enabled, Field };
    void applyNumbers(const std::vector<float>& v, float weight);
    void writeField(const nlohmann::json& value);

    const AnimationCurve* curve_;
    std::string clipName_;
    Kind kind_ = Kind::None;
    int member_ = -1;  // -1: the whole value
    Ref<GameObject> object_;
    Ref<Component> component_;
    const FieldInfo* field_ = nullptr;
    std::size_t lastKey_ = static_cast<std::size_t>(-1);
};

}  // namespace zv
