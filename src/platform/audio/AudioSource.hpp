// A sound emitter on an object: one main clip (play, pause, stop, loop, seek) and any number of
// fire-and-forget one-shots layered over it. Playback advances on unscaled time, in the audio
// system's blocks, so sounds go on while the game is paused (time scale 0) unless paused here.
//
// A source only sounds while it is enabled and its object active: disabling it stops everything it
// plays, and play() on a disabled source is refused with a warning (the game switches sound off by
// disabling its sources). Without an installed audio system nothing advances.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.hpp"
#include "platform/core/Component.hpp"

namespace zv {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;  // 0..1, held inside that range when mixed
    float pitch = 1;   // playback rate; 0 holds the position, held at 0..3 when mixed
    bool loop = false;
    bool mute = false;   // keeps playing silently
    std::string output;  // group of the mixer resource "AudioMixer"; "" goes straight to the output

    // Starts the main clip from the current position (0 unless seeked or paused); while it is
    // already playing, restarts it from the beginning.
    void play();
    // Stops the main clip and the one-shots; the position goes back to 0.
    void stop();
    // Holds the main clip and the one-shots where they are; play() or unPause() goes on.
    void pause();
    void unPause();
    // Plays `clip` once over whatever plays, at volume * volumeScale; ignores loop and seeking.
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    // True while the main clip or a one-shot plays (paused counts as not playing).
    bool isPlaying() const;

    // Position of the main clip, in seconds and in sample frames; out-of-range values are clamped.
    float time() const;
    void setTime(float seconds);
    int timeSamples() const;
    void setTimeSamples(int frames);

    // Adds `frames` stereo frames at `rate` Hz into `out` (interleaved L/R), scaled by `gain`, and
    // advances playback. Called by the audio system on the game thread.
    void mixInto(float* out, int frames, int rate, float gain);

    void onEnable() override;
    void onDisable() override;

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double position = 0;  // in sample frames of the clip
        float scale = 1;
    };
    // Mixes one voice; false once it has reached its end (not looping).
    bool mixVoice(Voice& v, bool looping, float* out, int frames, int rate, float gain) const;

    Voice main_;
    bool playing_ = false;
    bool paused_ = false;
    std::vector<Voice> oneShots_;
};

}  // namespace zv
