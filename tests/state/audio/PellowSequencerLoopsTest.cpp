// The music loop sequencer: songs read into one concatenated clip, broken songs left out, play
// requests (delay, random pick, first-match lookup, keep-and-restart), the fade-out through the
// mixer and the decibel conversion.
#include "state/audio/PellowSequencerLoops.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "platform/core/FileSystem.hpp"
#include "state/PellowSequencerLoopsFixture.hpp"
#include "support/Mutator.hpp"

namespace zv::test {
namespace {

// Drives the sequencer in two stages: caricaBrano turns a text list of loops and repeat counts
// into one joined clip kept in brani, and suonaBrano picks an entry and hands its clip to the
// audio source, at once or after a delay. Expected audio is rebuilt from the single loops and
// compared sample by sample. Timing is counted in frames of 1/60 s, and the fade-out is followed
// through the mixer's "VolumeMusica" parameter. The last tests read the game's own songs and then
// lists with huge counts or random damage.
constexpr float kMenoInfinito = -std::numeric_limits<float>::infinity();

using PellowSequencerLoopsTest = MusicaDiProva;

// Checks 20 * log10(volume): 0.1 gives -20. Zero and negative volumes both give minus infinity, so
// a volume below the range is silence and not NaN.
TEST(PellowSequencerLoopsDecibel, LinearVolumesAsDecibels) {
    struct Caso {
        float lineare, atteso;
    } casi[] = {{1, 0}, {0.5f, -6.0206f}, {0.1f, -20}, {0, kMenoInfinito}, {-0.2f, kMenoInfinito}};
    for (auto c : casi) {
        SCOPED_TRACE(c.lineare);
        // The difference of two infinities is NaN, so silence is compared by equality and only
        // finite values with a tolerance.
        if (std::isinf(c.atteso))
            EXPECT_EQ(PellowSequencerLoops::decibel(c.lineare), c.atteso);
        else
            EXPECT_NEAR(PellowSequencerLoops::decibel(c.lineare), c.atteso, 1e-3f);
    }
}

TEST_F(PellowSequencerLoopsTest, ASongIsItsLoopsRepeatedAndJoinedWithoutGaps) {
    auto* s = creaSequencer();
    std::string nome = "Musica/Prova/Canzone";
    s->caricaBrano(nome);
    ASSERT_EQ(s->brani.size(), 1u);
    const auto& brano = s->brani[0];
    EXPECT_EQ(brano.nome, "Musica/Prova/Canzone");
    ASSERT_EQ(brano.loops.size(), 2u);
    EXPECT_EQ(brano.loops[0].Ripetizione, 4);
    EXPECT_EQ(brano.loops[1].Ripetizione, 2);
    // One entry for each repetition, not for each line of the list: 4 + 2.
    EXPECT_EQ(s->clipEspanse.size(), 6u);
    ASSERT_TRUE(brano.clip);
    EXPECT_EQ(brano.clip->name(), "Combine");
    EXPECT_EQ(brano.clip->channels(), 2);
    EXPECT_EQ(brano.clip->frequency(), 44100);
    // samples() counts frames per channel: 4 loops of 100 and 2 of 60 make 520, which in stereo is
    // 1040 interleaved values for the comparison below.
    EXPECT_EQ(brano.clip->samples(), 4 * 100 + 2 * 60);
    EXPECT_EQ(campioni(*brano.clip), concatena({"Basso", "Basso", "Basso", "Basso", "Melodia", "Melodia"}));
}

// Each row is a song list and either the loops it must yield, in order, or the reason it is
// refused. A refused list leaves no entry in brani and logs an error with its name. The first row
// shows that a name ending in ".txt" loads the same song as the bare name.
TEST_F(PellowSequencerLoopsTest, SongFilesGoodAndBroken) {
    struct Caso {
        const char* brano;
        std::vector<std::string> clip;  // empty: the song is left out
        const char* motivo;             // part of the logged reason
    } casi[] = {
        {"Musica/Prova/Canzone.txt", {"Basso", "Basso", "Basso", "Basso", "Melodia", "Melodia"}, ""},
        {"Musica/Prova/Zero", {"Melodia"}, ""},
        {"Musica/Prova/Mancante", {"Melodia"}, ""},
        {"Musica/Prova/Crlf", {"Basso", "Melodia", "Melodia", "Basso"}, ""},
        {"Musica/Prova/FineRiga", {}, "line 2 is empty"},
        {"Musica/Prova/RigaVuota", {}, "line 2 is empty"},
        {"Musica/Prova/Vuota", {}, "line 1 is empty"},
        {"Musica/Prova/SenzaBarra", {}, "line 1 has no \"|\""},
        {"Musica/Prova/NonNumero", {}, "\"due\" is not a number"},
        {"Musica/Prova/Inesistente", {}, "no text resource"},
    };
    auto* s = creaSequencer();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.brano);
        // Emptied for each row, so that entry 0 is this row's song and the log holds only its
        // messages.
        s->brani.clear();
        h->log().clear();
        std::string nome = c.brano;
        s->caricaBrano(nome);
        if (c.clip.empty()) {
            EXPECT_TRUE(s->brani.empty());
            EXPECT_TRUE(h->log().contains(LogLevel::Error, std::string("song \"") + c.brano + "\" left out"));
            EXPECT_TRUE(h->log().contains(c.motivo));
            continue;
        }
        ASSERT_EQ(s->brani.size(), 1u);
        ASSERT_TRUE(s->brani[0].clip);
        EXPECT_EQ(campioni(*s->brani[0].clip), concatena(c.clip));
    }
}

