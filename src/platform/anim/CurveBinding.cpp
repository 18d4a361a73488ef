/*
 * Resolves an animation curve to a live object, component and property, then writes sampled values
 * to it. The constructor does the lookups and checks, and the kind it settles on steers every
 * later write; a failed lookup leaves the kind at None, which makes writing a no-op. On/off values
 * and non-numeric keys are stepped, while numbers are blended from the property's present value
 * towards the curve's by weight. Fields found through the type registry travel as JSON in both
 * directions, and a field that refuses a value switches its binding off.
 */
#include "platform/anim/CurveBinding.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Transform.hpp"
#include "platform/core/TypeRegistry.hpp"

namespace zv {

namespace {

// Unknown names give -2 rather than -1, because -1 in member_ already stands for the whole value.
int memberIndex(std::string_view m) {
    if (m == "x" || m == "r") return 0;
    if (m == "y" || m == "g") return 1;
    if (m == "z" || m == "b") return 2;
    if (m == "w" || m == "a") return 3;
    return -2;
}

// Searches the type itself before its bases, so a field of the derived type hides a base field of
// the same name.
const FieldInfo* findField(const TypeInfo* t, std::string_view name) {
    for (; t; t = t->base)
        if (const FieldInfo* f = t->field(name)) return f;
    return nullptr;
}

float component(Vec3 v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

// Blends `target` into `current` (all members, or only `member`) by `weight`.
Vec3 blend(Vec3 current, const std::vector<float>& target, int member, float weight) {
    // With current (0, 4, 0), target {10}, member 1 and weight 0.25, y becomes 4 + (10 - 4) * 0.25
    // = 5.5 and x and z stay. Member 3 changes nothing, and a two-number target leaves z alone.
    float c[3] = {current.x, current.y, current.z};
    if (member >= 0) {
        if (member < 3) c[member] += (target[0] - c[member]) * weight;
    } else {
        for (std::size_t i = 0; i < 3 && i < target.size(); ++i) c[i] += (target[i] - c[i]) * weight;
    }
    return {c[0], c[1], c[2]};
}

}  // namespace

// Keeps a pointer to the curve but a copy of the name, so the curve must stay in place for as long
// as the binding is used.
CurveBinding::CurveBinding(GameObject& root, const AnimationCurve& curve, const std::string& clipName)
    : curve_(&curve), clipName_(clipName) {
    // Only logs. Each caller returns at once with kind_ still, or again, None, so bound() is
    // false.
    auto miss = [&](const std::string& why) {
        Log::warning("Animation \"" + clipName + "\" on \"" + root.name() + "\": " + why + "; that curve is left out");
    };
    GameObject* target = &root;
    if (!curve.path.empty()) {
        Transform* t = root.transform().find(curve.path);
        if (!t) {
            miss("no child \"" + curve.path + "\"");
            return;
        }
        target = &t->gameObject();
    }
    object_ = target;
    std::string property = curve.property;
    // "color.a" splits into property "color" and member 3. A single member takes one number per
    // key; the first key is looked at here, so a curve with a member needs at least one key.
    if (auto dot = property.find('.'); dot != std::string::npos) {
        member_ = memberIndex(std::string_view(property).substr(dot + 1));
        property.resize(dot);
        if (member_ < -1) {
            miss("unknown member in \"" + curve.property + "\"");
            return;
        }
        if (!curve.numeric || curve.keys[0].values.size() != 1) {
            miss("\"" + curve.property + "\" takes numbers");
            return;
        }
    }
    if (curve.type == "GameObject") {
        if (property != "active") {
            miss("a GameObject curve animates \"active\" only");
            return;
        }
        kind_ = Kind::Active;
        return;
    }
    if (curve.type == "Transform") {
        if (property == "position")
            kind_ = Kind::Position;
        else if (property == "scale")
            kind_ = Kind::Scale;
        else if (property == "rotation")
            kind_ = Kind::Rotation;
        else {
            miss("a Transform curve animates position, scale or rotation, not \"" + property + "\"");
            return;
        }
        // Must be refused here: apply() sends non-numeric keys through field_, which stays null
        // for a Transform.
        if (!curve.numeric) {
            kind_ = Kind::None;
            {
                miss("\"" + curve.property + "\" takes numbers");
                return;
            }
        }
        component_ = &target->transform();
        return;
    }
    Component* c = target->getComponent(curve.type);
    if (!c) {
        miss("no " + curve.type + " on \"" + target->name() + "\"");
        return;
    }
    component_ = c;
    // Tested before the registry, so "enabled" always means the component's own switch, even if
    // the type registers a field of that name.
    if (property == "enabled") {
        kind_ = Kind::Enabled;
        return;
    }
    field_ = findField(c->typeInfo(), property);
    if (!field_) {
        miss(curve.type + " has no field \"" + property + "\"");
        return;
    }
    kind_ = Kind::Field;
}

// A weight of 0 or less writes nothing. Above that, stepped values are written in full, and
// numbers are blended with the weight capped at 1 so that they cannot overshoot.
void CurveBinding::apply(float time, float weight) {
    if (kind_ == Kind::None || weight <= 0) return;
    GameObject* go = object_.get();
    if (!go) return;
    const AnimationCurve& c = *curve_;
    if (kind_ == Kind::Active || kind_ == Kind::Enabled) {
        const Keyframe& k = c.keys[c.keyAt(time)];
        // A number is on above 0.5, so 0.5 itself is off. A boolean counts as it is, and any other
        // value is on unless it is null.
        bool on = c.numeric ? k.values[0] > 0.5f : (k.value.is_boolean() ? k.value.get<bool>() : !k.value.is_null());
        if (kind_ == Kind::Active) {
            // Calls the setter only on a real change, so a held key does not switch the object
            // again each frame.
            if (go->activeSelf() != on) go->setActive(on);
        } else if (Component* comp = component_.get(); comp && comp->enabled() != on) {
            comp->setEnabled(on);
        }
        return;
    }
    if (!c.numeric) {
        // Names (sprites) are written when the key changes, not every frame: each write loads by path.
        std::size_t key = c.keyAt(time);
        // lastKey_ starts at the largest size_t, which matches no key, so the first call writes. A
        // change made elsewhere to the field is not overwritten until the key changes.
        if (key != lastKey_) writeField(c.keys[key].value);
        lastKey_ = key;
        return;
    }
    applyNumbers(c.sample(time), std::min(weight, 1.0f));
}

void CurveBinding::applyNumbers(const std::vector<float>& v, float weight) {
    Component* comp = component_.get();
    if (!comp) return;
    if (kind_ == Kind::Position || kind_ == Kind::Scale || kind_ == Kind::Rotation) {
        // The cast holds because the constructor stores a Transform in component_ for these three
        // kinds.
        auto& t = static_cast<Transform&>(*comp);
        if (kind_ == Kind::Position)
            t.setLocalPosition(blend(t.localPosition(), v, member_, weight));
        else if (kind_ == Kind::Scale)
            t.setLocalScale(blend(t.localScale(), v, member_, weight));
        else {
            // Euler angles read back in [0, 360): blend along the shorter way round.
            Vec3 now = t.localEulerAngles();
            std::vector<float> near = v;
            for (std::size_t i = 0; i < near.size() && i < 3; ++i) {
                int axis = member_ >= 0 ? member_ : static_cast<int>(i);
                if (axis < 3 && weight < 1)
                    near[i] = component(now, axis) + math::deltaAngle(component(now, axis), v[i]);
            }
            t.setLocalEulerAngles(blend(now, near, member_, weight));
        }
        return;
    }
    // write() turns the field into JSON and read() takes it back. Starting from the present value
    // lets a single member change while its siblings keep theirs.
    nlohmann::json current = field_->write(*comp);
    nlohmann::json out;
    if (member_ >= 0) {
        if (!current.is_array() || static_cast<int>(current.size()) <= member_ || !current[member_].is_number()) {
            Log::warning("Animation \"" + clipName_ + "\": " + curve_->type + "." + curve_->property +
                         " is not a list of numbers; that curve is left out");
            kind_ = Kind::None;
            return;
        }
        float now = current[member_].get<float>();
        current[member_] = now + (v[0] - now) * weight;
        out = std::move(current);
    } else if (v.size() == 1) {
        // If the field does not come out as a number there is nothing to blend from, so the start
        // is the target itself and the weight has no effect. From 2 towards 6 at weight 0.25 the
        // result is 3.
        float now = current.is_number() ? current.get<float>() : v[0];
        out = now + (v[0] - now) * weight;
    } else {
        out = nlohmann::json::array();
        for (std::size_t i = 0; i < v.size(); ++i) {
            float now =
                current.is_array() && i < current.size() && current[i].is_number() ? current[i].get<float>() : v[i];
            out.push_back(now + (v[i] - now) * weight);
        }
    }
    writeField(out);
}

void CurveBinding::writeField(const nlohmann::json& value) {
    Component* comp = component_.get();
    if (!comp) return;
    LoadContext ctx;
    ctx.file = "animation " + clipName_;
    ctx.objectPath = comp->gameObject().name();
    field_->read(*comp, value, ctx);
    if (ctx.errors > 0) kind_ = Kind::None;  // logged by the context; one message, not one a frame
}

}  // namespace zv
