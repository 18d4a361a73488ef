/*
 * Drives playback from the frame clock: afterLateUpdate() turns elapsed time into whole blocks,
 * and mix() sums the registered sources into each block and submits it to the device. The mixer
 * resource is looked up on the first mix and supplies the gain of sources that name an output
 * group.
 */
#include "platform/audio/AudioSystem.hpp"

#include <algorithm>

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Log.hpp"
#include "platform/data/Resources.hpp"

namespace zv {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device) : device_(std::move(device)) {
    // Keeps device_ non-null, which device() and the mixing code rely on when they dereference it.
    if (!device_) device_ = std::make_unique<NullAudioDevice>();
    block_.resize(2 * kBlockFrames);
}

void AudioSystem::add(AudioSource* source) {
    // A source listed twice would be mixed twice per block, sounding louder and running at double
    // speed.
    for (auto& r : sources_)
        if (r == source) return;
    sources_.push_back(source);
}

void AudioSystem::remove(AudioSource* source) {
    std::erase_if(sources_, [source](const Ref<AudioSource>& r) { return !r || r == source; });
}

AudioMixer* AudioSystem::mixer() {
    if (!mixerLooked_) {
        // Set before loading, so a missing resource is looked for and warned about once, not every
        // frame.
        mixerLooked_ = true;
        mixer_ = Resources::load<AudioMixer>("AudioMixer");
        if (!mixer_) Log::warning("Audio: no mixer resource \"AudioMixer\"; every source plays at its own volume");
    }
    return mixer_.get();
}

void AudioSystem::afterLateUpdate() {
    owedFrames_ += static_cast<double>(std::min(Time::unscaledDeltaTime(), 1.0f)) * device_->frequency();
    // At 44100 Hz, a frame of 1/60 s owes 735 frames: two blocks (512) are mixed and 223 carry
    // over to the next call.
    int blocks = static_cast<int>(owedFrames_ / kBlockFrames);
    owedFrames_ -= static_cast<double>(blocks) * kBlockFrames;
    mix(blocks * kBlockFrames);
}

void AudioSystem::mix(int frames) {
    std::erase_if(sources_, [](const Ref<AudioSource>& r) { return !r; });
    AudioMixer* m = mixer();
    // Cleared even when no block is due, so lastMix() is empty after a very short frame.
    lastMix_.clear();
    for (int done = 0; done < frames; done += kBlockFrames) {
        // The last block may be partial: mix(300) submits 256 frames and then 44.
        int n = std::min(kBlockFrames, frames - done);
        std::fill(block_.begin(), block_.end(), 0.0f);
        for (auto& r : sources_) {
            AudioSource* s = r.get();
            if (!s || !s->isPlaying()) continue;
            float gain = 1.0f;
            if (!s->output.empty() && m) {
                // insert() reports true only for a new name, which limits the warning to one per
                // group name.
                if (!m->hasGroup(s->output) && warnedGroups_.insert(s->output).second)
                    Log::warning("Audio: the mixer has no group \"" + s->output +
                                 "\"; it plays straight to the output");
                gain = m->gain(s->output);
            }
            s->mixInto(block_.data(), n, device_->frequency(), gain);
        }
        std::span<const float> out(block_.data(), static_cast<std::size_t>(2 * n));
        // Clamping follows the full sum, so two sources at 0.8 give 1.0 rather than 1.6. The span
        // views block_, so it sees the clamped values.
        for (float& v : block_) v = std::clamp(v, -1.0f, 1.0f);
        device_->submit(out);
        lastMix_.insert(lastMix_.end(), out.begin(), out.end());
    }
}

void installAudio(Engine& engine, bool headless) {
    // A second call leaves the installed system and its device untouched.
    if (engine.system<AudioSystem>()) return;
    std::unique_ptr<AudioDevice> device;
    if (!headless) device = openSdlAudioDevice();
    if (!device) {
        device = std::make_unique<NullAudioDevice>();
        Log::info("Audio: null device (playback advances, nothing is heard)");
    }
    engine.addSystem(std::make_unique<AudioSystem>(std::move(device)));
}

}  // namespace zv
