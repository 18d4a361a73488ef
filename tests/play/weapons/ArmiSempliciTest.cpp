// The simple gun, the particle stream gun and the shots' lifetime.
#include <gtest/gtest.h>

#include "platform/particles/ParticleSystem.hpp"
#include "play/ScenaDiGioco.hpp"
#include "play/weapons/AutoDistruzSparo.hpp"
#include "play/weapons/SparoGiocatore.hpp"
#include "play/weapons/SparoGiocatoreParticellare.hpp"

namespace zv::test {
namespace {

// Runs two kinds of gun and the timed removal of shots for a set number of frames or seconds and
// checks what has moved, is emitting or is gone. Both guns are tried with their enabling flag off
// and on. The class adds nothing to the scene fixture, so each test builds its own objects.
class ArmiSempliciTest : public ScenaDiGioco {};

TEST_F(ArmiSempliciTest, TheSimpleGunMovesItsShotToTheMuzzleEveryInterval) {
    GameObject* colpo = h->create("Colpo");
    GameObject* go = h->create("Cannone");
    go->transform().setPosition({1, -2, 0});
    auto* s = go->addComponent<SparoGiocatore>();
    s->oggettoColpo = colpo;
    h->frames(5);
    EXPECT_EQ(colpo->transform().position(), (Vec3{0, 0, 0})) << "switched off: nothing moves";
    s->abilitato = true;
    h->frames(1);
    EXPECT_NEAR(colpo->transform().position().x, 1, 1e-5f);
    // The muzzle lies 0.1 above the gun, so a gun at -2 puts the shot at -1.9.
    EXPECT_NEAR(colpo->transform().position().y, -1.9f, 1e-5f);
    // The gun reuses this one object and makes no copies. Moving it away by hand shows when the
    // next shot brings it back: not within 5 frames, but within 17.
    colpo->transform().setPosition({5, 5, 0});
    h->frames(5);
    EXPECT_FLOAT_EQ(colpo->transform().position().x, 5) << "not before the interval";
    h->frames(12);
    EXPECT_NEAR(colpo->transform().position().x, 1, 1e-5f);
}

TEST_F(ArmiSempliciTest, TheStreamGunSwitchesTheEmissionOfTheStreamAndItsChildren) {
    GameObject* flusso = h->create("Flusso");
    auto* principale = flusso->addComponent<ParticleSystem>();
    auto* figlio = h->create("Scintille", flusso)->addComponent<ParticleSystem>();
    GameObject* go = h->create("Lanciafiamme");
    go->transform().setPosition({0, -3, 0});
    auto* s = go->addComponent<SparoGiocatoreParticellare>();
    s->flusso = flusso;
    h->frames(1);
    EXPECT_FALSE(principale->emissionEnabled);
    EXPECT_FALSE(figlio->emissionEnabled);
    s->abilitato = true;
    h->frames(1);
    EXPECT_TRUE(principale->emissionEnabled);
    EXPECT_TRUE(figlio->emissionEnabled);
    EXPECT_NEAR(flusso->transform().position().y, -2.9f, 1e-5f);
    go->setLayer(20);
    // The flag goes off after the layer has changed, so on layer 20 it no longer reaches the
    // stream and the emission stays on.
    s->abilitato = false;
    h->frames(1);
    EXPECT_TRUE(principale->emissionEnabled) << "a part lying as a pick-up leaves its stream alone";
}

TEST_F(ArmiSempliciTest, ShotsExpireByTimeOnlyAtAFullTimeScale) {
    struct Caso {
        float scala;
        bool scade;
    };
    for (const Caso& caso : {Caso{0.5f, false}, Caso{1, true}}) {
        SCOPED_TRACE(caso.scala);
        gestore->scalaTempo = caso.scala;
        Time::setTimeScale(caso.scala);
        GameObject* go = h->create("Sparo");
        go->addComponent<AutoDistruzSparo>()->vita = 0.5f;
        // The reference turns empty when the object is destroyed, so it can be tested after the
        // run, unlike the plain pointer.
        Ref<GameObject> sparo = go;
        // Even at half scale two seconds hold a full second of game time, twice the lifetime, so
        // the shot does not survive for lack of time.
        h->seconds(2);
        EXPECT_EQ(!sparo, caso.scade);
        if (sparo) destroy(sparo.get());
        h->frames(1);
    }
}

}  // namespace
}  // namespace zv::test
