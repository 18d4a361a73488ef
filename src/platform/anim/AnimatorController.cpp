/*
 * Turns a JSON description of a state machine into parameters, layers, states and transitions that
 * refer to each other by index. The text is parsed, checked for its outer shape, then read piece
 * by piece, with parameters before layers because conditions look them up in the half-built
 * controller. Within a layer, states come before transitions for the same reason. A faulty piece
 * is logged with the source name and skipped, while a value whose kind the JSON library refuses
 * raises an exception that ends in a null controller.
 */
#include "platform/anim/AnimatorController.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"
#include "platform/data/Resources.hpp"

namespace zv {

namespace {

using Json = nlohmann::json;

// Prefixes messages with where the JSON came from. It holds a reference, so the string given to
// read() must outlive it.
struct Reader {
    const std::string& source;
    void error(const std::string& where, const std::string& why) const {
        Log::error("AnimatorController " + source + ": " + where + ": " + why);
    }
};

// On any other spelling t stays untouched and the result is false. The match is case-sensitive, so
// "Bool" is refused.
bool parseType(const std::string& s, ParameterType& t) {
    if (s == "bool")
        t = ParameterType::Bool;
    else if (s == "trigger")
        t = ParameterType::Trigger;
    else if (s == "int")
        t = ParameterType::Int;
    else if (s == "float")
        t = ParameterType::Float;
    else
        return false;
    return true;
}

bool parseMode(const std::string& s, ConditionMode& m) {
    static const std::pair<const char*, ConditionMode> modes[] = {
        {"if", ConditionMode::If},     {"ifNot", ConditionMode::IfNot},   {"greater", ConditionMode::Greater},
        {"less", ConditionMode::Less}, {"equals", ConditionMode::Equals}, {"notEqual", ConditionMode::NotEqual}};
    for (auto& [name, mode] : modes)
        if (s == name) return m = mode, true;
    return false;
}

// The modes each parameter type can be tested with.
bool modeFits(ConditionMode m, ParameterType t) {
    switch (m) {
        case ConditionMode::If:
        case ConditionMode::IfNot:
            return t == ParameterType::Bool || t == ParameterType::Trigger;
        case ConditionMode::Greater:
        case ConditionMode::Less:
            return t == ParameterType::Int || t == ParameterType::Float;
        case ConditionMode::Equals:
        case ConditionMode::NotEqual:
            return t == ParameterType::Int;
    }
    // Reached only by a value outside the enum, as each named mode returns above.
    return false;
}

// Returns false with the reason in `why`, and `out` may then be half filled. `ctl` must already
// hold its parameters, since the condition stores an index into that list. With "Colpito" and the
// float "Vel" read in that order, mode "greater" on "Vel" with threshold 0.5 gives parameter 1,
// Greater, 0.5.
bool readCondition(const Json& c, const AnimatorController& ctl, AnimatorCondition& out, std::string& why) {
    if (!c.is_object() || !c.contains("parameter") || !c["parameter"].is_string())
        return why = "a condition needs \"parameter\"", false;
    std::string name = c["parameter"].get<std::string>();
    out.parameter = ctl.findParameter(name);
    if (out.parameter < 0) return why = "unknown parameter \"" + name + "\"", false;
    ParameterType type = ctl.parameters[out.parameter].type;
    // Bools and triggers default to "if". For ints and floats the default is an empty string,
    // which parseMode refuses, so a numeric condition must spell out its mode.
    std::string mode = c.value("mode", type == ParameterType::Bool || type == ParameterType::Trigger ? "if" : "");
    if (!parseMode(mode, out.mode)) return why = "unknown mode \"" + mode + "\"", false;
    if (!modeFits(out.mode, type)) return why = "mode \"" + mode + "\" does not fit parameter \"" + name + "\"", false;
    // Without a threshold the field keeps its 0, so a bare "greater" means above zero.
    if (c.contains("threshold")) {
        if (!c["threshold"].is_number()) return why = "\"threshold\" must be a number", false;
        out.threshold = c["threshold"].get<float>();
    }
    return true;
}

// Null JSON means a state without a clip and is no error. A path that does not load is logged and
// also gives null, so the state itself is kept and transitions to it still resolve.
std::shared_ptr<AnimationClip> readClip(const Json& clip, const std::string& stateName, const Reader& r) {
    if (clip.is_null()) return nullptr;
    if (clip.is_string()) {
        auto c = Resources::load<AnimationClip>(clip.get<std::string>());
        if (!c) r.error("state \"" + stateName + "\"", "clip \"" + clip.get<std::string>() + "\" not found");
        return c;
    }
    return AnimationClip::fromJson(clip, stateName, r.source + " state \"" + stateName + "\"");
}

void readLayer(const Json& l, std::size_t index, AnimatorController& ctl, const Reader& r) {
    AnimatorLayer layer;
    std::vector<const Json*> written;  // the JSON of each accepted state, for its transitions
    layer.name = l.is_object() ? l.value("name", "Layer " + std::to_string(index)) : "";
    std::string where = "layer \"" + layer.name + "\"";
    if (!l.is_object() || !l.contains("states") || !l["states"].is_array()) {
        r.error(where, "a layer needs a list of \"states\"");
        ctl.layers.push_back(std::move(layer));  // kept, so layer indices stay as written
        return;
    }
    // A weight that is missing or not a number leaves the layer at 1; 1.5 becomes 1 and -0.2
    // becomes 0.
    if (l.contains("weight") && l["weight"].is_number())
        layer.weight = std::clamp(l["weight"].get<float>(), 0.0f, 1.0f);
    for (const auto& s : l["states"]) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            r.error(where, "a state needs a \"name\"");
            continue;
        }
        AnimatorState st;
        st.name = s["name"].get<std::string>();
        // The first state of a name wins. Testing before readClip keeps a duplicate's clip from
        // being loaded for nothing.
        if (layer.findState(st.name) >= 0) {
            r.error(where, "state \"" + st.name + "\" is named twice");
            continue;
        }
        st.speed = s.contains("speed") && s["speed"].is_number() ? s["speed"].get<float>() : 1.0f;
        st.loop = s.value("loop", false);
        st.clip = readClip(s.value("clip", Json()), st.name, r);
        // Both lists grow together, so written[i] is the JSON of states[i]; a skipped state enters
        // neither. The pointers stay valid because the JSON outlives this call.
        layer.states.push_back(std::move(st));
        written.push_back(&s);
    }
    // Transitions second, so that they may name any state of the layer.
    for (std::size_t self = 0; self < written.size(); ++self) {
        const Json& s = *written[self];
        if (!s.contains("transitions")) continue;
        std::string from = where + " state \"" + layer.states[self].name + "\"";
        if (!s["transitions"].is_array()) {
            r.error(from, "\"transitions\" must be a list");
            continue;
        }
        for (const auto& t : s["transitions"]) {
            AnimatorTransition tr;
            if (!t.is_object()) {
                r.error(from, "a transition must be an object");
                continue;
            }
            std::string target = t.value("to", "");
            tr.target = layer.findState(target);
            if (tr.target < 0) {
                r.error(from, "transition to unknown state \"" + target + "\"");
                continue;
            }
            if (t.contains("exitTime")) {
                if (!t["exitTime"].is_number() || t["exitTime"].get<float>() < 0) {
                    r.error(from, "\"exitTime\" must be a normalized time of 0 or more");
                    continue;
                }
                // A separate flag is needed because 0 is a valid exit time.
                tr.hasExitTime = true;
                tr.exitTime = t["exitTime"].get<float>();
            }
            bool ok = true;
            for (const auto& c : t.value("conditions", Json::array())) {
                AnimatorCondition cond;
                std::string why;
                // One bad condition drops the whole transition: all conditions must hold, so
                // leaving out just that one would let the transition fire on fewer tests than
                // written.
                if (!readCondition(c, ctl, cond, why)) {
                    r.error(from, why);
                    ok = false;
                    break;
                }
                tr.conditions.push_back(cond);
            }
            if (ok && !tr.hasExitTime && tr.conditions.empty()) {
                r.error(from, "a transition to \"" + target +
                                  "\" with neither exit time nor conditions would fire every frame");
                ok = false;
            }
            if (ok) layer.states[self].transitions.push_back(std::move(tr));
        }
    }
    // Without this key the index stays 0. A name that is unknown, or whose state was skipped
    // above, falls back to 0 as well; in a layer without states, 0 names no element.
    if (l.contains("defaultState")) {
        std::string d = l["defaultState"].is_string() ? l["defaultState"].get<std::string>() : "";
        layer.defaultState = layer.findState(d);
        if (layer.defaultState < 0) {
            r.error(where, "default state \"" + d + "\" not found; the first state is used");
            layer.defaultState = 0;
        }
    }
    ctl.layers.push_back(std::move(layer));
}

}  // namespace

