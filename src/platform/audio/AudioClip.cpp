/*
 * Stores sound as interleaved floats in one array of frames times channels, starting silent and
 * filled by copying or from a WAV file. Offsets count frames and are multiplied by the channel
 * count, while span lengths count single values. The loader walks the file's chunks first and
 * converts afterwards, so the format and data chunks may come in either order. Failures are logged
 * and give null or false.
 */
#include "platform/audio/AudioClip.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"

namespace zv {

namespace {

// Builds the number byte by byte, so the result does not depend on the machine's byte order or on
// alignment: 44 AC 00 00 (hex) gives 44100.
std::uint32_t le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

std::shared_ptr<AudioClip> AudioClip::create(std::string name, int frames, int channels, int frequency) {
    if (frames <= 0 || channels <= 0 || frequency <= 0) {
        Log::error("AudioClip \"" + name + "\": frames, channels and frequency must be positive (got " +
                   std::to_string(frames) + ", " + std::to_string(channels) + ", " + std::to_string(frequency) + ")");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::move(name);
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    // Both factors are widened before multiplying, so a long clip does not overflow int.
    clip->data_.assign(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels), 0.0f);
    return clip;
}

bool AudioClip::setData(std::span<const float> data, int offsetSamples) {
    // A negative offset is turned into a start just past the valid range, so the one test below
    // refuses it too.
    std::size_t start = offsetSamples < 0 ? data_.size() + 1 : static_cast<std::size_t>(offsetSamples) * channels_;
    // The start is tested first because the unsigned subtraction would wrap otherwise. With 100
    // stereo frames (200 values), offset 90 starts at 180 and leaves room for 20 values; 21 are
    // refused and nothing is written.
    if (start > data_.size() || data.size() > data_.size() - start) {
        Log::error("AudioClip \"" + name_ + "\": setData of " + std::to_string(data.size()) + " values at sample " +
                   std::to_string(offsetSamples) + " does not fit in " + std::to_string(data_.size()));
        return false;
    }
    std::copy(data.begin(), data.end(), data_.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

bool AudioClip::getData(std::span<float> out, int offsetSamples) const {
    std::size_t start = offsetSamples < 0 ? data_.size() + 1 : static_cast<std::size_t>(offsetSamples) * channels_;
    // Same bounds as setData; on failure `out` is left as it was.
    if (start > data_.size() || out.size() > data_.size() - start) {
        Log::error("AudioClip \"" + name_ + "\": getData of " + std::to_string(out.size()) + " values at sample " +
                   std::to_string(offsetSamples) + " reaches past the clip's " + std::to_string(data_.size()));
        return false;
    }
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(start), out.size(), out.begin());
    return true;
}

std::shared_ptr<AudioClip> AudioClip::loadWav(const std::filesystem::path& file, std::string name) {
    std::string err;
    auto bytes = fs::readBytes(file, &err);
    auto fail = [&](const std::string& why) {
        Log::error("AudioClip: cannot read " + file.string() + ": " + why);
        return std::shared_ptr<AudioClip>();
    };
    if (!bytes) return fail(err);
    const std::vector<std::uint8_t>& b = *bytes;
    // The size test comes first, as the comparisons read the first 12 bytes.
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return fail("not a RIFF/WAVE file");

    int channels = 0, rate = 0, bits = 0;
    bool haveFormat = false;
    const std::uint8_t* samples = nullptr;
    std::size_t sampleBytes = 0;
    // Each turn needs a full 8-byte chunk header, so a few stray bytes at the end are ignored. It
    // also keeps `body` within the file, so the subtraction below cannot wrap.
    for (std::size_t pos = 12; pos + 8 <= b.size();) {
        const std::uint8_t* chunk = b.data() + pos;
        std::size_t size = le32(chunk + 4);
        std::size_t body = pos + 8;
        if (size > b.size() - body) {
            // A data chunk cut short (an interrupted copy) still plays what is there.
            if (std::memcmp(chunk, "data", 4) != 0) return fail("chunk runs past the end of the file");
            size = b.size() - body;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) return fail("format chunk too short");
            std::uint16_t tag = le16(chunk + 8);
            channels = le16(chunk + 10);
            rate = static_cast<int>(le32(chunk + 12));
            bits = le16(chunk + 22);
            // The extensible format keeps its real tag 24 bytes into the chunk body, so the body
            // must be at least 26 bytes long for it to be read.
            if (tag == kFormatExtensible && size >= 26) tag = le16(chunk + 32);
            if (tag != kFormatPcm) return fail("only PCM is read (format " + std::to_string(tag) + ")");
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            samples = b.data() + body;
            sampleBytes = size;
        }
        // A 5-byte chunk advances by 6. After a shortened data chunk the position reaches the end
        // and the loop stops.
        pos = body + size + (size & 1);  // chunks are padded to even sizes
    }
    if (!haveFormat) return fail("no format chunk");
    if (bits != 16) return fail("only 16-bit samples are read (got " + std::to_string(bits) + ")");
    // A rate of 2^31 or more became negative in the cast to int and is refused here as well.
    if (channels <= 0 || rate <= 0) return fail("bad channel count or rate");
    if (!samples) return fail("no data chunk");
    // Two bytes per sample, and an incomplete last frame is dropped: 10 bytes of stereo give 10 /
    // 4 = 2 frames.
    int frames = static_cast<int>(sampleBytes / (2u * static_cast<unsigned>(channels)));
    if (frames == 0) return fail("no samples");

    auto clip = create(std::move(name), frames, channels, rate);
    // The cast to int16 restores the sign before scaling: -32768 becomes -1.0 and 32767 about
    // 0.99997. `samples` points into the file's bytes, which live until this function returns.
    for (std::size_t i = 0; i < clip->data_.size(); ++i)
        clip->data_[i] = static_cast<float>(static_cast<std::int16_t>(le16(samples + 2 * i))) / 32768.0f;
    return clip;
}

}  // namespace zv
