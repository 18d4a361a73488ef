/*
 * Checks that AudioClip stores interleaved float samples, refuses bad sizes and ranges, and turns
 * 16-bit PCM WAV data into floats. The WAV tests share one path: pcm16 turns samples into bytes,
 * wavBytes wraps them in a header and chunks, writeFile puts them on disk, and the clip is read
 * back through loadWav or by name through Resources. Damaged files are mostly made by cutting or
 * mutating a good image. Refusals are judged both by the null or false result and by the text held
 * in a Log::Capture, created before the call it watches.
 */
#include "platform/audio/AudioClip.hpp"

#include <gtest/gtest.h>

#include "support/Mutator.hpp"

#include <cstdint>
#include <fstream>

#include "platform/audio/AudioTypes.hpp"
#include "platform/core/Log.hpp"
#include "platform/data/Resources.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

TEST(AudioClip, CreateSetDataGetDataRoundTrip) {
    auto clip = AudioClip::create("Combine", 4, 2, 44100);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 4);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_FLOAT_EQ(clip->length(), 4.0f / 44100.0f);

    // Four frames of two channels take 4 * 2 = 8 floats, interleaved frame by frame.
    const std::vector<float> in = {0.1f, -0.1f, 0.2f, -0.2f, 0.3f, -0.3f, 0.4f, -0.4f};
    ASSERT_TRUE(clip->setData(in));
    std::vector<float> out(in.size());
    ASSERT_TRUE(clip->getData(out));
    EXPECT_EQ(out, in);

    // Offsets count sample frames, not floats.
    ASSERT_TRUE(clip->setData(std::vector<float>{0.9f, 0.8f}, 3));
    // Frame 3 of a stereo clip starts at float 3 * 2 = 6, so the write above replaces 0.4 and -0.4
    // and must leave frame 0 as it was.
    std::vector<float> tail(2);
    ASSERT_TRUE(clip->getData(tail, 3));
    EXPECT_EQ(tail, (std::vector<float>{0.9f, 0.8f}));
    std::vector<float> head(2);
    ASSERT_TRUE(clip->getData(head, 0));
    EXPECT_EQ(head, (std::vector<float>{0.1f, -0.1f}));
}

TEST(AudioClip, OutOfRangeDataIsRefusedAndLeavesTheClipAlone) {
    Log::Capture log;
    auto clip = AudioClip::create("c", 2, 1, 8000);
    ASSERT_TRUE(clip->setData(std::vector<float>{0.5f, 0.5f}));
    // Three ways to miss a two-frame mono clip: three frames from 0, two frames from 1 (1 + 2 = 3,
    // one too many), and a negative offset.
    EXPECT_FALSE(clip->setData(std::vector<float>{1, 1, 1}));
    EXPECT_FALSE(clip->setData(std::vector<float>{1, 1}, 1));
    EXPECT_FALSE(clip->setData(std::vector<float>{1}, -1));
    std::vector<float> big(3);
    EXPECT_FALSE(clip->getData(big));
    std::vector<float> out(2);
    // A refused write changes nothing, not even the part that would have fitted, such as the first
    // of the two floats offered at offset 1.
    ASSERT_TRUE(clip->getData(out));
    EXPECT_EQ(out, (std::vector<float>{0.5f, 0.5f}));
    EXPECT_TRUE(log.contains(LogLevel::Error, "does not fit"));
}

TEST(AudioClip, CreateRefusesNonPositiveSizes) {
    Log::Capture log;
    // The first element is spelled out as a tuple because it fixes the type that the bare braces
    // after it take. Each row breaks a single argument, and the count of 4 below expects one
    // message per refusal.
    for (auto [frames, channels, rate] : {std::tuple{0, 1, 44100}, {10, 0, 44100}, {10, 2, 0}, {-5, 2, 44100}})
        EXPECT_FALSE(AudioClip::create("x", frames, channels, rate)) << frames << " " << channels << " " << rate;
    EXPECT_EQ(log.count("must be positive"), 4);
}

