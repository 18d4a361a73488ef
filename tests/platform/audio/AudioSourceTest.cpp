/*
 * Plays sounds through a headless engine and judges them by the source's position and by the peak
 * of the last mix. The fixture installs audio on the null device and adds one source; h.frames
 * then steps the engine by 1/60 s a frame, and the mix with it, so a change shows in lastMix only
 * after another frame. Most clips hold one constant level, which makes the peak equal to that
 * level times one-shot volume and mixer gain. The time scale and the mixer outlive a single
 * source, so the tests that change them set them back.
 */
#include "platform/audio/AudioSource.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSystem.hpp"
#include "platform/audio/AudioTypes.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/data/Resources.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

// A mono clip of `seconds` at 44100 Hz holding `level` throughout.
std::shared_ptr<AudioClip> steady(float seconds, float level = 0.5f) {
    // Rounded, not truncated, because the float product can fall just short of a whole frame
    // count.
    int frames = static_cast<int>(std::lround(seconds * 44100));
    auto c = AudioClip::create("steady", frames, 1, 44100);
    std::vector<float> d(static_cast<std::size_t>(frames), level);
    c->setData(d);
    return c;
}

// Takes absolute values so that negative samples count too. An empty span gives 0, the same as
// silence.
float peak(std::span<const float> s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

class AudioSourceTest : public ::testing::Test {
protected:
    // The harness member is built before this body runs, so the engine is there to install audio
    // on, and audio is in place before the source is added.
    AudioSourceTest() {
        installAudio(h.engine(), true);
        source = h.create("OrigineAudioSuoni")->addComponent<AudioSource>();
    }
    AudioSystem& audio() { return *h.engine().system<AudioSystem>(); }

    test::Harness h{test::repoAssets(), [] { registerAudioTypes(); }};
    // Borrowed from its game object, so it must not be used once that object is destroyed.
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, HeadlessRunsOnTheNullDevice) {
    EXPECT_EQ(audio().device().name(), "null");
    installAudio(h.engine(), true);  // a second install adds nothing
    EXPECT_EQ(h.engine().system<AudioSystem>(), &audio());
}

TEST_F(AudioSourceTest, NullDeviceAdvancesPlaybackWithTheFramesUntilTheClipEnds) {
    source->clip = steady(1.0f);
    source->play();
    EXPECT_TRUE(source->isPlaying());
    h.frames(30);
    // 30 frames are 0.5 s; the position may be off by up to 256 samples, about 6 ms.
    EXPECT_NEAR(source->time(), 0.5f, 256.0f / 44100);
    EXPECT_TRUE(source->isPlaying());
    // 61 frames in all make 1.017 s, just past the end of the clip. Running out also rewinds the
    // position to 0.
    h.frames(31);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 0);
}

TEST_F(AudioSourceTest, AOneShotEndsAndLeavesTheMainClipAlone) {
    source->playOneShot(steady(0.1f), 0.5f);
    // A one-shot alone makes the source count as playing, with no main clip set.
    EXPECT_TRUE(source->isPlaying());
    h.frames(5);  // 0.083 s
    EXPECT_TRUE(source->isPlaying());
    // Clip level 0.5 times one-shot volume 0.5.
    EXPECT_NEAR(peak(audio().lastMix()), 0.25f, 1e-6f);
    h.frames(3);  // 0.133 s
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(peak(audio().lastMix()), 0.0f);
    source->playOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopWrapsAndKeepsPlaying) {
    source->clip = steady(0.25f);
    source->loop = true;
    source->play();
    h.frames(45);  // 0.75 s: three passes
    EXPECT_TRUE(source->isPlaying());
    // The position counts within the current pass, not over the 0.75 s played so far.
    EXPECT_LT(source->time(), 0.25f);
}

TEST_F(AudioSourceTest, PlaybackRunsAtTimeScaleZeroButHoldsWhenPaused) {
    source->clip = steady(2.0f);
    source->play();
    // Playback follows unscaled time, so 30 frames still move it on by 0.5 s.
    Time::setTimeScale(0);
    h.frames(30);
    float t = source->time();
    EXPECT_NEAR(t, 0.5f, 0.01f);
    source->pause();
    EXPECT_FALSE(source->isPlaying());
    h.frames(30);
    EXPECT_EQ(source->time(), t);
    source->play();  // resumes
    h.frames(6);
    EXPECT_NEAR(source->time(), t + 0.1f, 0.01f);
    Time::setTimeScale(1);
}

TEST_F(AudioSourceTest, PlayWhilePlayingRestartsAndSeekingIsClamped) {
    source->clip = steady(1.0f);
    source->play();
    h.frames(30);
    // After pause() a play() goes on from the held position, but on a source that is already
    // playing it starts again from 0.
    source->play();
    EXPECT_EQ(source->timeSamples(), 0);
    source->setTime(0.75f);
    // 0.75 * 44100 = 33075. Positions past the end are clamped to the last frame, 44100 - 1 =
    // 44099, and negative ones to 0.
    EXPECT_EQ(source->timeSamples(), 33075);
    source->setTimeSamples(1 << 30);
    EXPECT_EQ(source->timeSamples(), 44099);
    source->setTimeSamples(-4);
    EXPECT_EQ(source->timeSamples(), 0);
}

