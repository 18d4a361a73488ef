/*
 * Builds the whole WAV image in memory, header first and then samples, and writes it in one go, so
 * a single check at the end covers opening and writing.
 */
#include "WavWriter.hpp"

#include <fstream>

#include "platform/core/Log.hpp"

namespace zv {
namespace {

// Low byte first whatever the host's byte order, as WAV requires; -1 arrives as 0xffff and becomes
// ff ff.
void put16(std::string& b, uint32_t v) {
    b.push_back(static_cast<char>(v & 0xff));
    b.push_back(static_cast<char>((v >> 8) & 0xff));
}
void put32(std::string& b, uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}

}  // namespace

bool writeWav16(const std::string& path, const std::vector<int16_t>& samples, int channels, int rate) {
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
    std::string bytes;
    bytes.reserve(44 + dataSize);
    bytes += "RIFF";
    // 36 is the 44-byte header without the tag and this size field.
    put32(bytes, 36 + dataSize);
    bytes += "WAVEfmt ";
    put32(bytes, 16);
    put16(bytes, 1);
    put16(bytes, static_cast<uint32_t>(channels));
    put32(bytes, static_cast<uint32_t>(rate));
    put32(bytes, static_cast<uint32_t>(rate * channels * 2));
    put16(bytes, static_cast<uint32_t>(channels * 2));
    put16(bytes, 16);
    bytes += "data";
    put32(bytes, dataSize);
    for (int16_t s : samples) put16(bytes, static_cast<uint16_t>(s));

    std::ofstream os(path, std::ios::binary | std::ios::trunc);
    os.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream in error, and flushing brings out errors still
    // hidden by buffering.
    if (!os.flush()) {
        Log::error(path + ": cannot write WAV file");
        return false;
    }
    return true;
}

}  // namespace zv
