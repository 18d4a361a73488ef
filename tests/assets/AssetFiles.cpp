/*
 * Loads the asset files that tests check and reports problems as text instead of throwing. JSON
 * goes through one reader, which serves both the expected-resource list and the atlas
 * descriptions. These two are built on first use and kept in function statics, so later file
 * changes in the same process are not seen. Sprite lookups go through the atlas map, while WAV
 * files are read afresh on each call.
 */
#include "AssetFiles.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zv::test {
namespace fs = std::filesystem;

fs::path resourcesDir() {
    return fs::path(ZV_SOURCE_DIR) / "assets" / "Resources";
}
fs::path scenesDir() {
    return fs::path(ZV_SOURCE_DIR) / "assets" / "Scenes";
}

// Returns nullopt for a file that cannot be opened or parsed. The reason is written only on
// failure, and why may be null.
std::optional<nlohmann::json> readJson(const fs::path& file, std::string* why) {
    std::ifstream is(file, std::ios::binary);
    if (!is) {
        if (why) *why = "cannot open " + file.string();
        return std::nullopt;
    }
    std::stringstream text;
    text << is.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const std::exception& e) {
        if (why) *why = file.string() + ": " + e.what();
        return std::nullopt;
    }
}

const nlohmann::json& expectedResources() {
    static const nlohmann::json list = [] {
        std::string why;
        auto j = readJson(fs::path(ZV_SOURCE_DIR) / "tests" / "assets" / "risorse.json", &why);
        // The failure lands in whichever test calls this first; later callers just get the cached
        // empty object.
        if (!j) ADD_FAILURE() << why;
        return j.value_or(nlohmann::json::object());
    }();
    return list;
}

namespace {

AtlasIndex parseAtlas(const std::string& name, const fs::path& file) {
    AtlasIndex atlas;
    atlas.name = name;
    auto j = readJson(file, &atlas.problem);
    if (!j) return atlas;
    // at() and get() throw on a missing key or wrong type. The atlas then keeps the sprites read
    // before the bad one, so check problem before relying on the list.
    try {
        atlas.image = j->at("image").get<std::string>();
        atlas.pixelsPerUnit = j->at("pixelsPerUnit").get<int>();
        for (const auto& s : j->at("sprites")) {
            AtlasSprite sprite;
            sprite.name = s.at("name").get<std::string>();
            sprite.x = s.at("x").get<int>();
            sprite.y = s.at("y").get<int>();
            sprite.w = s.at("w").get<int>();
            sprite.h = s.at("h").get<int>();
            const auto& pivot = s.at("pivot");
            if (pivot.size() != 2) throw std::runtime_error("pivot of " + sprite.name + " is not two numbers");
            sprite.pivotX = pivot[0].get<double>();
            sprite.pivotY = pivot[1].get<double>();
            atlas.sprites.push_back(sprite);
        }
    } catch (const std::exception& e) {
        atlas.problem = file.string() + ": " + e.what();
    }
    return atlas;
}

// Little-endian read: bytes 2C 01 give 0x01, then 0x012C = 300.
uint32_t le(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

}  // namespace

const std::map<std::string, AtlasIndex>& atlases() {
    static const std::map<std::string, AtlasIndex> all = [] {
        std::map<std::string, AtlasIndex> found;
        std::error_code ec;
        // With the error code, a folder that cannot be opened gives an empty map instead of an
        // exception.
        for (const auto& e : fs::directory_iterator(resourcesDir(), ec)) {
            if (e.path().extension() != ".png") continue;
            const std::string name = e.path().stem().string();
            // A PNG without a readable JSON still gets an entry, with problem set.
            found[name] = parseAtlas(name, resourcesDir() / (name + ".json"));
        }
        return found;
    }();
    return all;
}

bool spriteExists(const std::string& reference) {
    // Splits at the first slash: "a/b/c" looks for sprite "b/c" in atlas "a".
    const auto slash = reference.find('/');
    if (slash == std::string::npos) return false;
    auto it = atlases().find(reference.substr(0, slash));
    if (it == atlases().end()) return false;
    const std::string name = reference.substr(slash + 1);
    for (const auto& s : it->second.sprites)
        if (s.name == name) return true;
    return false;
}

WavInfo readWav(const fs::path& file) {
    WavInfo info;
    std::ifstream is(file, std::ios::binary);
    if (!is) {
        info.problem = "cannot open " + file.string();
        return info;
    }
    std::string bytes((std::istreambuf_iterator<char>(is)), std::istreambuf_iterator<char>());
    info.fileSize = bytes.size();
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    // The size test comes first, so the fixed header offsets read below stay inside the buffer.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0 ||
        bytes.compare(36, 4, "data") != 0 || le(b + 16, 4) != 16) {
        info.problem = file.string() + ": not a canonical 44-byte-header WAV";
        return info;
    }
    // The RIFF size leaves out its own four bytes and the four-byte tag before it.
    if (le(b + 4, 4) != bytes.size() - 8) {
        info.problem = file.string() + ": RIFF size does not match the file";
        return info;
    }
    info.format = static_cast<uint16_t>(le(b + 20, 2));
    info.channels = static_cast<uint16_t>(le(b + 22, 2));
    info.rate = le(b + 24, 4);
    info.byteRate = le(b + 28, 4);
    info.blockAlign = le(b + 32, 2);
    info.bits = static_cast<uint16_t>(le(b + 34, 2));
    info.dataSize = le(b + 40, 4);
    // Widening to int before abs lets a sample of -32768 count as 32768.
    for (size_t i = 44; i + 1 < bytes.size(); i += 2)
        info.peak = std::max(info.peak, std::abs(static_cast<int>(static_cast<int16_t>(le(b + i, 2)))));
    const size_t frame = static_cast<size_t>(info.channels) * 2;
    // Caps the declared data size at what the file holds. For stereo with 8 data bytes, frame is 4
    // and end is 52, so the first frame starts at 44 and the last at 48.
    const size_t end = 44 + std::min<size_t>(info.dataSize, bytes.size() - 44);
    if (frame > 0 && end >= 44 + frame)
        for (size_t c = 0; c < info.channels; ++c) {
            info.firstFrame.push_back(static_cast<int16_t>(le(b + 44 + c * 2, 2)));
            info.lastFrame.push_back(static_cast<int16_t>(le(b + end - frame + c * 2, 2)));
        }
    info.valid = true;
    return info;
}

}  // namespace zv::test