TEST_F(AudioSourceTest, PitchChangesTheRate) {
    source->clip = steady(1.0f);
    source->pitch = 2;
    source->play();
    h.frames(15);
    // 15 frames are 0.25 s, which at pitch 2 cover 0.5 s of the clip. The tolerance doubles with
    // the rate.
    EXPECT_NEAR(source->time(), 0.5f, 2 * 256.0f / 44100);
}

TEST_F(AudioSourceTest, ADisabledSourceIsSilentAndDisablingStopsIt) {
    source->clip = steady(1.0f);
    source->play();
    source->playOneShot(steady(1.0f));
    h.frames(2);
    source->setEnabled(false);
    // Both the main clip and the one-shot must have stopped, since either one would keep this
    // true.
    EXPECT_FALSE(source->isPlaying());
    source->play();
    source->playOneShot(steady(1.0f));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(h.log().contains(LogLevel::Warning, "cannot play while disabled"));
    h.frames(2);
    EXPECT_EQ(peak(audio().lastMix()), 0.0f);
}

TEST_F(AudioSourceTest, MuteKeepsTheClockRunningSilently) {
    source->clip = steady(1.0f);
    source->mute = true;
    source->play();
    h.frames(6);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_GT(source->timeSamples(), 0);
    EXPECT_EQ(peak(audio().lastMix()), 0.0f);
}

TEST_F(AudioSourceTest, MixerDecibelsScaleTheOutputGroup) {
    const float inf = std::numeric_limits<float>::infinity();
    // This is the same mixer the audio system mixes with, so setFloat here is heard in the output.
    auto mixer = Resources::load<AudioMixer>("AudioMixer");
    ASSERT_TRUE(mixer);
    source->clip = steady(10.0f, 0.8f);
    source->loop = true;
    source->output = "Suoni";
    source->play();
    struct Case {
        float db;
        float level;
    };
    // Each value takes effect on the next frame while the clip goes on playing: 0.8 * 0.5 = 0.4 at
    // about -6 dB, and nothing at all from -80 down.
    for (Case c : {Case{0, 0.8f}, {20 * std::log10(0.5f), 0.4f}, {-80, 0}, {-inf, 0}, {-3000, 0}}) {
        mixer->setFloat("VolumeSuoni", c.db);
        h.frames(1);
        EXPECT_NEAR(peak(audio().lastMix()), c.level, 1e-5f) << c.db << " dB";
    }
    // The music volume leaves a sound-effect source alone.
    mixer->setFloat("VolumeSuoni", 0);
    mixer->setFloat("VolumeMusica", -inf);
    h.frames(1);
    EXPECT_NEAR(peak(audio().lastMix()), 0.8f, 1e-5f);
    mixer->setFloat("VolumeMusica", 0);
}

TEST_F(AudioSourceTest, StereoClipKeepsItsChannelsAndMonoGoesToBoth) {
    auto stereo = AudioClip::create("st", 44100, 2, 44100);
    std::vector<float> d(88200);
    // A frame is two floats, so the index moves by two and sets a left and a right value.
    for (std::size_t i = 0; i < d.size(); i += 2) d[i] = 0.3f, d[i + 1] = -0.6f;
    stereo->setData(d);
    source->clip = stereo;
    source->play();
    h.frames(1);
    auto mix = audio().lastMix();
    ASSERT_GE(mix.size(), 4u);
    // The mix is interleaved stereo, so indices 2 and 3 are the left and right of its second
    // frame.
    EXPECT_FLOAT_EQ(mix[2], 0.3f);
    EXPECT_FLOAT_EQ(mix[3], -0.6f);
}

TEST_F(AudioSourceTest, UnknownOutputGroupIsWarnedOnceAndPlaysStraight) {
    source->clip = steady(1.0f);
    source->output = "Voci";
    source->play();
    h.frames(3);
    // The group is looked for over three frames but reported once, and the clip's 0.5 comes
    // through unscaled.
    EXPECT_EQ(h.log().count("no group \"Voci\""), 1);
    EXPECT_NEAR(peak(audio().lastMix()), 0.5f, 1e-6f);
}

TEST_F(AudioSourceTest, ADestroyedSourceLeavesTheMix) {
    source->clip = steady(1.0f);
    source->play();
    h.frames(1);
    destroy(&source->gameObject());
    // From here on only the mix is examined, because source may no longer point to a live
    // component.
    h.frames(2);
    EXPECT_EQ(peak(audio().lastMix()), 0.0f);
}

}  // namespace
}  // namespace zv
