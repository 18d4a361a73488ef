// The one-shot after a delay: the frame it sounds in, restarts on every enabling, and silence
// without a clip or with the sound switched off.
#include "fx/EseguiSuonoAllAvvio.hpp"

#include <gtest/gtest.h>

#include "fx/FxTypes.hpp"
#include "state/PellowSequencerLoopsFixture.hpp"

namespace zv::test {
namespace {

class EseguiSuonoAllAvvioTest : public MusicaDiProva {
protected:
    void registraAltriTipi() override { registerFxTypes(); }
    void SetUp() override {
        MusicaDiProva::SetUp();
        suoni = h->create("OrigineAudioSuoni")->addComponent<AudioSource>();
        bip = Resources::load<AudioClip>("Suoni/Bip");
        ASSERT_TRUE(bip);
    }

    EseguiSuonoAllAvvio* crea(float ritardo) {
        go = h->create("Effetto");
        auto* e = go->addComponent<EseguiSuonoAllAvvio>();
        e->clip = bip;
        e->ritardo = ritardo;
        return e;
    }
    // Runs up to `n` frames; the number of the first one whose mix is not silent (0: none).
    int primoSuono(int n) {
        for (int i = 1; i <= n; ++i) {
            h->frames(1);
            for (float v : h->engine().system<AudioSystem>()->lastMix())
                if (v != 0) return i;
        }
        return 0;
    }

    AudioSource* suoni = nullptr;
    std::shared_ptr<AudioClip> bip;
    GameObject* go = nullptr;
};

TEST_F(EseguiSuonoAllAvvioTest, AZeroDelaySoundsInTheSecondFrame) {
    crea(0);
    EXPECT_EQ(primoSuono(5), 2);
    EXPECT_EQ(primoSuono(120), 0);  // once
}

TEST_F(EseguiSuonoAllAvvioTest, ADelaySoundsInTheFirstFrameWhoseCountedTimeExceedsIt) {
    crea(1);
    int frame = primoSuono(90);
    EXPECT_GE(frame, 61);  // the time counted before frame n is (n - 1) / 60 s
    EXPECT_LE(frame, 62);
}

TEST_F(EseguiSuonoAllAvvioTest, EveryEnablingStartsTheCountAgain) {
    auto* e = crea(1);
    EXPECT_EQ(primoSuono(45), 0);
    go->setActive(false);
    go->setActive(true);
    EXPECT_FALSE(e->suonato);
    EXPECT_EQ(e->tempoTrascorso, 0.0f);
    int frame = primoSuono(90);
    EXPECT_GE(frame, 60);
    EXPECT_LE(frame, 62);
    go->setActive(false);  // back to a pool and out again: it sounds again
    go->setActive(true);
    EXPECT_GT(primoSuono(90), 0);
}

TEST_F(EseguiSuonoAllAvvioTest, SilentWithoutAClipOrWithTheSoundSwitchedOff) {
    struct Caso {
        const char* caso;
        bool clip, sorgenteAccesa;
    } casi[] = {{"no clip", false, true}, {"sound source disabled", true, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        suoni->setEnabled(c.sorgenteAccesa);
        auto* e = crea(0);
        if (!c.clip) e->clip.reset();
        h->log().clear();
        EXPECT_EQ(primoSuono(10), 0);
        EXPECT_TRUE(e->suonato);
        EXPECT_FALSE(h->log().contains(LogLevel::Warning, "one-shot"));
        h->scene().destroy(go);
        suoni->setEnabled(true);
    }
}

TEST_F(EseguiSuonoAllAvvioTest, AMissingSourceIsLookedUpAgainAndTheCountRestarts) {
    h->scene().destroy(&suoni->gameObject());
    h->frames(1);
    auto* e = crea(0.5f);
    EXPECT_EQ(primoSuono(40), 0);  // the first delay finds no source
    EXPECT_FALSE(e->suonato);
    h->create("OrigineAudioSuoni")->addComponent<AudioSource>();
    // The next play finds the source and counts one more full delay before it sounds.
    int frame = primoSuono(80);
    EXPECT_GT(frame, 40);
    EXPECT_LE(frame, 70);
}

}  // namespace
}  // namespace zv::test
