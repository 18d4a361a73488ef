// Mixes every playing source into the output device once per frame, after the game's late update.
// Playback advances by the frame's unscaled time, in fixed blocks of kBlockFrames stereo frames at
// the device rate (what is left of a frame's time carries over to the next), so it runs during a
// pause and a headless run plays a clip out in as many frames as its length. A frame longer than
// a second (a stall) advances one second.
//
// Each source's gain is its output group's in the mixer resource "AudioMixer" (loaded on first use).
#pragma once
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Object.hpp"

namespace zv {

class AudioSource;

class AudioSystem : public EngineSystem {
public:
    static constexpr int kBlockFrames = 256;

    explicit AudioSystem(std::unique_ptr<AudioDevice> device);

    void afterLateUpdate() override;

    // Sources register while active and enabled (AudioSource does this itself).
    void add(AudioSource* source);
    void remove(AudioSource* source);

    AudioDevice& device() { return *device_; }
    // What the last frame mixed: interleaved stereo floats (for level meters and tests).
    std::span<const float> lastMix() const { return lastMix_; }
    // Mixes `frames` stereo frames now, whatever the clock says.
    void mix(int frames);

private:
    AudioMixer* mixer();

    std::unique_ptr<AudioDevice> device_;
    std::vector<Ref<AudioSource>> sources_;
    std::shared_ptr<AudioMixer> mixer_;
    bool mixerLooked_ = false;
    std::set<std::string> warnedGroups_;
    double owedFrames_ = 0;
    std::vector<float> block_;
    std::vector<float> lastMix_;
};

// Adds the audio system once: the SDL device unless `headless`, the null device when headless or
// when no SDL device opens (logged).
void installAudio(Engine& engine, bool headless);

}  // namespace zv