// Unlike a list that cannot be parsed, one whose clips are missing still gets its entry in brani,
// with a null clip. Code that takes a clip from there must allow for that; here a play request for
// such a song just plays nothing.
TEST_F(PellowSequencerLoopsTest, ASongOfOnlyMissingClipsIsCachedWithoutAClip) {
    auto* s = creaSequencer();
    std::string nome = "Musica/Prova/SoloMancanti";
    s->caricaBrano(nome);
    ASSERT_EQ(s->brani.size(), 1u);
    EXPECT_FALSE(s->brani[0].clip);
    EXPECT_EQ(s->clipEspanse.size(), 2u);
    s->suonaBrano(nome, false, false);
    h->frames(2);
    EXPECT_FALSE(sorgente->isPlaying());
}

TEST_F(PellowSequencerLoopsTest, CreationPreloadsBothSongsAndStartsTheFirstAfterTheDelay) {
    auto* s = creaSequencer([](PellowSequencerLoops& p) {
        p.branoIniziale = "Musica/Prova/Canzone";
        p.secondoBrano = "Musica/Prova/CanzoneLunga";
        p.avviaSubito = true;
        p.inLoop = true;
        p.ritardoAvvio = 0.5f;
    });
    ASSERT_EQ(s->brani.size(), 2u);  // the start of the first song builds it no second time
    EXPECT_EQ(s->branoCorrente, "Musica/Prova/Canzone");
    EXPECT_EQ(sorgente->clip, s->brani[0].clip);
    EXPECT_TRUE(sorgente->loop);
    h->frames(27);  // 0.45 s
    EXPECT_FALSE(sorgente->isPlaying());
    // 33 frames in all, 0.55 s, just past the delay of 0.5 s.
    h->frames(6);
    EXPECT_TRUE(sorgente->isPlaying());
}

TEST_F(PellowSequencerLoopsTest, TheFirstCachedSongWhoseNameContainsTheRequestPlays) {
    auto* s = creaSequencer([](PellowSequencerLoops& p) {
        p.branoIniziale = "Musica/Prova/CanzoneLunga";
        p.inLoop = true;
    });
    // The request first adds its own song as the second entry, then the lookup stops at the first
    // name that contains it. The source therefore gets the longer song's clip while branoCorrente
    // holds the name asked for.
    s->suonaBrano("Musica/Prova/Canzone", false, false);
    ASSERT_EQ(s->brani.size(), 2u);
    EXPECT_EQ(sorgente->clip, s->brani[0].clip);  // "...CanzoneLunga" contains "...Canzone"
    EXPECT_EQ(s->branoCorrente, "Musica/Prova/Canzone");
    h->frames(1);
    EXPECT_TRUE(sorgente->isPlaying());
}

TEST_F(PellowSequencerLoopsTest, WithCasualeEveryRequestPlaysARandomCandidate) {
    auto* s = creaSequencer([](PellowSequencerLoops& p) {
        p.casuale = true;
        // A single candidate makes the random pick predictable.
        p.candidati = {"Musica/Prova/Crlf"};
    });
    std::string nome = "Musica/Prova/Canzone";
    s->caricaBrano(nome);
    EXPECT_EQ(nome, "Musica/Prova/Crlf");  // the caller sees the pick
    s->suonaBrano("Musica/Prova/Zero", false, false);
    EXPECT_EQ(s->branoCorrente, "Musica/Prova/Crlf");
    ASSERT_FALSE(s->brani.empty());
    EXPECT_EQ(sorgente->clip, s->brani.back().clip);
    for (const auto& b : s->brani) EXPECT_EQ(b.nome, "Musica/Prova/Crlf");
}

