// Gun modules: gating by the holder's firing flag, the pick-up layer and the minigame, intervals from
// the list, the shot limit, late starts, shot speed and sprites, attaching, the supplementary gun.
#include "play/weapons/ModuloSparo.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/SpriteRenderer.hpp"
#include "play/ScenaDiGioco.hpp"
#include "play/enemies/MoveForward.hpp"
#include "play/pickups/GestoreComboESpeciali.hpp"
#include "play/player/GestioneBarraEnergia.hpp"
#include "play/player/GestoreDanno.hpp"
#include "play/player/SparoAttivo.hpp"
#include "play/weapons/SparoGiocatoreSupplementari.hpp"
#include "state/pool/ObjectPool.hpp"

namespace zv::test {
namespace {

// Guns are built switched off and wait in a list until the fixture's own frames() turns them on.
// Tests must step time through that method: calling h->frames() directly would leave a new gun
// off.
class ModuloSparoTest : public ScenaDiGioco {
protected:
    void SetUp() override {
        ScenaDiGioco::SetUp();
        modello = h->create("SparoProva");
        modello->addComponent<SpriteRenderer>()->sprite = sprite("primo");
        modello->addComponent<MoveForward>();
        modello->setActive(false);
    }
    static std::shared_ptr<Sprite> sprite(const char* nome) {
        auto s = std::make_shared<Sprite>();
        s->name = nome;
        return s;
    }
    // A gun under a holder; `flag` adds the holder's firing switch in that state. The gun is
    // switched on at the next frame, after the test has set it up, as a loaded template would be.
    ModuloSparo* cannone(std::optional<bool> flag) {
        GameObject* holder = h->create("OggettoSparo");
        if (flag) holder->addComponent<SparoAttivo>()->attivo = *flag;
        GameObject* go = h->create("Cannone1", holder);
        go->setActive(false);
        // With the muzzle height of 0.5 set below, an unturned gun at y = -2 fires from y = -1.5.
        go->transform().setPosition({0, -2, 0});
        auto* m = go->addComponent<ModuloSparo>();
        m->modelloSparo = modello;
        m->altezzaBocca = 0.5f;
        daAccendere.push_back(go);
        return m;
    }
    // Switches on the waiting guns, then runs n frames. Guns are held by Ref because a test may
    // destroy one before it is switched on.
    void frames(int n) {
        for (const Ref<GameObject>& go : daAccendere)
            if (go) go->setActive(true);
        // Emptied so that a later call does not switch an object back on after the test or the gun
        // has turned it off.
        daAccendere.clear();
        h->frames(n);
    }
    std::vector<Ref<GameObject>> daAccendere;
    // Counts the shots now in use, not those ever fired: one that has gone back to the pool drops
    // out. Before the first shot there may be no pool for the template, which counts as 0.
    std::size_t sparati() const {
        const ObjectPool* p = ObjectPoolSystem::poolOf(modello);
        return p ? p->activeList().size() : 0;
    }

