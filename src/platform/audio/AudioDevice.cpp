// SDL pulls sound on its own thread; the game pushes mixed blocks into a ring under a mutex, and the
// callback takes what is there (silence when the game falls behind, so a hitch never blocks it).
#include <SDL.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/audio/AudioDevice.hpp"
#include "platform/core/Log.hpp"

namespace zv {

namespace {

class SdlAudioDevice : public AudioDevice {
public:
    ~SdlAudioDevice() override {
        if (device_) SDL_CloseAudioDevice(device_);
        if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool open(int frequency) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error_ = SDL_GetError();
            return false;
        }
        initialised_ = true;
        SDL_AudioSpec want{}, have{};
        want.freq = frequency;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &SdlAudioDevice::callback;
        want.userdata = this;
        // SDL converts to whatever the hardware takes; we always mix 2 x float at `frequency`.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ == 0) {
            error_ = SDL_GetError();
            return false;
        }
        frequency_ = have.freq;
        ring_.assign(static_cast<std::size_t>(frequency_), 0.0f);  // half a second of two channels
        // A short lead of silence so the first callbacks do not run dry while the game warms up.
        fill_ = std::min<std::size_t>(static_cast<std::size_t>(have.samples) * 2 * 2, ring_.size());
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }
    const std::string& error() const { return error_; }

    int frequency() const override { return frequency_; }
    std::string name() const override { return "SDL"; }

    void submit(std::span<const float> stereo) override {
        std::lock_guard lock(mutex_);
        for (float v : stereo) {
            if (fill_ == ring_.size()) {  // the device stalled: drop the oldest frame pair
                read_ = (read_ + 2) % ring_.size();
                fill_ -= 2;
            }
            ring_[(read_ + fill_) % ring_.size()] = v;
            ++fill_;
        }
    }

private:
    static void callback(void* self, Uint8* stream, int len) {
        static_cast<SdlAudioDevice*>(self)->pull(reinterpret_cast<float*>(stream),
                                                 static_cast<std::size_t>(len) / sizeof(float));
    }
    void pull(float* out, std::size_t count) {
        std::lock_guard lock(mutex_);
        std::size_t n = std::min(count, fill_);
        for (std::size_t i = 0; i < n; ++i) out[i] = ring_[(read_ + i) % ring_.size()];
        std::fill(out + n, out + count, 0.0f);
        read_ = (read_ + n) % ring_.size();
        fill_ -= n;
    }

    bool initialised_ = false;
    SDL_AudioDeviceID device_ = 0;
    int frequency_ = 44100;
    std::string error_;
    std::mutex mutex_;
    std::vector<float> ring_;
    std::size_t read_ = 0, fill_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> openSdlAudioDevice(int frequency) {
    auto device = std::make_unique<SdlAudioDevice>();
    if (!device->open(frequency)) {
        Log::warning("Audio: no SDL audio device (" + device->error() + "); sound is off");
        return nullptr;
    }
    return device;
}

}  // namespace zv
