// The clip export: file names kept inside the data folder, the 44-byte header, the sample
// conversion, the silence trim and the random names.
#include "fx/SalvaWav.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/Services.hpp"
#include "support/Harness.hpp"

namespace zv::test {
namespace {

// Built from single bytes, so the host's byte order does not matter. The top byte is widened to
// unsigned before its shift, since an int would be pushed into its sign bit. The bytes 0x88 0x58
// 0x01 0x00 give 0x00015888, that is 88200. There is no bounds check: callers first assert the
// size of the file.
std::uint32_t le32(const fs::Bytes& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
// Low byte first: 0x44 0xAC gives 0xAC44, that is 44100.
std::uint16_t le16(const fs::Bytes& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
// Sample i as stored after the 44 header bytes, two bytes each. The index counts single values
// across the channels, not frames. The cast restores the sign: 0x01 0x80 is 0x8001, read as
// -32767.
std::int16_t campione(const fs::Bytes& b, std::size_t i) {
    return static_cast<std::int16_t>(le16(b, 44 + 2 * i));
}

class SalvaWavTest : public ::testing::Test {
protected:
    // The data folder must be set after the reset, or the reset would drop it again and the clips
    // would not land in `dati`.
    void SetUp() override {
        Services::reset();
        Services::device().setDataFolder(dati.path());
    }
    // TearDown runs before the members are destroyed, so the services let go of the folder's path
    // while `dati` still exists.
    void TearDown() override { Services::reset(); }

    // `frames` counts per channel, while `valori` is interleaved and so holds frames * canali
    // values. Without values the clip stays as create leaves it, which is enough where just sizes
    // and names are checked.
    static std::shared_ptr<AudioClip> clip(int frames, int canali, std::vector<float> valori = {}) {
        auto c = AudioClip::create("Prova", frames, canali, 44100);
        if (!valori.empty()) c->setData(valori);
        return c;
    }
    // A file that is missing or cannot be read comes back empty, so a test fails on its size or
    // content check rather than on an empty optional.
    fs::Bytes leggi(const std::string& nome) { return fs::readBytes(dati.path() / nome).value_or(fs::Bytes{}); }

    TempFolder dati;
    Log::Capture log;
};

TEST_F(SalvaWavTest, TheHeaderDescribesTheClip) {
    // The clip has 44100 frames at 44100 Hz, one second, so the data size equals the byte rate:
    // 44100 * 2 bytes * 1 channel = 88200, and twice that in stereo. The block align is one frame,
    // 2 or 4 bytes.
    struct Caso {
        int canali;
        std::uint32_t datiAttesi, byteRate;
        std::uint16_t blockAlign;
    } casi[] = {{1, 88200, 88200, 2}, {2, 176400, 176400, 4}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.canali);
        // Both cases write the same file, so the second save also has to replace the first.
        ASSERT_TRUE(SalvaWav::salva("secondo", *clip(44100, c.canali)));
        fs::Bytes b = leggi("secondo.wav");
        ASSERT_EQ(b.size(), 44 + c.datiAttesi);
        EXPECT_EQ(std::memcmp(b.data(), "RIFF", 4), 0);
        // The RIFF size leaves out the first 8 bytes, the tag and the size itself: 88244 - 8 =
        // 88236 for mono.
        EXPECT_EQ(le32(b, 4), b.size() - 8);
        EXPECT_EQ(std::memcmp(b.data() + 8, "WAVEfmt ", 8), 0);
        // The format chunk has 16 bytes, and format 1 is plain PCM.
        EXPECT_EQ(le32(b, 16), 16u);
        EXPECT_EQ(le16(b, 20), 1);
        EXPECT_EQ(le16(b, 22), c.canali);
        EXPECT_EQ(le32(b, 24), 44100u);
        EXPECT_EQ(le32(b, 28), c.byteRate);
        EXPECT_EQ(le16(b, 32), c.blockAlign);
        EXPECT_EQ(le16(b, 34), 16);
        EXPECT_EQ(std::memcmp(b.data() + 36, "data", 4), 0);
        EXPECT_EQ(le32(b, 40), c.datiAttesi);
    }
}

TEST_F(SalvaWavTest, AShortClipIsWrittenByteForByte) {
    ASSERT_TRUE(SalvaWav::salva("breve", *clip(2, 1, {0.5f, -1.0f})));
    // The RIFF size is 48 - 8 = 40 and the data size 2 samples * 2 bytes = 4. The last four bytes
    // are the samples: 0.5 becomes 16383 (0x3FFF) and -1 becomes -32767 (0x8001), low byte first.
    const fs::Bytes atteso = {'R', 'I', 'F', 'F', 40,  0,   0,   0,   'W',  'A',  'V', 'E', 'f',  'm',  't',  ' ',
                              16,  0,   0,   0,   1,   0,   1,   0,   0x44, 0xAC, 0,   0,   0x88, 0x58, 0x01, 0,
                              2,   0,   16,  0,   'd', 'a', 't', 'a', 4,    0,    0,   0,   0xFF, 0x3F, 0x01, 0x80};
    EXPECT_EQ(leggi("breve.wav"), atteso);
}

TEST_F(SalvaWavTest, SamplesBecomeSixteenBitIntegers) {
    // The scale is 32767 in both directions and the fraction is cut towards zero: 0.5 * 32767 =
    // 16383.5 gives 16383, and -0.5 gives -16383. Values beyond ±1 are clamped first, and NaN
    // becomes silence.
    struct Caso {
        float campione;
        std::int16_t atteso;
    } casi[] = {{1.0f, 32767}, {-1.0f, -32767}, {0.5f, 16383},   {-0.5f, -16383},
                {0.00001f, 0}, {1.5f, 32767},   {-3.0f, -32767}, {NAN, 0}};
    std::vector<float> valori;
    for (auto c : casi) valori.push_back(c.campione);
    ASSERT_TRUE(SalvaWav::salva("campioni", *clip(static_cast<int>(valori.size()), 1, valori)));
    fs::Bytes b = leggi("campioni.wav");
    // Checked before the loop, because `campione` indexes the bytes without a check of its own.
    ASSERT_EQ(b.size(), 44 + 2 * valori.size());
    for (std::size_t i = 0; i < valori.size(); ++i) {
        SCOPED_TRACE(casi[i].campione);
        EXPECT_EQ(campione(b, i), casi[i].atteso);
    }
}

TEST_F(SalvaWavTest, FileNamesStayInsideTheDataFolder) {
    struct Caso {
        const char* nome;
        const char* file;  // relative to the data folder; null: refused
    } casi[] = {
        {"prova", "prova.wav"},     {"Prova.WAV", "Prova.WAV"},
        {"x.wav", "x.wav"},         {"sotto/cartella/clip", "sotto/cartella/clip.wav"},
        {"../fuori", nullptr},      {"sotto/../../fuori", nullptr},
        {"/tmp/assoluto", nullptr}, {"", nullptr},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Without this, the path or error logged by an earlier case could satisfy the check of
        // this one.
        log.clear();
        bool ok = SalvaWav::salva(c.nome, *clip(10, 1));
        EXPECT_EQ(ok, c.file != nullptr);
        if (c.file) {
            EXPECT_TRUE(fs::exists(dati.path() / c.file));
            EXPECT_TRUE(log.contains((dati.path() / c.file).string()));
        } else {
            EXPECT_TRUE(log.contains(LogLevel::Error, "not a file name inside the data folder"));
        }
    }
    // Both climbing names lead to this same file beside the data folder, so one check covers the
    // two.
    EXPECT_FALSE(fs::exists(dati.path().parent_path() / "fuori.wav"));
    EXPECT_FALSE(fs::exists("/tmp/assoluto.wav"));
}

TEST_F(SalvaWavTest, AFileThatCannotBeWrittenIsReportedAsFailed) {
    // The extension is added to the name, so "occupato" meets this folder. The name itself is
    // valid and the failure comes when the file is opened.
    ASSERT_TRUE(fs::createFolders(dati.path() / "occupato.wav"));  // a folder where the file should go
    EXPECT_FALSE(SalvaWav::salva("occupato", *clip(10, 1)));
    EXPECT_TRUE(log.contains(LogLevel::Error, "cannot create"));
}

TEST_F(SalvaWavTest, TheWrittenFileReadsBackAsTheClip) {
    ASSERT_TRUE(SalvaWav::salva("ritorno", *clip(3, 2, {0.25f, -0.25f, 0.5f, -0.5f, 0.75f, 0})));
    auto letto = AudioClip::loadWav(dati.path() / "ritorno.wav", "ritorno");
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->channels(), 2);
    EXPECT_EQ(letto->samples(), 3);
    const float attesi[] = {0.25f, -0.25f, 0.5f, -0.5f, 0.75f, 0};
    // Cutting the fraction loses up to one step of 1/32767, about 3e-5, which the tolerance of
    // 1e-4 allows.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(letto->data()[i], attesi[i], 1e-4f);
}

TEST_F(SalvaWavTest, TrimmingCutsTheQuietEnds) {
    // The cut runs from the first sample whose magnitude is strictly above the threshold up to the
    // last one, which is left out. In the first case these are samples 2 and 4, so 2 and 3 remain.
    // In the stereo case they are 3 and 7, moved back to the starts of their frames, 2 and 6, so
    // samples 2 to 5 remain. When first and last coincide nothing is left and the result is null.
    struct Caso {
        const char* caso;
        std::vector<float> campioni;
        int canali;
        std::vector<float> attesi;  // empty: nothing left
    } casi[] = {
        {"both ends, the last loud sample goes too", {0, 0, 0.5f, 0.2f, 0.9f, 0, 0}, 1, {0.5f, 0.2f}},
        {"negative samples count by magnitude", {0.05f, -0.5f, -0.3f, 0.4f}, 1, {-0.5f, -0.3f}},
        {"nothing above the threshold", {0, 0.1f, -0.1f, 0}, 1, {}},
        {"one loud sample alone", {0, 0, 0.8f}, 1, {}},
        {"two samples keep the first", {0.8f, 0.8f}, 1, {0.8f}},
        {"stereo cuts on whole frames", {0, 0, 0, 0.5f, 0.3f, 0.3f, 0.9f, 0.9f, 0, 0}, 2, {0, 0.5f, 0.3f, 0.3f}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        auto t = SalvaWav::tagliaSilenzio(c.campioni, 0.1f, c.canali, 22050);
        if (c.attesi.empty()) {
            EXPECT_FALSE(t);
            EXPECT_TRUE(log.contains(LogLevel::Warning, "nothing is left"));
            continue;
        }
        ASSERT_TRUE(t);
        EXPECT_EQ(t->name(), "TempClip");
        EXPECT_EQ(t->channels(), c.canali);
        EXPECT_EQ(t->frequency(), 22050);
        EXPECT_EQ(t->data(), c.attesi);
    }
}

TEST_F(SalvaWavTest, TrimmingAClipTakesAllItsSamples) {
    // This overload takes the channels from the clip and must read frames * channels = 8 values,
    // not 4. Frames 1 to 3 are loud and the last is dropped, leaving two.
    auto c = AudioClip::create("Stereo", 4, 2, 44100);
    c->setData(std::vector<float>{0, 0, 0.6f, 0.6f, 0.7f, 0.7f, 0.8f, 0.8f});
    auto t = SalvaWav::tagliaSilenzio(*c, 0.1f);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->channels(), 2);
    EXPECT_EQ(t->samples(), 2);
    EXPECT_EQ(t->data(), (std::vector<float>{0.6f, 0.6f, 0.7f, 0.7f}));
}

TEST_F(SalvaWavTest, RandomNamesUseCapitalsAndDigits) {
    // A length of zero or less gives an empty string.
    for (int n : {0, -3, 1, 8, 64}) {
        SCOPED_TRACE(n);
        std::string s = SalvaWav::stringaCasuale(n);
        EXPECT_EQ(s.size(), static_cast<std::size_t>(std::max(n, 0)));
        for (char ch : s) EXPECT_TRUE((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) << ch;
    }
    // With 36 symbols in 16 places, two equal strings by chance are practically impossible.
    EXPECT_NE(SalvaWav::stringaCasuale(16), SalvaWav::stringaCasuale(16));
}

}  // namespace
}  // namespace zv::test
