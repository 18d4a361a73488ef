// Uncompressed 16-bit PCM WAV output.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zv {

// Writes interleaved samples (frames × channels values) with the canonical 44-byte header.
// Returns false, after logging the path, when the file cannot be written.
bool writeWav16(const std::string& path, const std::vector<int16_t>& samples, int channels, int rate);

}  // namespace zv