    GameObject* modello = nullptr;
};

struct CasoGating {
    const char* nome;
    std::optional<bool> flag;
    int strato;
    bool minigioco;
    bool senzaModello;
    bool spara;
};

TEST_F(ModuloSparoTest, FiresOnlyWhenItsHolderAndTheLevelLetIt) {
    const std::vector<CasoGating> casi = {
        {"holder firing", true, 0, false, false, true},
        {"holder not firing", false, 0, false, false, false},
        {"holder without a firing switch", std::nullopt, 0, false, false, true},
        {"part lying as a pick-up", true, 20, false, false, false},
        {"bricks minigame running", true, 0, true, false, false},
        {"no shot template", true, 0, false, true, false},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // The count comes from the pool, so shots left from the previous case would make a silent
        // gun look as if it had fired.
        ObjectPoolSystem::Clear();
        gestore->minigiocoAttivo = caso.minigioco;
        ModuloSparo* m = cannone(caso.flag);
        m->gameObject().setLayer(caso.strato);
        if (caso.senzaModello) m->modelloSparo.reset();
        frames(30);
        EXPECT_EQ(sparati() > 0, caso.spara);
        // Destroying the holder takes the gun with it, so no gun of this case fires during the
        // next one.
        destroy(&m->gameObject().transform().parent()->gameObject());
        frames(1);
    }
}

TEST_F(ModuloSparoTest, ShotsLeaveTheMuzzleTurnedWithTheGun) {
    ModuloSparo* m = cannone(true);
    m->transform().setRotation(Quat::angleAxis(90, {0, 0, 1}));
    frames(1);
    GameObject* sparo = m->ultimoSparo.get();
    ASSERT_NE(sparo, nullptr);
    // A quarter turn about z carries the muzzle offset (0, 0.5) to (-0.5, 0). Added to the gun's
    // (0, -2), that gives (-0.5, -2).
    EXPECT_NEAR(sparo->transform().position().x, -0.5f, 1e-4f);
    EXPECT_NEAR(sparo->transform().position().y, -2, 1e-4f);
    EXPECT_TRUE(sparo->transform().rotation() == m->transform().rotation());
}

TEST_F(ModuloSparoTest, ARandomListNeverDrawsItsLastEntry) {
    struct Caso {
        std::vector<float> lista;
        float atteso;
    };
    // A single entry is used as it is. Two entries leave only the first, 0.05. Three leave 0.05 or
    // 0.06, so atteso is 0 there and only the upper bound of 0.5 is checked.
    for (const Caso& caso : {Caso{{0.05f}, 0.05f}, Caso{{0.05f, 0.5f}, 0.05f}, Caso{{0.05f, 0.06f, 0.5f}, 0}}) {
        ModuloSparo* m = cannone(true);
        m->intervalliCasuali = caso.lista;
        for (int i = 0; i < 40; ++i) {
            frames(1);
            EXPECT_LT(m->intervallo, 0.5f) << "the last entry came up";
            if (caso.atteso > 0) {
                EXPECT_FLOAT_EQ(m->intervallo, caso.atteso);
            }
        }
        destroy(&m->gameObject());
    }
}

TEST_F(ModuloSparoTest, AShotLimitSwitchesTheGunOffTheFrameAfterTheLastShot) {
    ModuloSparo* m = cannone(true);
    m->colpiMassimi = 4;
    m->intervallo = 0.05f;
    int frame = 0;
    while (m->colpiSparati < 4 && frame < 100) {
        frames(1);
        ++frame;
    }
    // The loop also ends after 100 frames, so this tells a finished series from a gun that
    // stalled.
    ASSERT_EQ(m->colpiSparati, 4);
    EXPECT_TRUE(m->enabled());
    // The limit is noticed one frame after the fourth shot: the gun then disables itself and
    // resets its count, while the four shots fly on.
    frames(1);
    EXPECT_FALSE(m->enabled());
    EXPECT_EQ(m->colpiSparati, 0);
    EXPECT_EQ(sparati(), 4u);
}

TEST_F(ModuloSparoTest, OverALimitedSeriesTheShotsGiveTheComboEnergyBack) {
    h->scene().suspendCallbacks();  // the bar, the ship's damage handler and the combo manager only hold values
    auto* barra = h->create("BarraEnergia")->addComponent<GestioneBarraEnergia>();
    auto* danno = h->create("PlayerShip")->addComponent<GestoreDanno>();
    gameController->addComponent<GestoreComboESpeciali>()->energiaRestituita = 2;
    h->scene().resumeCallbacks();
    // The capacity stays well above the final energy of 5, so no cap can hide a wrong sum.
    barra->capacita = 10;
    danno->energia = 3;
    ModuloSparo* m = cannone(true);
    m->colpiMassimi = 4;
    m->intervallo = 0.05f;
    for (int frame = 0; frame < 100 && m->enabled(); ++frame) {
        const int prima = m->colpiSparati;
        frames(1);
        // Only frames with a new shot are checked. 2 energy over 4 shots is 0.5 each, so 3 becomes
        // 3.5, 4, 4.5 and 5. In the switch-off frame the count falls back to 0 and the check is
        // skipped.
        if (m->colpiSparati == prima + 1) {
            EXPECT_NEAR(danno->energia, 3 + 0.5f * static_cast<float>(m->colpiSparati), 1e-4f);
        }
    }
    EXPECT_NEAR(danno->energia, 5, 1e-4f);
}

TEST_F(ModuloSparoTest, ALateStartWaitsOneSecondAndDropsTheLimit) {
    ModuloSparo* m = cannone(true);
    m->avvioRitardato = true;
    m->colpiMassimi = 2;
    m->intervallo = 0.05f;
    frames(55);
    EXPECT_EQ(sparati(), 0u);
    // The first 55 frames end just short of the one-second wait; 120 in all go well past it. More
    // than 2 shots then proves that the limit of 2 is gone.
    frames(65);
    EXPECT_FALSE(m->avvioRitardato);
    EXPECT_EQ(m->colpiMassimi, 0);
    EXPECT_GT(sparati(), 2u);
}

TEST_F(ModuloSparoTest, AnInitialWaitHoldsTheFirstShotOneInterval) {
    ModuloSparo* m = cannone(true);
    m->attesaIniziale = true;
    m->intervallo = 0.5f;
    frames(25);
    EXPECT_EQ(sparati(), 0u);
    // 35 frames in all are past the first interval of 0.5 s but short of the second, hence exactly
    // one shot.
    frames(10);
    EXPECT_EQ(sparati(), 1u);
}

TEST_F(ModuloSparoTest, ShotSpeedSpriteAlternationAndAttaching) {
    ModuloSparo* m = cannone(true);
    m->velocitaSparo = 9;
    m->alternaSprite = true;
    m->secondoSprite = sprite("secondo");
    m->agganciaSparo = true;
    m->sottoIlModulo = true;
    m->intervallo = 0.05f;
    std::vector<std::string> nomi;
    for (int i = 0; i < 30 && nomi.size() < 3; ++i) {
        GameObject* prima = m->ultimoSparo.get();
        frames(1);
        GameObject* s = m->ultimoSparo.get();
        // A new shot is recognised by a changed pointer, so frames in which the gun did not fire
        // are skipped.
        if (!s || s == prima) continue;
        nomi.push_back(s->getComponent<SpriteRenderer>()->sprite->name);
        EXPECT_FLOAT_EQ(s->getComponent<MoveForward>()->velocitaMin, 9);
        EXPECT_FLOAT_EQ(s->getComponent<MoveForward>()->velocitaMax, 9);
        EXPECT_EQ(s->transform().parent(), &m->transform());
    }
    // Alternation starts with the template's own sprite; the third shot shows that it returns to
    // it.
    EXPECT_EQ(nomi, (std::vector<std::string>{"primo", "secondo", "primo"}));
}

TEST_F(ModuloSparoTest, ASupplementaryGunWithoutANamesakeStillPlacesItsFollowingShots) {
    GameObject* go = h->create("CannoneLaterale");
    go->transform().setPosition({1, 0, 0});
    auto* s = go->addComponent<SparoGiocatoreSupplementari>();
    s->modelloSparo = modello;
    s->abilitato = true;
    s->seguiCannone = true;
    s->bloccaX = true;
    s->latoBocca = 0.25f;
    s->altezzaBocca = 0.5f;
    // Renamed before the first frame, so the gun already has this name when it fires and passes it
    // on to the shot as nomeBersaglio.
    go->setName("NomeCheNessunoPorta/");  // no object can be found by this name
    frames(1);
    GameObject* sparo = s->ultimoSparo.get();
    ASSERT_NE(sparo, nullptr);
    EXPECT_EQ(sparo->transform().parent(), &go->transform());
    // The gun's x of 1 plus the side offset of 0.25 gives 1.25; its y of 0 plus the muzzle height
    // gives 0.5. The placement must not depend on finding the gun by name.
    EXPECT_NEAR(sparo->transform().position().x, 1.25f, 1e-4f);
    EXPECT_NEAR(sparo->transform().position().y, 0.5f, 1e-4f);
    EXPECT_EQ(sparo->getComponent<MoveForward>()->nomeBersaglio, "NomeCheNessunoPorta/");
    EXPECT_TRUE(sparo->getComponent<MoveForward>()->bloccaX);
}

}  // namespace
}  // namespace zv::test
