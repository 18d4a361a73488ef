// Stored volumes and switches applied to the mixer and the two audio sources when a menu starts.
#include "state/audio/ApplicaSettaggiMusicaNonInGame.hpp"

#include <gtest/gtest.h>

#include "state/PellowSequencerLoopsFixture.hpp"

namespace zv::test {
namespace {

using ApplicaSettaggiMusicaNonInGameTest = MusicaDiProva;

// Stores volumes and switches in the save record, adds the component to a new object and runs one
// frame, then reads back the mixer's parameters, the group gains and the state of the sources. The
// record has to be filled before that frame, since it is what the component applies. The other
// tests cover a song that plays into a silent group and a scene with no source objects.
TEST_F(ApplicaSettaggiMusicaNonInGameTest, StoredVolumesAndSwitchesReachTheMixerAndTheSources) {
    // The expected gains equal the linear volumes because the mixer undoes the decibel conversion:
    // 0.25 is stored as about -12.04 dB and comes back as 0.25. The trip through floats is why the
    // gains are compared with a tolerance.
    struct Caso {
        float suoni, musiche;
        bool attivaSuoni, attivaMusiche;
        float guadagnoSuoni, guadagnoMusica;
    } casi[] = {
        {1, 0.5f, true, true, 1, 0.5f},
        {0, 0.1f, false, true, 0, 0.1f},
        {0.25f, 0, true, false, 0.25f, 0},
    };
    GameObject* suoni = h->create("OrigineAudioSuoni");
    auto* sorgenteSuoni = suoni->addComponent<AudioSource>();
    GameObject* musica = h->create("OrigineAudioMusica");
    auto* sorgenteMusica = musica->addComponent<AudioSource>();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.suoni);
        record().volumeSuoni = c.suoni;
        record().volumeMusiche = c.musiche;
        record().attivaSuoni = c.attivaSuoni;
        record().attivaMusiche = c.attivaMusiche;
        // Each case needs a new component, as the settings are applied when it starts. The sources
        // are shared by the cases, so the third one also shows that a sounds source disabled by
        // the second is enabled again.
        auto* a = h->create("Settaggi")->addComponent<ApplicaSettaggiMusicaNonInGame>();
        h->frames(1);
        EXPECT_EQ(a->origineSuoni.get(), suoni);
        EXPECT_EQ(a->decibelSuoni, PellowSequencerLoops::decibel(c.suoni));
        EXPECT_EQ(db("VolumeSuoni"), PellowSequencerLoops::decibel(c.suoni));
        EXPECT_EQ(db("VolumeMusica"), PellowSequencerLoops::decibel(c.musiche));
        EXPECT_NEAR(mixer().gain("Suoni"), c.guadagnoSuoni, 1e-5f);
        EXPECT_NEAR(mixer().gain("Musica"), c.guadagnoMusica, 1e-5f);
        EXPECT_EQ(sorgenteSuoni->enabled(), c.attivaSuoni);
        EXPECT_EQ(sorgenteMusica->enabled(), c.attivaMusiche);
    }
}

TEST_F(ApplicaSettaggiMusicaNonInGameTest, AMusicVolumeOfZeroSilencesAPlayingSong) {
    record().volumeMusiche = 0;
    GameObject* musica = h->create("OrigineAudioMusica");
    sorgente = musica->addComponent<AudioSource>();
    sorgente->output = "Musica";
    sorgente->clip = Resources::load<AudioClip>("Musica/Prova/Basso");
    sorgente->loop = true;
    h->create("Settaggi")->addComponent<ApplicaSettaggiMusicaNonInGame>();
    h->frames(1);
    // Played after the settings frame, so the group is already at zero when the first samples are
    // mixed.
    sorgente->play();
    h->frames(2);
    ASSERT_TRUE(sorgente->isPlaying());
    auto mix = h->engine().system<AudioSystem>()->lastMix();
    // An empty mix would let the loop below pass without looking at a sample.
    ASSERT_FALSE(mix.empty());
    for (float v : mix) ASSERT_EQ(v, 0.0f);
}

TEST_F(ApplicaSettaggiMusicaNonInGameTest, AMenuWithoutTheSourcesOnlySetsTheMixer) {
    record().volumeSuoni = 0.5f;
    h->create("Settaggi")->addComponent<ApplicaSettaggiMusicaNonInGame>();
    h->frames(1);
    // 20 * log10(0.5) is -6.0206.
    EXPECT_NEAR(db("VolumeSuoni"), -6.0206f, 1e-3f);
}

}  // namespace
}  // namespace zv::test