TEST_F(PellowSequencerLoopsTest, KeepingTheSongRestartsItAfterTheDelay) {
    auto* s = creaSequencer([](PellowSequencerLoops& p) {
        p.branoIniziale = "Musica/Prova/Canzone";
        p.ritardoAvvio = 0.25f;
        // The song lasts 520 / 44100 s, about 12 ms, less than one frame; without the loop it
        // would be over before isPlaying is asked.
        p.inLoop = true;
    });
    s->suonaBrano("Musica/Prova/Canzone", false, false);
    // 0.05 s, well inside the 0.25 s delay: this request started the song without waiting for it,
    // while the one below does wait.
    h->frames(3);
    ASSERT_TRUE(sorgente->isPlaying());
    auto clip = sorgente->clip;
    h->log().clear();

    s->suonaBrano("", true, true);  // after a respawn
    EXPECT_FALSE(sorgente->isPlaying());
    EXPECT_EQ(s->branoCorrente, "Musica/Prova/Canzone");
    EXPECT_EQ(sorgente->clip, clip);
    EXPECT_TRUE(s->isInvoking("avvia"));
    EXPECT_FALSE(h->log().contains(LogLevel::Error, "left out"));
    h->frames(18);  // 0.3 s
    EXPECT_TRUE(sorgente->isPlaying());
    EXPECT_LT(sorgente->time(), 0.1f);
}

TEST_F(PellowSequencerLoopsTest, ASongThatCannotBeReadSchedulesNothing) {
    auto* s = creaSequencer();
    s->suonaBrano("Musica/Prova/FineRiga", false, false);
    EXPECT_FALSE(s->isInvoking("avvia"));
    EXPECT_TRUE(h->log().contains(LogLevel::Error, "left out"));
    h->frames(2);
    EXPECT_FALSE(sorgente->isPlaying());
}

TEST_F(PellowSequencerLoopsTest, ADisabledSourcePlaysNothing) {
    auto* s = creaSequencer([](PellowSequencerLoops& p) { p.branoIniziale = "Musica/Prova/Canzone"; });
    sorgente->setEnabled(false);  // music switched off
    s->suonaBrano("Musica/Prova/Canzone", false, false);
    h->frames(2);
    EXPECT_FALSE(sorgente->isPlaying());
}

// The fade lowers the volume evenly, from 0.8 to nothing in 2 s, starting from the slider volume
// in the record. At its end the source is stopped and the mixer returns to the stored volume, so
// that a later song is not left silent.
TEST_F(PellowSequencerLoopsTest, TheFadeOutRunsOnceFromTheStoredSliderVolumeThenRestoresIt) {
    record().volumeMusicheSlider = 0.8f;
    auto* s = creaSequencer([](PellowSequencerLoops& p) {
        p.branoIniziale = "Musica/Prova/Canzone";
        p.inLoop = true;
    });
    s->suonaBrano("Musica/Prova/Canzone", false, false);
    h->frames(1);
    s->sfuma();
    h->frames(60);    // 1 s: 0.8 - 0.4
    s->sfumaAlias();  // a fade is running: nothing changes
    EXPECT_NEAR(s->volumeSfumatura, 0.4f, 0.01f);
    // One frame lowers the volume by about 0.0067, which near 0.4 is some 0.15 dB; the tolerance
    // covers a frame more or less.
    EXPECT_NEAR(db("VolumeMusica"), PellowSequencerLoops::decibel(0.4f), 0.2f);
    EXPECT_TRUE(sorgente->isPlaying());

    Time::setTimeScale(0);  // a pause holds the fade
    h->frames(30);
    EXPECT_NEAR(s->volumeSfumatura, 0.4f, 0.01f);
    Time::setTimeScale(1);

    // With the first 60 frames this makes 122, or 2.03 s of unpaused time, just past the end of
    // the fade.
    h->frames(62);
    EXPECT_FALSE(s->inSfumatura);
    EXPECT_FALSE(sorgente->isPlaying());
    EXPECT_NEAR(db("VolumeMusica"), PellowSequencerLoops::decibel(0.8f), 1e-4f);
}

TEST_F(PellowSequencerLoopsTest, AStoredSliderVolumeOfZeroIsSilence) {
    record().volumeMusicheSlider = 0;
    auto* s = creaSequencer();
    // Stopping also writes the stored slider volume to the mixer; zero arrives as minus infinity
    // and as a gain of exactly 0.
    s->ferma();
    EXPECT_EQ(db("VolumeMusica"), kMenoInfinito);
    EXPECT_EQ(mixer().gain("Musica"), 0.0f);
}

TEST_F(PellowSequencerLoopsTest, DestroyingTheSequencerStopsTheMusicAndRestoresTheVolume) {
    record().volumeMusicheSlider = 0.5f;
    auto* s = creaSequencer([](PellowSequencerLoops& p) { p.branoIniziale = "Musica/Prova/Canzone"; });
    s->suonaBrano("Musica/Prova/Canzone", false, false);
    h->frames(1);
    s->sfuma();
    h->frames(30);
    // Only the component goes, half a second into the fade; its object and the source stay, so
    // both can still be examined.
    h->scene().destroy(s);
    h->frames(1);
    EXPECT_FALSE(sorgente->isPlaying());
    EXPECT_NEAR(db("VolumeMusica"), PellowSequencerLoops::decibel(0.5f), 1e-4f);
}

}  // namespace
}  // namespace zv::test

