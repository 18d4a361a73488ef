/*
 * Checks the synthesizer from text to file bytes: note names to pitches, descriptions to notes,
 * notes to samples, and samples to a WAV image. The rendering tests go through parseSynth first,
 * so a parser fault can show up there too. Rejection cases come from a table and are judged by the
 * logged message as well as the false result. The tests that expect errors switch the shared log
 * echo off and on again around the call.
 */
#include "Synth.hpp"
#include "WavWriter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.hpp"

namespace zv {
namespace {

TEST(SynthNotes, NamesGiveEqualTemperedPitches) {
    struct Case {
        const char* name;
        double hz;
    };
    for (const Case& c : {Case{"A4", 440.0}, Case{"A3", 220.0}, Case{"C4", 261.626}, Case{"C#4", 277.183},
                          Case{"Db4", 277.183}, Case{"B0", 30.868}, Case{"G8", 6271.93}})
        EXPECT_NEAR(noteFrequency(c.name), c.hz, 0.01) << c.name;
    // Near misses of valid names: no octave, a letter outside A to G, lower case, an octave too
    // high, a trailing digit. Zero is the "not a note" result, so it is compared exactly.
    for (const char* bad : {"", "A", "H4", "A#", "A9", "a4", "A44", "x"}) EXPECT_EQ(noteFrequency(bad), 0.0) << bad;
}

// One rejected description. label becomes part of the test name, so it must be unique and hold
// only letters, digits or underscores; message is the part of the log line to look for.
struct BadCase {
    const char* label;
    const char* text;
    const char* message;
};

class SynthRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(SynthRejects, NamesTheLineAndTheReason) {
    Log::Capture capture;
    Log::setEcho(false);
    SynthScript s;
    // EXPECT and not ASSERT: a failed ASSERT would leave the function before the echo is switched
    // back on, silencing later tests.
    EXPECT_FALSE(parseSynth(GetParam().text, "prova.synth", s));
    Log::setEcho(true);
    EXPECT_TRUE(capture.contains(LogLevel::Error, GetParam().message)) << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SynthRejects,
    ::testing::Values(BadCase{"NoLength", "tone from=440\n", "no length"},
                      BadCase{"UnknownSetting", "length 1\ntone form=440\n", "prova.synth:2: unknown setting \"form\""},
                      BadCase{"OutOfRange", "length 1\ntone gain=9\n", "\"gain\" must be a number"},
                      BadCase{"NotANumber", "length 1\ntone dur=abc\n", "\"dur\" must be a number"},
                      BadCase{"UnknownWave", "length 1\ntone wave=pulse\n", "unknown wave"},
                      BadCase{"PatternWithoutTempo", "length 1\npattern notes=\"A4\"\n", "needs bpm"},
                      BadCase{"BadNote", "bpm 120\nbars 1\npattern notes=\"A4 Q2\"\n", "\"Q2\" is not a note"},
                      BadCase{"BarsBeforeBpm", "bars 1\nbpm 120\n", "bars needs bpm"},
                      BadCase{"UnclosedQuote", "bpm 120\nbars 1\npattern notes=\"A4\n", "unclosed quote"},
                      BadCase{"Twice", "length 1\ntone gain=1 gain=2\n", "given twice"},
                      BadCase{"MonoOrStereoOnly", "channels 3\n", "bad header line"}),
    [](const auto& caso) { return caso.param.label; });

TEST(SynthPatterns, TiesHoldRestsSkipAndTheSequenceRepeatsToFillTheClip) {
    SynthScript s;
    // 2 bars at 120 bpm = 4 s; half-beat steps of 0.25 s; the 4-token sequence runs four times.
    ASSERT_TRUE(parseSynth("bpm 120\nbars 2\npattern step=0.5 gate=1 notes=\"A4 - . C5 | \"\n", "t", s));
    ASSERT_EQ(s.voices.size(), 1u);
    const auto& notes = s.voices[0].notes;
    ASSERT_EQ(notes.size(), 8u);
    EXPECT_DOUBLE_EQ(notes[0].start, 0.0);
    EXPECT_DOUBLE_EQ(notes[0].dur, 0.5);  // held over the tie
    // A4, its tie and the rest take three steps of 0.25 s, so C5 starts at 0.75.
    EXPECT_DOUBLE_EQ(notes[1].start, 0.75);
    EXPECT_DOUBLE_EQ(notes[1].dur, 0.25);
    // First note of the second pass: four tokens × 0.25 s = 1 s. The bar mark takes no time, or
    // this start would shift.
    EXPECT_DOUBLE_EQ(notes[2].start, 1.0);
    EXPECT_NEAR(notes[1].from, 523.251, 0.01);
}

TEST(SynthRender, LengthChannelsAndPeakFollowTheHeader) {
    SynthScript s;
    ASSERT_TRUE(parseSynth("channels 2\nlength 0.5\npeak 0.5\ntone wave=square from=440 dur=0.4 pan=-1\n", "t", s));
    const auto pcm = renderSynth(s);
    // 0.5 s × 44100 = 22050 frames, each with a left and a right sample.
    ASSERT_EQ(pcm.size(), 2u * 22050);
    int left = 0, right = 0;
    for (size_t i = 0; i < pcm.size(); i += 2) {
        left = std::max(left, std::abs(static_cast<int>(pcm[i])));
        right = std::max(right, std::abs(static_cast<int>(pcm[i + 1])));
    }
    EXPECT_NEAR(left, 16384, 2);  // normalised to half scale
    EXPECT_LE(right, 1) << "a voice panned hard left leaks into the right channel";
    EXPECT_EQ(pcm.back(), 0) << "the end of a clip that is not a loop fades to silence";
}

// The note sounds from 0.09 to 0.14 s in a 0.1 s clip, so 0.04 s, about 1764 samples, runs past
// the end. The first 1000 samples lie inside that tail when it wraps, and well before the note's
// own start when it doesn't.
TEST(SynthRender, WrappedTailsComeBackAtTheStart) {
    const char* text = "length 0.1\n%s\ntone wave=sine from=440 start=0.09 dur=0.05 release=0\n";
    for (bool wrap : {false, true}) {
        char buf[160];
        std::snprintf(buf, sizeof buf, text, wrap ? "wrap on" : "");
        SynthScript s;
        ASSERT_TRUE(parseSynth(buf, "t", s));
        const auto pcm = renderSynth(s);
        int head = 0;
        for (size_t i = 0; i < 1000; ++i) head = std::max(head, std::abs(static_cast<int>(pcm[i])));
        EXPECT_EQ(head > 1000, wrap) << (wrap ? "wrapped tail missing" : "tail leaked into the start");
    }
}

TEST(SynthRender, SameTextSameSamples) {
    SynthScript s;
    ASSERT_TRUE(parseSynth("length 0.2\nnoise dur=0.1 cutoff=3000\nnoise start=0.1 dur=0.1 seed=9\n", "t", s));
    // Noise must depend on the script alone; generator state kept between calls would make the
    // second render differ.
    EXPECT_EQ(renderSynth(s), renderSynth(s));
}

TEST(WavWriter, HeaderMatchesTheCanonicalLayout) {
    const auto path = std::filesystem::temp_directory_path() / "zv_synth_test.wav";
    ASSERT_TRUE(writeWav16(path.string(), {1, -1, 32767, -32768}, 2, 44100));
    std::ifstream is(path, std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(is)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    ASSERT_EQ(b.size(), 44u + 8u);
    auto u32 = [&](size_t at) {
        // Going through unsigned char stops bytes of 0x80 and above from being sign-extended over
        // the higher ones.
        return static_cast<uint32_t>(static_cast<unsigned char>(b[at])) | static_cast<unsigned char>(b[at + 1]) << 8 |
               static_cast<unsigned char>(b[at + 2]) << 16 |
               static_cast<uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
    };
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own 8 leading bytes: 52 - 8 = 44.
    EXPECT_EQ(u32(4), 44u);
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(u32(16), 16u);
    EXPECT_EQ(u32(20), 1u | 2u << 16);  // PCM, 2 channels
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u32(28), 44100u * 4);
    EXPECT_EQ(u32(32), 4u | 16u << 16);  // block align, bits
    EXPECT_EQ(b.substr(36, 4), "data");
    EXPECT_EQ(u32(40), 8u);
    // The last two samples, 32767 and -32768, are stored as ff 7f 00 80 and read back as one
    // little-endian word.
    EXPECT_EQ(u32(48), 0x80007fffu);
}

TEST(WavWriter, UnwritablePathFailsAndSaysSo) {
    Log::Capture capture;
    Log::setEcho(false);
    // Opening a file for writing does not create missing folders, so this path fails at open.
    EXPECT_FALSE(writeWav16("/nonexistent-folder/x.wav", {0}, 1, 44100));
    Log::setEcho(true);
    EXPECT_TRUE(capture.contains(LogLevel::Error, "/nonexistent-folder/x.wav"));
}

}  // namespace
}  // namespace zv
