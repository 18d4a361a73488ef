// The game's mixer: named groups in a tree (each source outputs to one) and exposed parameters in
// decibels that set a group's volume. Loaded as a resource from JSON ("AudioMixer"):
//
//   {"groups": [{"name": "Master"},
//               {"name": "Suoni", "parent": "Master", "volume": "VolumeSuoni"},
//               {"name": "Musica", "parent": "Master", "volume": "VolumeMusica"}],
//    "parameters": {"VolumeSuoni": 0, "VolumeMusica": 0}}
//
// A group without a "volume" parameter sits at 0 dB. A group's gain is its own times its parents'.
// -80 dB or less (and minus infinity) is silence; values above +20 dB are held at +20 dB.
// The one resource is shared: what the game sets is what the audio system hears on its next block.
#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace zv {

class AudioMixer {
public:
    static constexpr float kSilenceDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    // Null (with a logged error naming `source`) when the description is broken.
    static std::shared_ptr<AudioMixer> fromJson(const nlohmann::json& j, const std::string& source);
    static std::shared_ptr<AudioMixer> load(const std::filesystem::path& file);

    // False (logged) for an unknown name or a NaN; minus infinity is accepted and means silence.
    bool setFloat(std::string_view parameter, float db);
    // False when there is no such parameter (`db` is left as it was).
    bool getFloat(std::string_view parameter, float& db) const;
    // Linear gain of a group including its parents; 1 for "" (straight to the output) and for an
    // unknown group.
    float gain(std::string_view group) const;
    bool hasGroup(std::string_view group) const { return findGroup(group) >= 0; }

    static float dbToGain(float db);

private:
    struct Group {
        std::string name;
        int parent = -1;
        int parameter = -1;
    };
    struct Parameter {
        std::string name;
        float db = 0;
    };
    int findGroup(std::string_view name) const;
    int findParameter(std::string_view name) const;

    std::vector<Group> groups_;
    std::vector<Parameter> parameters_;
};

}  // namespace zv
