// A sound held in memory: interleaved float samples (-1..1), a channel count and a rate in hertz.
// "Samples" counts sample frames (one value per channel), as the game's clip code expects:
// a one-second stereo clip at 44100 Hz has 44100 samples and 88200 floats.
// Clips are shared resources (Resources::load<AudioClip>("Suoni/Esplosione") reads a 16-bit PCM WAV);
// code may also build one from samples with create() + setData().
#pragma once
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zv {

class AudioClip {
public:
    // A silent clip of `frames` sample frames; null (and a logged error) unless all three are positive.
    static std::shared_ptr<AudioClip> create(std::string name, int frames, int channels, int frequency);
    // Reads a RIFF/WAVE file of 16-bit PCM; null with a logged error for anything else.
    static std::shared_ptr<AudioClip> loadWav(const std::filesystem::path& file, std::string name);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int samples() const { return channels_ > 0 ? static_cast<int>(data_.size()) / channels_ : 0; }
    float length() const {
        return frequency_ > 0 ? static_cast<float>(samples()) / static_cast<float>(frequency_) : 0.0f;
    }

    // Copies `data` (interleaved floats) into the clip from sample frame `offsetSamples` on. Refused
    // (false, logged, nothing written) when it does not fit.
    bool setData(std::span<const float> data, int offsetSamples = 0);
    // Fills `out` with the clip's floats from sample frame `offsetSamples` on; refused like setData.
    bool getData(std::span<float> out, int offsetSamples = 0) const;
    // The whole interleaved buffer, for the mixer.
    const std::vector<float>& data() const { return data_; }

private:
    std::string name_;
    int channels_ = 1;
    int frequency_ = 44100;
    std::vector<float> data_;
};

}  // namespace zv