namespace zv::test {
namespace {

// The game's own songs read with every loop present: each is its loops' frames end to end.
TEST(PellowSequencerLoopsShipped, TheGamesSongsBuildFromTheirLoops) {
    Log::setEcho(false);
    Harness h(repoAssets(), [] {
        registerAudioTypes();
        registerStateTypes();
    });
    struct Caso {
        const char* brano;
        std::vector<std::pair<const char*, int>> loops;
    } casi[] = {
        {"Musica/Menu/Menu", {{"TemaA", 3}, {"TemaB", 2}}},
        {"Musica/Livello1/Livello1", {{"Ritmo", 3}, {"Melodia", 8}, {"Pausa", 1}}},
    };
    // No audio source is needed, as this test builds songs and plays none.
    auto* s = h.create("OrigineAudioMusica")->addComponent<PellowSequencerLoops>();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.brano);
        std::string nome = c.brano;
        // Keeps the last slash: "Musica/Menu/Menu" gives "Musica/Menu/", the folder in which the
        // song's loops are looked up.
        std::string cartella = nome.substr(0, nome.rfind('/') + 1);
        s->caricaBrano(nome);
        ASSERT_FALSE(s->brani.empty());
        // Songs pile up in brani from case to case, so the one just read is the last.
        ASSERT_TRUE(s->brani.back().clip);
        int atteso = 0;
        for (auto [clip, volte] : c.loops) {
            auto loop = Resources::load<AudioClip>(cartella + clip);
            ASSERT_TRUE(loop) << clip;
            EXPECT_EQ(loop->channels(), 2) << clip;
            EXPECT_EQ(loop->frequency(), 44100) << clip;
            atteso += loop->samples() * volte;
        }
        EXPECT_EQ(s->brani.back().clip->samples(), atteso);
    }
    EXPECT_FALSE(h.log().contains(LogLevel::Error, "left out"));
    Log::setEcho(true);
}

// A 15-byte line once cost gigabytes; damaged song lists load or are left out, naming the song.
TEST_F(PellowSequencerLoopsTest, HugeRepeatCountsAndDamagedSongListsAreLeftOut) {
    // The lists are rewritten in a copy, which keeps the fixture folder as it is for the other
    // tests.
    TempFolder copia;
    std::filesystem::copy(fixtures() / "music" / "Resources", copia.path(), std::filesystem::copy_options::recursive);
    const auto scrivi = [&](const std::string& testo) {
        // Binary mode writes the line ends as given, and the temporary stream closes at the end of
        // the statement, so the text is on disk before it is read.
        std::ofstream(copia.path() / "Musica/Prova/Mutata.txt", std::ios::binary | std::ios::trunc) << testo;
    };
    auto* s = creaSequencer();
    Resources::setRoot(copia.path());
    const auto carica = [&] {
        // The name is the same in each round; dropping cached resources and built songs makes the
        // new text be read.
        Resources::clearCache();
        s->brani.clear();
        h->log().clear();
        std::string nome = "Musica/Prova/Mutata";
        s->caricaBrano(nome);
        if (s->brani.empty()) {
            EXPECT_TRUE(h->log().contains(LogLevel::Error, "song \"Musica/Prova/Mutata\" left out"));
        }
        return !s->brani.empty();
    };
    // The limit holds for each line, not for the sum: 1001 on one line is refused, while three
    // lines of 1000 load, giving 3000 * 100 frames, about 6.8 s.
    for (const char* testo :
         {"Basso|200000000", "Basso|2147483647", "Basso|1001", "Basso|1000\nBasso|1000\nBasso|1000"}) {
        SCOPED_TRACE(testo);
        scrivi(testo);
        // Compared as string_view because == on two char pointers would compare addresses.
        if (std::string_view(testo) == "Basso|1000\nBasso|1000\nBasso|1000") {
            EXPECT_TRUE(carica());  // the fixture's loops are short: three thousand of them are a short song
            continue;
        }
        EXPECT_FALSE(carica());
        EXPECT_TRUE(h->log().contains("more than 1000"));
    }
    Mutator muta(4711);
    const std::string valido = "Basso|4\nMelodia|2\nBasso|1";
    for (int i = 0; i < 300; ++i) {
        scrivi(muta(valido));
        // The result is ignored, since a damaged list may still be valid; the check inside carica
        // requires either a song or an error that names it.
        carica();
    }
}

}  // namespace
}  // namespace zv::test
