/*
 * Plays a main clip and overlapping one-shots by resampling them and adding them to a stereo
 * buffer. onEnable() enters the source in the audio system's list, and the system then calls
 * mixInto() block by block, which is where playback moves on. The control methods change state
 * that the next block reads, and paused_ holds back the main voice and the one-shots together.
 */
#include "platform/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"

namespace zv {

namespace {
AudioSystem* audioSystem() {
    Engine* e = Engine::instance();
    return e ? e->system<AudioSystem>() : nullptr;
}
}  // namespace

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        Log::warning("AudioSource on \"" + name() + "\": cannot play while disabled");
        return;
    }
    if (playing_ && !paused_) main_.position = 0;
    // The voice keeps its own reference, so assigning another clip to the public field is not
    // heard until the next play().
    main_.clip = clip;
    if (!main_.clip) return;
    // The position may have been set for a longer clip: frame 50000 in a clip of 44100 starts from
    // 0.
    if (main_.position >= main_.clip->samples()) main_.position = 0;
    playing_ = true;
    paused_ = false;
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    main_.position = 0;
    oneShots_.clear();
}

// The flag is set even when nothing plays, so a one-shot added afterwards waits for unPause() or
// play().
void AudioSource::pause() {
    paused_ = true;
}

void AudioSource::unPause() {
    paused_ = false;
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
    if (!c) return;
    if (!isActiveAndEnabled()) {
        Log::warning("AudioSource on \"" + name() + "\": cannot play a one-shot while disabled");
        return;
    }
    oneShots_.push_back({std::move(c), 0.0, volumeScale});
}

bool AudioSource::isPlaying() const {
    return !paused_ && (playing_ || !oneShots_.empty());
}

float AudioSource::time() const {
    const AudioClip* c = playing_ ? main_.clip.get() : clip.get();
    return c ? static_cast<float>(main_.position / c->frequency()) : 0.0f;
}

void AudioSource::setTime(float seconds) {
    const AudioClip* c = playing_ ? main_.clip.get() : clip.get();
    if (c) setTimeSamples(static_cast<int>(std::floor(seconds * static_cast<float>(c->frequency()))));
}

int AudioSource::timeSamples() const {
    return static_cast<int>(main_.position);
}

void AudioSource::setTimeSamples(int frames) {
    const AudioClip* c = playing_ ? main_.clip.get() : clip.get();
    // Seeking stops at the last frame, so a clip of 100 frames accepts 0 to 99; without a clip the
    // position becomes 0.
    int last = c ? std::max(c->samples() - 1, 0) : 0;
    main_.position = std::clamp(frames, 0, last);
}

void AudioSource::mixInto(float* out, int frames, int rate, float gain) {
    if (paused_) return;
    // Muting zeroes the gain but still mixes, so the position keeps advancing.
    float g = mute ? 0.0f : gain * std::clamp(volume, 0.0f, 1.0f);
    if (playing_ && !mixVoice(main_, loop, out, frames, rate, g)) {
        playing_ = false;
        main_.position = 0;
    }
    // The predicate does the mixing: each one-shot adds its sound here and is removed once it
    // reports its end.
    std::erase_if(oneShots_, [&](Voice& v) { return !mixVoice(v, false, out, frames, rate, g); });
}

bool AudioSource::mixVoice(Voice& v, bool looping, float* out, int frames, int rate, float gain) const {
    const AudioClip* c = v.clip.get();
    if (!c || c->samples() == 0) return false;
    const std::vector<float>& d = c->data();
    const int ch = c->channels();
    const int n = c->samples();
    // Clip frames advanced per output frame: a 22050 Hz clip on a 44100 Hz device at pitch 1 moves
    // by 0.5, so every second output frame is interpolated.
    const double step = std::clamp(pitch, 0.0f, 3.0f) * static_cast<double>(c->frequency()) / rate;
    const float amp = gain * v.scale;
    for (int i = 0; i < frames; ++i) {
        if (v.position >= n) {
            if (!looping) return false;
            // The remainder keeps the fraction, so the loop has no jump in timing: position 101.5
            // in a clip of 100 frames becomes 1.5.
            v.position = std::fmod(v.position, static_cast<double>(n));
        }
        int a = static_cast<int>(v.position);
        // The last frame blends into the first when looping; otherwise it blends with itself,
        // which avoids reading past the buffer.
        int b = a + 1 < n ? a + 1 : (looping ? 0 : a);
        float t = static_cast<float>(v.position - a);
        const float* fa = &d[static_cast<std::size_t>(a) * ch];
        const float* fb = &d[static_cast<std::size_t>(b) * ch];
        float left = fa[0] + (fb[0] - fa[0]) * t;
        float right = ch > 1 ? fa[1] + (fb[1] - fa[1]) * t : left;
        out[2 * i] += left * amp;
        out[2 * i + 1] += right * amp;
        v.position += step;
    }
    // A clip that ends exactly with the block is reported finished now, not one block later.
    return looping || v.position < n;
}

void AudioSource::onEnable() {
    if (AudioSystem* s = audioSystem()) s->add(this);
}

void AudioSource::onDisable() {
    // Stopping first means that enabling the source again does not resume old sounds.
    stop();
    if (AudioSystem* s = audioSystem()) s->remove(this);
}

}  // namespace zv
