/*
 * Checks how AudioMixer turns decibel parameters into group gains, and how it refuses broken
 * descriptions. A group can name a parent and a parameter that holds its volume; setFloat changes
 * the parameter, and gain combines the group's own factor with its parent's. Mixers come from the
 * game's JSON file or from JSON written inline, and a refused description gives null plus a logged
 * reason.
 */
#include "platform/audio/AudioMixer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Log.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

std::shared_ptr<AudioMixer> gameMixer() {
    return AudioMixer::load(test::repoAssets() / "Resources/AudioMixer.json");
}

TEST(AudioMixer, TheGameMixerExposesBothVolumes) {
    auto m = gameMixer();
    ASSERT_TRUE(m);
    for (const char* p : {"VolumeSuoni", "VolumeMusica"}) {
        // A value neither parameter should hold, so the check fails if getFloat returns true
        // without writing.
        float db = 99;
        EXPECT_TRUE(m->getFloat(p, db)) << p;
        EXPECT_EQ(db, 0.0f) << p;
    }
    EXPECT_TRUE(m->hasGroup("Suoni"));
    EXPECT_TRUE(m->hasGroup("Musica"));
}

TEST(AudioMixer, DecibelsBecomeGainAndMinus80OrLessIsSilence) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float db;
        float gain;
    };
    // Gain is 10^(dB / 20), so -20 gives 0.1. From -80 down it is zero instead of 0.0001, a gap
    // the 1e-6 tolerance can see, while -79.9 still follows the formula. At the top the gain is
    // capped: 40 dB would be 100 but gives 10.
    for (Case c : {Case{0, 1},
                   {20 * std::log10(0.5f), 0.5f},
                   {-20, 0.1f},
                   {-79.9f, std::pow(10.0f, -79.9f / 20)},
                   {-80, 0},
                   {-200, 0},
                   {-inf, 0},
                   {40, 10}}) {
        auto m = gameMixer();
        ASSERT_TRUE(m->setFloat("VolumeSuoni", c.db));
        EXPECT_NEAR(m->gain("Suoni"), c.gain, 1e-6f) << c.db;
        EXPECT_EQ(m->gain("Musica"), 1.0f) << "music is not touched by " << c.db;
    }
}

TEST(AudioMixer, ParentGroupsMultiply) {
    auto m = AudioMixer::fromJson(nlohmann::json::parse(R"({
        "groups": [{"name": "Master", "volume": "M"}, {"name": "Suoni", "parent": "Master", "volume": "S"}],
        "parameters": {"M": -6.0206, "S": -6.0206}})"),
                                  "test");
    ASSERT_TRUE(m);
    // -6.0206 dB is a factor of 0.5. Suoni multiplies its own by Master's, 0.5 * 0.5 = 0.25, while
    // Master has no parent and stays at 0.5.
    EXPECT_NEAR(m->gain("Suoni"), 0.25f, 1e-4f);
    EXPECT_NEAR(m->gain("Master"), 0.5f, 1e-4f);
    EXPECT_EQ(m->gain(""), 1.0f);
    // A group name the mixer does not know leaves the sound unscaled instead of silencing it.
    EXPECT_EQ(m->gain("Nessuno"), 1.0f);
}

TEST(AudioMixer, UnknownParameterAndNaNAreRefused) {
    Log::Capture log;
    auto m = gameMixer();
    ASSERT_TRUE(m->setFloat("VolumeMusica", -10));
    EXPECT_FALSE(m->setFloat("VolumeMusic", -3));
    EXPECT_TRUE(log.contains(LogLevel::Error, "no exposed parameter \"VolumeMusic\""));
    // The NaN must not replace the stored value: the parameter still reads the -10 set above.
    EXPECT_FALSE(m->setFloat("VolumeMusica", std::nanf("")));
    float db = 0;
    EXPECT_TRUE(m->getFloat("VolumeMusica", db));
    EXPECT_EQ(db, -10.0f);
    EXPECT_FALSE(m->getFloat("Nessuno", db));
}

TEST(AudioMixer, BrokenDescriptionsAreRefusedWithTheReason) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Parents have to be listed before their children. In the third case B exists but comes after
    // A, so it is refused as A's parent; this order also rules out cycles.
    for (Case c : {Case{R"([1, 2])", "expected an object"},
                   {R"({"parameters": {}})", "\"groups\" must be a list"},
                   {R"({"groups": [{"name": "A", "parent": "B"}, {"name": "B"}]})", "not an earlier group"},
                   {R"({"groups": [{"name": "A", "volume": "V"}]})", "unknown parameter \"V\""},
                   {R"({"groups": [{"name": "A"}, {"name": "A"}]})", "named twice"},
                   {R"({"groups": [], "parameters": {"V": "loud"}})", "must be a number"},
                   {R"({"groups": [{"parent": "A"}]})", "needs a \"name\""}}) {
        Log::Capture log;
        EXPECT_FALSE(AudioMixer::fromJson(nlohmann::json::parse(c.json), "test")) << c.json;
        EXPECT_TRUE(log.contains(LogLevel::Error, c.message)) << c.json;
    }
    test::TempFolder dir;
    Log::Capture log;
    EXPECT_FALSE(AudioMixer::load(dir.path() / "none.json"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "cannot read"));
}

}  // namespace
}  // namespace zv
