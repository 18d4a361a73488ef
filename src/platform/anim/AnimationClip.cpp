/*
 * Turns clip JSON into curves and events, and evaluates curves at a given time. load reads and
 * parses a file and hands the result to fromJson, which runs read inside a guard against JSON
 * exceptions; read takes each curve through readCurve and readKey. These establish what keyAt and
 * sample rely on without checking: at least one key, keys sorted by time, and the same number of
 * values in each key of a numeric curve.
 */
#include "platform/anim/AnimationClip.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"

namespace zv {

namespace {

// A single number becomes a list of one and a non-empty list of numbers is taken as it is;
// anything else, an empty or mixed list included, is kept as JSON and marked non-numeric. List
// values are appended, so `out` must come in fresh.
bool readKey(const nlohmann::json& k, Keyframe& out, bool& numeric) {
    if (!k.is_array() || k.size() != 2 || !k[0].is_number()) return false;
    out.time = k[0].get<float>();
    // A time such as 1e300 fits JSON's double but becomes infinite as a float, which would spoil
    // the interpolation in sample.
    if (!std::isfinite(out.time)) return false;
    const nlohmann::json& v = k[1];
    if (v.is_number()) {
        out.values = {v.get<float>()};
        numeric = true;
    } else if (v.is_array() && !v.empty() && std::all_of(v.begin(), v.end(), [](auto& e) { return e.is_number(); })) {
        for (auto& e : v) out.values.push_back(e.get<float>());
        numeric = true;
    } else {
        out.value = v;
        numeric = false;
    }
    return true;
}

// On failure the comma expressions store the reason in `why` and then return false. One bad key
// rejects the whole curve, and the caller must then discard what `curve` holds so far.
bool readCurve(const nlohmann::json& c, AnimationCurve& curve, std::string& why) {
    if (!c.is_object()) return why = "a curve must be an object", false;
    for (const char* key : {"type", "property"})
        if (!c.contains(key) || !c[key].is_string()) return why = std::string("a curve needs \"") + key + "\"", false;
    curve.type = c["type"].get<std::string>();
    curve.property = c["property"].get<std::string>();
    curve.path = c.value("path", "");
    std::string interp = c.value("interpolation", "linear");
    if (interp == "linear")
        curve.interpolation = Interpolation::Linear;
    else if (interp == "step")
        curve.interpolation = Interpolation::Step;
    else if (interp == "smooth")
        curve.interpolation = Interpolation::Smooth;
    else
        return why = "unknown interpolation \"" + interp + "\" (linear, step, smooth)", false;
    if (!c.contains("keys") || !c["keys"].is_array() || c["keys"].empty())
        return why = "\"keys\" must be a list of [time, value]", false;
    for (const auto& k : c["keys"]) {
        Keyframe key;
        bool numeric = true;
        if (!readKey(k, key, numeric)) return why = "a key must be [time, value]: " + k.dump(), false;
        // The first key in the file sets the kind and size for the rest: after [0, [0, 0, 0]], a
        // key [1, 5] is refused, having 1 value against 3.
        if (curve.keys.empty())
            curve.numeric = numeric;
        else if (numeric != curve.numeric || (numeric && key.values.size() != curve.keys[0].values.size()))
            return why = "keys of one curve must all have the same kind of value", false;
        curve.keys.push_back(std::move(key));
    }
    // Stable, so keys that share a time keep their file order; two keys at time 1 make a jump
    // there, from the first one's value to the second's.
    std::stable_sort(curve.keys.begin(), curve.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    if (!curve.numeric) curve.interpolation = Interpolation::Step;
    return true;
}

}  // namespace

// upper_bound gives the first key later than `time`, and the one before it is the answer. With
// keys at 0, 0.5 and 1, both 0.5 and 0.7 give index 1; of keys with equal times the last is
// chosen.
std::size_t AnimationCurve::keyAt(float time) const {
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    return it == keys.begin() ? 0 : static_cast<std::size_t>(it - keys.begin() - 1);
}

// Needs a curve with at least one key. A non-numeric curve returns an empty list, since its keys
// hold their value as JSON.
std::vector<float> AnimationCurve::sample(float time) const {
    std::size_t i = keyAt(time);
    if (time <= keys.front().time || i + 1 >= keys.size() || interpolation == Interpolation::Step)
        return keys[i].values;
    const Keyframe& a = keys[i];
    const Keyframe& b = keys[i + 1];
    // Cannot divide by zero: keyAt puts a at or before `time` and b strictly after it.
    float t = (time - a.time) / (b.time - a.time);
    // Eases in and out with both ends unchanged: 0.25 becomes 0.0625 * 2.5 = 0.156.
    if (interpolation == Interpolation::Smooth) t = t * t * (3 - 2 * t);
    std::vector<float> out(a.values.size());
    for (std::size_t k = 0; k < out.size(); ++k) out[k] = a.values[k] + (b.values[k] - a.values[k]) * t;
    return out;
}

std::shared_ptr<AnimationClip> AnimationClip::fromJson(const nlohmann::json& j, std::string name,
                                                       const std::string& source) {
    // A JSON exception thrown while reading is turned into a logged null here and does not reach
    // the caller.
    try {
        return read(j, std::move(name), source);
    } catch (const nlohmann::json::exception& e) {
        Log::error("AnimationClip " + source + ": " + e.what());
        return nullptr;
    }
}

std::shared_ptr<AnimationClip> AnimationClip::read(const nlohmann::json& j, std::string name,
                                                   const std::string& source) {
    if (!j.is_object()) {
        Log::error("AnimationClip " + source + ": expected an object with \"curves\" and \"events\"");
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    // Starts at 0, so a clip whose keys all have negative times gets length 0 by default.
    float latest = 0;
    for (const char* list : {"curves", "events"})
        if (j.contains(list) && !j[list].is_array()) {
            Log::error("AnimationClip " + source + ": \"" + list + "\" must be a list");
            return nullptr;
        }
    if (j.contains("curves")) {
        for (std::size_t i = 0; i < j["curves"].size(); ++i) {
            AnimationCurve curve;
            std::string why;
            if (!readCurve(j["curves"][i], curve, why)) {
                Log::error("AnimationClip " + source + ": curve " + std::to_string(i) + ": " + why);
                continue;
            }
            // The keys are sorted by now, so the last one is the latest; it must be read before
            // the curve is moved away.
            latest = std::max(latest, curve.keys.back().time);
            clip->curves.push_back(std::move(curve));
        }
    }
    if (j.contains("events")) {
        for (const auto& e : j["events"]) {
            if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("function") ||
                !e["function"].is_string()) {
                Log::error("AnimationClip " + source + ": an event needs \"time\" and \"function\": " + e.dump());
                continue;
            }
            // Events stay in file order; Animator::advance sorts those that fall due in one step.
            clip->events.push_back({e["time"].get<float>(), e["function"].get<std::string>()});
            latest = std::max(latest, clip->events.back().time);
        }
    }
    // A valid "length" replaces this even when shorter: with the last key at 1, a length of 0.5
    // ends the clip at 0.5. A bad one is logged and the computed value stays.
    clip->length = latest;
    if (j.contains("length")) {
        if (j["length"].is_number() && j["length"].get<float>() >= 0)
            clip->length = j["length"].get<float>();
        else
            Log::error("AnimationClip " + source + ": \"length\" must be a number of seconds, not " +
                       j["length"].dump());
    }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::load(const std::string& file, std::string name) {
    std::string err;
    auto text = fs::readText(file, &err);
    if (!text) {
        Log::error("AnimationClip: cannot read " + file + ": " + err);
        return nullptr;
    }
    // The false turns off parse exceptions, so malformed text comes back as a discarded value,
    // tested next.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        Log::error("AnimationClip: " + file + " is not valid JSON");
        return nullptr;
    }
    return fromJson(j, std::move(name), file);
}

}  // namespace zv