int AnimatorLayer::findState(std::string_view n) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == n) return static_cast<int>(i);
    return -1;
}

// Gives the first match, or -1. Conditions keep this index, so the list must not be reordered once
// layers are read.
int AnimatorController::findParameter(std::string_view n) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == n) return static_cast<int>(i);
    return -1;
}

// Catches what read() lets escape: value() throws when a key is present with another kind, as in
// "loop": "yes". Such a slip costs the whole controller, unlike the errors that Reader logs.
std::shared_ptr<AnimatorController> AnimatorController::fromJson(const Json& j, const std::string& source) {
    try {
        return read(j, source);
    } catch (const Json::exception& e) {
        // A value of the wrong kind where a name, flag or list was expected.
        Log::error("AnimatorController " + source + ": " + e.what());
        return nullptr;
    }
}

std::shared_ptr<AnimatorController> AnimatorController::read(const Json& j, const std::string& source) {
    Reader r{source};
    if (!j.is_object() || !j.contains("layers") || !j["layers"].is_array()) {
        r.error("file", "expected an object with a list of \"layers\"");
        return nullptr;
    }
    auto ctl = std::make_shared<AnimatorController>();
    for (const auto& p : j.value("parameters", Json::array())) {
        AnimatorParameter param;
        // The order of these tests matters, because value() throws on anything but an object.
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() ||
            !parseType(p.value("type", ""), param.type)) {
            r.error("parameters",
                    "a parameter needs a \"name\" and a \"type\" (bool, trigger, int, float): " + p.dump());
            continue;
        }
        param.name = p["name"].get<std::string>();
        if (p.contains("default")) {
            const Json& d = p["default"];
            param.defaultValue = d.is_boolean() ? (d.get<bool>() ? 1.0f : 0.0f) : d.is_number() ? d.get<float>() : 0.0f;
        }
        // Values are stored as floats whatever their type, so ints are cut towards zero here: 2.7
        // becomes 2 and -2.7 becomes -2.
        if (param.type == ParameterType::Int) param.defaultValue = std::trunc(param.defaultValue);
        ctl->parameters.push_back(std::move(param));
    }
    for (std::size_t i = 0; i < j["layers"].size(); ++i) readLayer(j["layers"][i], i, *ctl, r);
    return ctl;
}

std::shared_ptr<AnimatorController> AnimatorController::load(const std::string& file) {
    std::string err;
    auto text = fs::readText(file, &err);
    if (!text) {
        Log::error("AnimatorController: cannot read " + file + ": " + err);
        return nullptr;
    }
    // The last argument turns parse exceptions off. Bad text comes back as a discarded value
    // instead, which matters because the catch in fromJson does not cover this call.
    auto j = Json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        Log::error("AnimatorController: " + file + " is not valid JSON");
        return nullptr;
    }
    return fromJson(j, file);
}

}  // namespace zv
