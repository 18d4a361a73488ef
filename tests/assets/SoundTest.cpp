#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "AssetFiles.hpp"

namespace zv::test {
namespace {

namespace fs = std::filesystem;

void expectClip(const std::string& clip, int channels) {
    SCOPED_TRACE(clip);
    const fs::path file = resourcesDir() / (clip + ".wav");
    const WavInfo w = readWav(file);
    ASSERT_TRUE(w.valid) << w.problem;
    EXPECT_EQ(w.format, 1) << "not PCM";
    EXPECT_EQ(w.rate, 44100u);
    EXPECT_EQ(w.bits, 16);
    EXPECT_EQ(w.channels, channels);
    EXPECT_EQ(w.blockAlign, static_cast<uint32_t>(channels * 2));
    EXPECT_EQ(w.byteRate, 44100u * channels * 2);
    EXPECT_EQ(w.dataSize, w.fileSize - 44);
    EXPECT_EQ(w.dataSize % w.blockAlign, 0u);
    EXPECT_GT(w.dataSize, 0u);
    EXPECT_GT(w.peak, 1000) << "clip is silent or nearly";

    // The engine's own reader agrees.
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length), nullptr) << SDL_GetError();
    EXPECT_EQ(spec.freq, 44100);
    EXPECT_EQ(spec.channels, channels);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    EXPECT_EQ(length, w.dataSize);
    SDL_FreeWAV(buffer);
}

TEST(SoundClips, EffectsAreMono16Bit44100) {
    for (const auto& clip : expectedResources().at("effects")) expectClip(clip, 1);
}

std::string readText(const fs::path& file) {
    std::ifstream is(file, std::ios::binary);
    std::stringstream s;
    s << is.rdbuf();
    return s.str();
}

// Songs must be read by the loop sequencer, which rejects an empty line anywhere, the last included.
TEST(SoundSongs, SongTextsListStereoLoopsBesideThem) {
    for (const auto& entry : expectedResources().at("songs")) {
        const std::string song = entry;
        SCOPED_TRACE(song);
        const fs::path file = resourcesDir() / (song + ".txt");
        ASSERT_TRUE(fs::exists(file));
        const std::string text = readText(file);
        ASSERT_FALSE(text.empty());
        EXPECT_NE(text.back(), '\n') << "a final line feed makes the song fail";
        std::stringstream lines(text);
        int count = 0;
        for (std::string line; std::getline(lines, line);) {
            ++count;
            const auto bar = line.find('|');
            ASSERT_NE(bar, std::string::npos) << "line " << count << ": " << line;
            EXPECT_FALSE(line.empty()) << "line " << count;
            EXPECT_GT(std::stoi(line.substr(bar + 1)), 0) << "line " << count << " plays nothing";
            const std::string folder = song.substr(0, song.rfind('/'));
            expectClip(folder + "/" + line.substr(0, bar), 2);
        }
        EXPECT_GT(count, 0);
    }
}

// The sequencer plays a song's loops back to back and then from the top again. A voice still sounding at
// the end of one loop meets whatever the next one starts with: a big step there is a click every time.
TEST(SoundSongs, LoopsMeetWithoutAClick) {
    constexpr int kLargestStep = 32767 * 15 / 100;
    for (const auto& entry : expectedResources().at("songs")) {
        const std::string song = entry;
        SCOPED_TRACE(song);
        const std::string folder = song.substr(0, song.rfind('/'));
        std::vector<std::pair<std::string, WavInfo>> loops;
        std::stringstream lines(readText(resourcesDir() / (song + ".txt")));
        for (std::string line; std::getline(lines, line);) {
            const std::string clip = line.substr(0, line.find('|'));
            loops.emplace_back(clip, readWav(resourcesDir() / (folder + "/" + clip + ".wav")));
        }
        ASSERT_FALSE(loops.empty());
        auto meet = [&](const auto& from, const auto& to) {
            ASSERT_TRUE(from.second.valid && to.second.valid) << from.first << " " << to.first;
            ASSERT_EQ(from.second.lastFrame.size(), to.second.firstFrame.size());
            for (size_t c = 0; c < from.second.lastFrame.size(); ++c)
                EXPECT_LE(std::abs(to.second.firstFrame[c] - from.second.lastFrame[c]), kLargestStep)
                    << from.first << " into " << to.first << ", channel " << c;
        };
        // Each loop into itself (its repeats) and into the one after it, the last into the first.
        for (size_t i = 0; i < loops.size(); ++i) {
            meet(loops[i], loops[i]);
            meet(loops[i], loops[(i + 1) % loops.size()]);
        }
    }
}

}  // namespace
}  // namespace zv::test
