/*
 * Turns a JSON description into a tree of volume groups and works out each group's linear gain
 * from decibel parameters. load() reads and parses the file and hands it to fromJson(), which
 * links groups to their parents and parameters by vector index, with -1 for none. Gains are not
 * cached: gain() reads the current decibels on each call, so a setFloat() shows in the very next
 * one.
 */
#include "platform/audio/AudioMixer.hpp"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"

namespace zv {

// Treats decibels as amplitude: 0 gives 1, -20 gives 0.1, and 35 is held at 20 and gives 10. At
// -80 the result is exactly 0, not the 0.0001 the formula would give.
float AudioMixer::dbToGain(float db) {
    if (!(db > kSilenceDb)) return 0.0f;  // also NaN
    return std::pow(10.0f, std::min(db, kMaxDb) / 20.0f);
}

std::shared_ptr<AudioMixer> AudioMixer::load(const std::filesystem::path& file) {
    std::string err;
    auto text = fs::readText(file, &err);
    if (!text) {
        Log::error("AudioMixer: cannot read " + file.string() + ": " + err);
        return nullptr;
    }
    // With exceptions switched off, a syntax error comes back as a discarded value, which has to
    // be tested before the result is used.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        Log::error("AudioMixer: " + file.string() + " is not valid JSON");
        return nullptr;
    }
    return fromJson(j, file.string());
}

std::shared_ptr<AudioMixer> AudioMixer::fromJson(const nlohmann::json& j, const std::string& source) {
    auto fail = [&](const std::string& why) {
        Log::error("AudioMixer: " + source + ": " + why);
        return std::shared_ptr<AudioMixer>();
    };
    if (!j.is_object()) return fail("expected an object with \"groups\" and \"parameters\"");
    // Any failure below drops this half-built mixer, so the caller gets a complete one or null.
    auto mixer = std::make_shared<AudioMixer>();
    // Parameters are read before groups, whatever their order in the file, because each group
    // looks up its parameter's index as it is parsed. The key may be missing, but then no group
    // can name a volume.
    if (j.contains("parameters")) {
        if (!j["parameters"].is_object()) return fail("\"parameters\" must be an object of name: dB");
        for (auto& [name, value] : j["parameters"].items()) {
            if (!value.is_number()) return fail("parameter \"" + name + "\" must be a number of dB");
            mixer->parameters_.push_back({name, value.get<float>()});
        }
    }
    if (!j.contains("groups") || !j["groups"].is_array()) return fail("\"groups\" must be a list");
    // Parents are named before their children, so a cycle cannot be written.
    for (const auto& g : j["groups"]) {
        if (!g.is_object() || !g.contains("name") || !g["name"].is_string()) return fail("a group needs a \"name\"");
        Group group;
        group.name = g["name"].get<std::string>();
        if (mixer->findGroup(group.name) >= 0) return fail("group \"" + group.name + "\" is named twice");
        if (g.contains("parent")) {
            if (!g["parent"].is_string()) return fail("group \"" + group.name + "\": \"parent\" must be a name");
            // This group is not in the list yet, so naming itself as parent fails too. The index
            // found is lower than the one this group will get, which guarantees that the walk in
            // gain() ends.
            group.parent = mixer->findGroup(g["parent"].get<std::string>());
            if (group.parent < 0)
                return fail("group \"" + group.name + "\": parent \"" + g["parent"].get<std::string>() +
                            "\" is not an earlier group");
        }
        if (g.contains("volume")) {
            if (!g["volume"].is_string())
                return fail("group \"" + group.name + "\": \"volume\" must be a parameter name");
            group.parameter = mixer->findParameter(g["volume"].get<std::string>());
            if (group.parameter < 0)
                return fail("group \"" + group.name + "\": unknown parameter \"" + g["volume"].get<std::string>() +
                            "\"");
        }
        mixer->groups_.push_back(std::move(group));
    }
    return mixer;
}

bool AudioMixer::setFloat(std::string_view parameter, float db) {
    int p = findParameter(parameter);
    if (p < 0) {
        Log::error("AudioMixer: no exposed parameter \"" + std::string(parameter) + "\"");
        return false;
    }
    if (std::isnan(db)) {
        Log::error("AudioMixer: \"" + std::string(parameter) + "\" refused a NaN; it stays at " +
                   std::to_string(parameters_[p].db) + " dB");
        return false;
    }
    // Stored as given, without the +20 dB limit: after setting 30, getFloat() returns 30 while
    // dbToGain() works with 20.
    parameters_[p].db = db;
    return true;
}

bool AudioMixer::getFloat(std::string_view parameter, float& db) const {
    int p = findParameter(parameter);
    if (p < 0) return false;
    db = parameters_[p].db;
    return true;
}

float AudioMixer::gain(std::string_view group) const {
    float g = 1.0f;
    // Climbs from the group to its root, multiplying gains: -20 dB under a parent at -20 dB gives
    // 0.1 * 0.1 = 0.01, and one silent ancestor silences the whole branch. An unknown name starts
    // at -1, so the loop is skipped and 1 remains.
    for (int i = findGroup(group); i >= 0; i = groups_[i].parent)
        if (groups_[i].parameter >= 0) g *= dbToGain(parameters_[groups_[i].parameter].db);
    return g;
}

int AudioMixer::findGroup(std::string_view name) const {
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AudioMixer::findParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace zv
