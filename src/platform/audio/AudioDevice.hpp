// Where the mixed sound goes: stereo float frames at the device's rate. submit() runs on the game
// thread; a device that plays on its own thread must copy what it is given.
#pragma once
#include <memory>
#include <span>
#include <string>

namespace zv {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int frequency() const = 0;
    virtual std::string name() const = 0;
    // `stereo` holds interleaved left/right frames.
    virtual void submit(std::span<const float> stereo) = 0;
};

// Drops the sound. Playback still advances (headless runs and tests).
class NullAudioDevice : public AudioDevice {
public:
    explicit NullAudioDevice(int frequency = 44100) : frequency_(frequency) {}
    int frequency() const override { return frequency_; }
    std::string name() const override { return "null"; }
    void submit(std::span<const float>) override {}

private:
    int frequency_;
};

// The system's default output through SDL; null (with the reason logged) when none opens.
std::unique_ptr<AudioDevice> openSdlAudioDevice(int frequency = 44100);

}  // namespace zv
