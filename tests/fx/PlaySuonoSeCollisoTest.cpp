// The sound on contact: the name filter, the 2-second re-arm, the enemy's life on solid hits, and a
// real trigger contact through the physics step.
#include "fx/PlaySuonoSeColliso.hpp"

#include <gtest/gtest.h>

#include "fx/FxTypes.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/PhysicsTypes.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "state/PellowSequencerLoopsFixture.hpp"

namespace zv::test {
namespace {

// Stands in for the enemy damage handler: all the sound asks of it is its life.
class NemicoDiProva : public Component {
public:
    float vita = 3;
};

// Most tests call the contact handlers directly and read the outcome from the one shared source
// `suoni`; only the last test goes through the physics step. Each test builds its own targets with
// `crea` and touches them with `colpo` or `altro`.
class PlaySuonoSeCollisoTest : public MusicaDiProva {
protected:
    void registraAltriTipi() override {
        registerFxTypes();
        registerPhysicsTypes();
        if (!TypeRegistry::instance().find("GestoreDannoNemici"))
            TypeRegistry::instance().add<NemicoDiProva>("GestoreDannoNemici").field("vita", &NemicoDiProva::vita);
    }
    void SetUp() override {
        MusicaDiProva::SetUp();
        suoni = h->create("OrigineAudioSuoni")->addComponent<AudioSource>();
        // The two names carry the filter cases: this one contains "Colpo" and "Player", while
        // "Asteroide" contains neither.
        colpo = h->create("ColpoPlayer(Clone)")->addComponent<BoxCollider2D>();
        altro = h->create("Asteroide")->addComponent<BoxCollider2D>();
    }

    // `vita` counts only when `nemico` is true. Clip and filter are set before the frame runs, so
    // they are in place when the component starts.
    PlaySuonoSeColliso* crea(const std::string& filtro = "", bool nemico = false, float vita = 3) {
        GameObject* go = h->create("Bersaglio");
        if (nemico) go->addComponent<NemicoDiProva>()->vita = vita;
        auto* p = go->addComponent<PlaySuonoSeColliso>();
        p->clip = Resources::load<AudioClip>("Suoni/Bip");
        p->filtroNome = filtro;
        h->frames(1);
        return p;
    }
    // A trigger contact with `c`; true when it started a sound.
    bool tocca(PlaySuonoSeColliso& p, BoxCollider2D& c) {
        // Stopped first, so that a sound left over from an earlier contact is not taken for a new
        // one.
        suoni->stop();
        p.onTriggerEnter2D(c);
        return suoni->isPlaying();
    }
    // The same probe as `tocca` for a solid contact; only the collider of the collision is filled
    // in.
    bool urta(PlaySuonoSeColliso& p, BoxCollider2D& c) {
        suoni->stop();
        Collision2D urto;
        urto.collider = &c;
        p.onCollisionEnter2D(urto);
        return suoni->isPlaying();
    }

    AudioSource* suoni = nullptr;
    BoxCollider2D* colpo = nullptr;
    BoxCollider2D* altro = nullptr;
};

TEST_F(PlaySuonoSeCollisoTest, TheNameFilterIsACaseSensitiveContains) {
    struct Caso {
        const char* filtro;
        bool colpoSuona, altroSuona;
    } casi[] = {{"", true, true}, {"Colpo", true, false}, {"colpo", false, false}, {"Player", true, false}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.filtro);
        auto* p = crea(c.filtro);
        EXPECT_EQ(tocca(*p, *altro), c.altroSuona);
        // With the empty filter the first contact sounds and disarms the component. Without this
        // line the second contact would be silent whatever its name.
        p->armato = true;
        EXPECT_EQ(tocca(*p, *colpo), c.colpoSuona);
    }
}

TEST_F(PlaySuonoSeCollisoTest, AfterASoundItWaitsALittleOverTwoSeconds) {
    auto* p = crea();
    EXPECT_TRUE(tocca(*p, *colpo));
    h->frames(60);
    EXPECT_FALSE(tocca(*p, *colpo));  // 1 s later
    EXPECT_FALSE(p->armato);
    // 60 + 66 frames make 126, or 2.1 s since the sound. The refused contact at 1 s must not
    // restart the wait: counted from there only 1.1 s would have passed.
    h->frames(66);
    EXPECT_TRUE(tocca(*p, *colpo));  // 2.1 s after the first
}

// The limit is strict: life 1.5 sounds, life 1 does not. Trigger contacts ignore the life, so
// `toccoSuona` is true even at life 0.
TEST_F(PlaySuonoSeCollisoTest, SolidHitsOnAnEnemySoundOnlyWhileItsLifeIsAboveOne) {
    struct Caso {
        const char* caso;
        bool nemico;
        float vita;
        bool urtoSuona, toccoSuona;
    } casi[] = {
        {"no enemy", false, 0, true, true}, {"life 3", true, 3, true, true},  {"life 1.5", true, 1.5f, true, true},
        {"life 1", true, 1, false, true},   {"life 0", true, 0, false, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        auto* p = crea("", c.nemico, c.vita);
        EXPECT_EQ(urta(*p, *colpo), c.urtoSuona);
        p->armato = true;
        EXPECT_EQ(tocca(*p, *colpo), c.toccoSuona);
    }
}

TEST_F(PlaySuonoSeCollisoTest, SilentWithoutAClipOrWithTheSoundSwitchedOff) {
    auto* p = crea();
    p->clip.reset();
    EXPECT_FALSE(tocca(*p, *colpo));
    // A contact that plays nothing leaves the component armed, so the next valid one can sound at
    // once.
    EXPECT_TRUE(p->armato);
    p->clip = Resources::load<AudioClip>("Suoni/Bip");
    suoni->setEnabled(false);
    // Cleared so that the warning check below sees only what these two contacts log.
    h->log().clear();
    EXPECT_FALSE(tocca(*p, *colpo));
    EXPECT_FALSE(urta(*p, *colpo));
    EXPECT_TRUE(p->armato);
    EXPECT_FALSE(h->log().contains(LogLevel::Warning, "one-shot"));
}

TEST_F(PlaySuonoSeCollisoTest, ARealTriggerContactSounds) {
    // Needed only here, because the other tests call the handlers themselves.
    installPhysics(h->engine());
    auto* p = crea("Colpo");
    p->gameObject().addComponent<BoxCollider2D>()->setIsTrigger(true);
    // The shot moves into the target on a kinematic body, as player shots do.
    GameObject* sparo = h->create("ColpoPlayer(Clone)");
    // Starts 5 units away, so the first three frames show that nothing fires before the contact;
    // moving to x = 0.2 then makes the boxes overlap.
    sparo->transform().setPosition({5, 0, 0});
    sparo->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
    sparo->addComponent<BoxCollider2D>();
    h->frames(3);
    EXPECT_TRUE(p->armato);
    sparo->transform().setPosition({0.2f, 0, 0});
    h->frames(2);
    // Disarming is the evidence that a sound started, since silent contacts leave `armato` true.
    EXPECT_FALSE(p->armato);
}

}  // namespace
}  // namespace zv::test
