// The general blinker: step timing, the three modes with their collider, light and sound followers,
// the text fallback, the inverted start, self-deactivation once per life, and Reset.
#include "fx/Intermittenza.hpp"

#include <vector>

#include "PresentazioneFixture.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/render/Light2D.hpp"
#include "platform/ui/Text.hpp"

namespace zv::test {
namespace {

class IntermittenzaTest : public Presentazione {
protected:
    Intermittenza* blinker(GameObject* go, bool alfa = false, bool bianco = false) {
        auto* i = go->addComponent<Intermittenza>();
        i->attivo = true;
        i->alternaAlfa = alfa;
        i->flashBianco = bianco;
        return i;
    }
    // Runs `n` frames and returns the frame numbers (from 1) after which `stato` changed.
    template <class F>
    std::vector<int> cambi(int n, F stato) {
        std::vector<int> out;
        bool prima = stato();
        for (int f = 1; f <= n; ++f) {
            h.frames(1);
            bool ora = stato();
            if (ora != prima) out.push_back(f);
            prima = ora;
        }
        return out;
    }
};

TEST_F(IntermittenzaTest, AStepComesInTheFirstFrameWhoseCountedTimeExceedsTheInterval) {
    // The time counted before frame n of the first phase is (n - 1) / 60 s, before frame j of a
    // later phase j / 60 s. Intervals off the frame grid give exact frames; 0.5 lies on it, and
    // the rounding of the counted sum decides between the two neighbouring frames.
    struct Caso {
        float intervallo;
        int primoMin, primoMax, faseMin, faseMax;
    } casi[] = {{0.51f, 32, 32, 31, 31}, {1.01f, 62, 62, 61, 61}, {0.5f, 31, 32, 30, 31}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.intervallo);
        auto* sr = conSprite("Stella");
        blinker(&sr->gameObject())->intervallo = c.intervallo;
        const auto passi = cambi(300, [&] { return sr->enabled(); });
        ASSERT_GE(passi.size(), 4u);
        EXPECT_GE(passi[0], c.primoMin);
        EXPECT_LE(passi[0], c.primoMax);
        for (std::size_t k = 1; k < passi.size(); ++k) {
            EXPECT_GE(passi[k] - passi[k - 1], c.faseMin) << "phase " << k;
            EXPECT_LE(passi[k] - passi[k - 1], c.faseMax) << "phase " << k;
        }
        h.scene().destroy(&sr->gameObject());
    }
}

TEST_F(IntermittenzaTest, VisibilityModeTakesTheColliderLightAndSoundAlong) {
    auto* sr = conSprite("Nemico");
    GameObject* go = &sr->gameObject();
    auto* box = go->addComponent<BoxCollider2D>();
    auto* luce = go->addComponent<Light2D>();
    auto* audio = go->addComponent<AudioSource>();
    auto* i = blinker(go);
    i->conLuce = true;
    i->conSuono = true;
    // Step k comes in frame 31k to 32k: looking at frame 33k sees each phase.
    for (int passo = 0; passo < 4; ++passo) {
        h.frames(33);
        SCOPED_TRACE(passo);
        const bool visibile = passo % 2 == 1;
        EXPECT_EQ(sr->enabled(), visibile);
        EXPECT_EQ(box->enabled(), visibile);  // a hidden blinking object cannot be hit
        EXPECT_EQ(luce->enabled(), visibile);
        EXPECT_EQ(audio->enabled(), visibile);  // switched off and on, never muted
        EXPECT_FALSE(audio->mute);
    }
}

TEST_F(IntermittenzaTest, AlphaModeAlternatesAndRestoresTheStartColour) {
    auto* sr = conSprite("Rossa", Color(1, 0, 0, 1));
    GameObject* go = &sr->gameObject();
    auto* audio = go->addComponent<AudioSource>();
    auto* i = blinker(go, true);
    i->conSuono = true;
    h.frames(33);
    EXPECT_TRUE(coloriVicini(sr->color, Color(1, 0, 0, 0.5f)));
    EXPECT_TRUE(audio->mute);
    EXPECT_TRUE(audio->enabled());
    h.frames(32);
    EXPECT_TRUE(coloriVicini(sr->color, Color(1, 0, 0, 1)));
    EXPECT_FALSE(audio->mute);
    sr->color = Color(0, 1, 0, 1);  // someone else tints it meanwhile
    h.frames(32);
    EXPECT_TRUE(coloriVicini(sr->color, Color(1, 0, 0, 1)));
    EXPECT_TRUE(sr->enabled());  // never hidden in this mode
}

TEST_F(IntermittenzaTest, WhiteModeSwapsToTheWhiteMaterialAndBackToAnOwnCopy) {
    auto* sr = conSprite("Colpito");
    GameObject* go = &sr->gameObject();
    const auto originale = sr->material;
    auto* audio = go->addComponent<AudioSource>();
    auto* i = blinker(go, false, true);
    i->conSuono = true;
    h.frames(33);
    ASSERT_TRUE(sr->material);
    EXPECT_EQ(sr->material->shader, MaterialShader::Silhouette);
    EXPECT_TRUE(i->biancoMostrato);
    EXPECT_TRUE(audio->mute);
    h.frames(32);
    ASSERT_TRUE(sr->material);
    EXPECT_EQ(sr->material->shader, MaterialShader::Sprite);
    EXPECT_NE(sr->material, originale);  // the copy made at start, so the shared one stays untouched
    EXPECT_FALSE(i->biancoMostrato);
    EXPECT_FALSE(audio->mute);
    EXPECT_TRUE(sr->enabled());
}

TEST_F(IntermittenzaTest, WithoutASpriteTheTextBlinksAndTheOtherModesDoNothing) {
    struct Caso {
        const char* caso;
        bool alfa, bianco, testoCambia;
    } casi[] = {{"visibility", false, false, true}, {"alpha", true, false, false}, {"white", false, true, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        GameObject* go = h.create(c.caso);
        auto* testo = h.create("Etichetta", go)->addComponent<Text>();
        auto* audio = go->addComponent<AudioSource>();
        auto* i = blinker(go, c.alfa, c.bianco);
        i->conSuono = true;
        h.frames(33);
        EXPECT_EQ(testo->enabled(), !c.testoCambia);
        EXPECT_TRUE(coloriVicini(i->coloreIniziale, Color(1, 1, 1, 1)));
        // The sound follows only a step that did something.
        EXPECT_EQ(audio->enabled(), !c.testoCambia);
        EXPECT_FALSE(audio->mute);
    }
}

TEST_F(IntermittenzaTest, InvertedStartHidesTheSpriteAndItsColliderAtOnce) {
    auto* sr = conSprite("Nascosta");
    GameObject* go = &sr->gameObject();
    auto* cerchio = go->addComponent<CircleCollider2D>();
    auto* i = go->addComponent<Intermittenza>();
    i->inizioInvertito = true;
    h.frames(1);
    EXPECT_FALSE(sr->enabled());
    EXPECT_FALSE(cerchio->enabled());
    h.frames(60);  // not blinking: it stays as the start left it
    EXPECT_FALSE(sr->enabled());
}

TEST_F(IntermittenzaTest, SwitchesItsObjectOffOnceAfterItsFirstStart) {
    auto* sr = conSprite("Temporanea");
    GameObject* go = &sr->gameObject();
    go->addComponent<Intermittenza>()->autoSpegnimento = 3;
    h.seconds(2.9f);
    EXPECT_TRUE(go->activeSelf());
    h.seconds(0.2f);
    EXPECT_FALSE(go->activeSelf());
    go->setActive(true);  // reactivated later: it stays on
    h.seconds(4);
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(IntermittenzaTest, ResetShowsTheSpriteAndEnablesTheCollider) {
    auto* sr = conSprite("Riparte");
    GameObject* go = &sr->gameObject();
    auto* box = go->addComponent<BoxCollider2D>();
    auto* i = blinker(go);
    h.frames(33);
    ASSERT_FALSE(sr->enabled());
    ASSERT_FALSE(box->enabled());
    EXPECT_TRUE(go->sendMessage("Reset"));  // as an event bound in data would call it
    EXPECT_TRUE(sr->enabled());
    EXPECT_TRUE(box->enabled());
    i->attivo = false;
    h.frames(120);
    EXPECT_TRUE(sr->enabled());
}

}  // namespace
}  // namespace zv::test
