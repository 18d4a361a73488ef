/*
 * Makes audio usable by name: it registers AudioSource with its fields and methods, then the
 * loaders that turn .wav and .json files into clips and mixers.
 */
#include "platform/audio/AudioTypes.hpp"

#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/data/Resources.hpp"

namespace zv {

void registerAudioTypes() {
    auto& r = TypeRegistry::instance();
    // The registered AudioSource type stands for the whole setup, so a repeated call skips the
    // loaders as well.
    if (r.find<AudioSource>()) return;
    r.add<AudioSource>("AudioSource")
        .field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("mute", &AudioSource::mute)
        .field("output", &AudioSource::output)
        .method("play", &AudioSource::play)
        .method("stop", &AudioSource::stop)
        .method("pause", &AudioSource::pause);
    Resources::registerLoader<AudioClip>({".wav"}, [](const Resources::FilePath& file, const std::string& path) {
        // "Suoni/Esplosione" becomes "Esplosione". Without a slash, npos + 1 wraps to 0 and the
        // whole path is the name.
        std::string name = path.substr(path.find_last_of('/') + 1);
        return AudioClip::loadWav(file, name);
    });
    Resources::registerLoader<AudioMixer>(
        {".json"}, [](const Resources::FilePath& file, const std::string&) { return AudioMixer::load(file); });
}

}  // namespace zv
