// Reading the committed assets for the checks: atlases, WAV headers and the list of names the
// game's data expects (risorse.json beside this file).
#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace zv::test {

std::filesystem::path resourcesDir();  // <repo>/assets/Resources
std::filesystem::path scenesDir();     // <repo>/assets/Scenes

// Parses a JSON file; a missing or broken file gives nullopt and the reason in `why`.
std::optional<nlohmann::json> readJson(const std::filesystem::path& file, std::string* why = nullptr);

// The expected names; fails the calling test when the list cannot be read.
const nlohmann::json& expectedResources();

struct AtlasSprite {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;  // pixels from the image's top-left
    double pivotX = 0.5, pivotY = 0.5;
};

struct AtlasIndex {
    std::string name;   // "sprites"
    std::string image;  // the "image" field
    int pixelsPerUnit = 0;
    std::vector<AtlasSprite> sprites;
    std::string problem;  // empty when the index parsed cleanly
};

// Every atlas of the resources folder: each top-level <name>.png with its <name>.json.
const std::map<std::string, AtlasIndex>& atlases();

// True when "<atlas>/<sprite>" names a sprite of a loaded atlas.
bool spriteExists(const std::string& reference);

struct WavInfo {
    bool valid = false;
    std::string problem;
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0, byteRate = 0, blockAlign = 0;
    uint32_t dataSize = 0;
    uint64_t fileSize = 0;
    int peak = 0;                            // largest absolute 16-bit sample
    std::vector<int> firstFrame, lastFrame;  // one sample per channel, where clips meet when played in a row
};

// Reads the canonical 44-byte header and scans the samples.
WavInfo readWav(const std::filesystem::path& file);

}  // namespace zv::test