// Writes a WAV file: `format` tag, channels, rate, bits, the raw data bytes.
std::vector<std::uint8_t> wavBytes(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                                   const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> b;
    // WAV numbers are little-endian, so the low byte goes first: 44100 is 0xAC44 and comes out as
    // 44 AC 00 00.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        b.push_back(v & 0xFF);
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    // Chunk ids are exactly four characters, written without the string's closing zero.
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
    };
    tag("RIFF");
    u32(static_cast<std::uint32_t>(36 + data.size()));
    tag("WAVE");
    tag("fmt ");
    // The format chunk's body is 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes, in the order written below.
    u32(16);
    u16(format);
    u16(channels);
    u32(rate);
    // Bytes per second, then bytes per frame: 16-bit stereo at 44100 Hz gives 176400 and 4.
    u32(rate * channels * bits / 8);
    u16(static_cast<std::uint16_t>(channels * bits / 8));
    u16(bits);
    tag("LIST");
    // The size says 3 although 4 bytes follow, because RIFF does not count the pad byte. A reader
    // that skips only 3 looks for the next id one byte early and misses the data chunk.
    u32(3);
    b.insert(b.end(), {'a', 'b', 'c', 0});  // an odd-sized chunk before the data, padded
    tag("data");
    u32(static_cast<std::uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

// Writes each sample low byte first. The cast to unsigned makes the shift work on the plain bit
// pattern: -16384 is 0xC000 and gives 00 C0.
std::vector<std::uint8_t> pcm16(const std::vector<std::int16_t>& s) {
    std::vector<std::uint8_t> out;
    for (std::int16_t v : s) {
        out.push_back(static_cast<std::uint8_t>(v & 0xFF));
        out.push_back(static_cast<std::uint8_t>((static_cast<std::uint16_t>(v) >> 8) & 0xFF));
    }
    return out;
}

// Creates the parent folders first, since an ofstream does not. The stream is a temporary, so it
// is flushed and closed by the end of the statement, before a test reads the file.
void writeFile(const std::filesystem::path& p, const std::vector<std::uint8_t>& b) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

TEST(AudioClip, LoadsStereo16BitWavThroughResources) {
    test::TempFolder assets;
    writeFile(assets.path() / "Resources/Musica/Basso.wav",
              wavBytes(1, 2, 44100, 16, pcm16({16384, -16384, 32767, -32768, 0, 8192})));
    test::Harness h(assets.path(), [] { registerAudioTypes(); });
    // The path is relative to the Resources folder and has no extension; the clip is named after
    // its last part.
    auto clip = Resources::load<AudioClip>("Musica/Basso");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Basso");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_EQ(clip->samples(), 3);
    std::vector<float> out(6);
    ASSERT_TRUE(clip->getData(out));
    // Samples are divided by 32768, so -32768 lands exactly on -1, 32767 stays just under 1, and
    // 8192 becomes 0.25.
    const std::vector<float> want = {0.5f, -0.5f, 32767.0f / 32768, -1.0f, 0.0f, 0.25f};
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_FLOAT_EQ(out[i], want[i]) << i;
}

TEST(AudioClip, BrokenWavFilesGiveNullAndSayWhy) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    std::vector<std::uint8_t> noData = wavBytes(1, 1, 44100, 16, {});
    std::vector<std::uint8_t> truncatedHeader = wavBytes(1, 1, 44100, 16, pcm16({1, 2}));
    // The RIFF header takes 12 bytes and the chunk's id and size 8 more, so 30 bytes leave 10 of
    // the 16 that the format chunk still claims.
    truncatedHeader.resize(30);
    const std::vector<Case> cases = {
        {"text file", {'h', 'e', 'l', 'l', 'o'}, "not a RIFF/WAVE file"},
        {"8-bit", wavBytes(1, 1, 44100, 8, {1, 2, 3}), "only 16-bit"},
        {"float", wavBytes(3, 1, 44100, 32, {0, 0, 0, 0}), "only PCM"},
        {"no samples", noData, "no samples"},
        {"cut in the format chunk", truncatedHeader, "past the end"},
        {"no channels", wavBytes(1, 0, 44100, 16, pcm16({1})), "bad channel count"},
    };
    test::TempFolder dir;
    for (const Case& c : cases) {
        // A new capture for each case, so a message logged for one file cannot satisfy the check
        // for the next.
        Log::Capture log;
        auto file = dir.path() / "x.wav";
        writeFile(file, c.bytes);
        EXPECT_FALSE(AudioClip::loadWav(file, "x")) << c.what;
        EXPECT_TRUE(log.contains(LogLevel::Error, c.message)) << c.what;
    }
    Log::Capture log;
    EXPECT_FALSE(AudioClip::loadWav(dir.path() / "missing.wav", "missing"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "cannot read"));
}

TEST(AudioClip, DataChunkCutShortKeepsTheWholeFrames) {
    auto bytes = wavBytes(1, 2, 22050, 16, pcm16({100, 200, 300, 400, 500, 600}));
    bytes.resize(bytes.size() - 3);  // the last frame is incomplete
    test::TempFolder dir;
    writeFile(dir.path() / "cut.wav", bytes);
    auto clip = AudioClip::loadWav(dir.path() / "cut.wav", "cut");
    ASSERT_TRUE(clip);
    // Of 12 sample bytes 9 are left. At 4 bytes a frame that makes two whole frames and one stray
    // byte, which is dropped even though the chunk size still says 12.
    EXPECT_EQ(clip->samples(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
}

// Damaged clips load or are refused naming the file; never a crash or a runaway allocation.
TEST(AudioClip, MutatedWavFilesLoadOrAreRefusedNamingTheFile) {
    const auto valid = wavBytes(1, 2, 44100, 16, pcm16({100, -200, 300, -400, 500, -600, 700, -800}));
    test::TempFolder dir;
    const auto file = dir.path() / "m.wav";
    test::Mutator mutate(8086);
    // Up to 400 refusals would otherwise be printed. The switch is global, so it is turned back on
    // after the loop.
    Log::setEcho(false);
    for (int i = 0; i < 400; ++i) {
        writeFile(file, mutate(valid));
        Log::Capture log;
        // A mutation may leave the file readable, so both outcomes pass: a loaded clip needs at
        // least one frame, a refusal needs the full path in the log.
        if (auto clip = AudioClip::loadWav(file, "m")) {
            EXPECT_GT(clip->samples(), 0);
        } else {
            EXPECT_TRUE(log.contains(LogLevel::Error, file.string()));
        }
    }
    Log::setEcho(true);
}

}  // namespace
}  // namespace zv
