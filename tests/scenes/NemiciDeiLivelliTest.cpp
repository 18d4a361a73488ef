// The enemy kinds and bosses of the later planets, spawned into the real level scene "01-Liv" the way
// the level's spawner brings them in, and watched for what a player would see: they appear, move,
// fire at the ship with their own damage, and each boss opens its second phase at half life and
// ends the level when it dies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/data/Resources.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/tween/PathRegistry.hpp"
#include "platform/tween/TweenPath.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"
#include "play/enemies/SeguiPath.hpp"
#include "play/enemies/SparoNemico.hpp"
#include "play/level/Gestore.hpp"
#include "play/weapons/GestoreDannoSparo.hpp"
#include "state/pool/ObjectPoolSystem.hpp"
#include "support/GiocoCompleto.hpp"

namespace zv::test {
namespace {

constexpr const char* kCartella = "Prefabbricati/ElementiDaMappa/Livello1/";

struct CasoNemico {
    const char* modello;
    const char* sprite;
    bool spara;    // fires at the ship
    bool simuove;  // changes place on screen by itself (not only with the camera)
};

const std::vector<CasoNemico> kNemici = {
    {"CecchinoMirato", "Nemico5", true, true},   {"NavettaVentaglio", "Nemico6", true, true},
    {"NavettaSerpente", "Nemico7", true, true},  {"ArieteKamikaze", "Nemico8", false, true},
    {"CorazzataPesante", "Nemico9", true, true}, {"MinaRotante", "Nemico10", true, false},
    {"boss_Meteora", "Boss2", true, true},       {"boss_Nebulosa", "Boss3", true, true},
    {"boss_Pulsar", "Boss4", true, true},        {"boss_Eclissi", "Boss5", true, true},
    {"boss_Aurora", "Boss6", true, true},        {"boss_Quasar", "Boss7", true, true},
    {"boss_Vortice", "Boss8", true, true},       {"boss_Supernova", "Boss9", true, true},
    {"boss_Abisso", "Boss10", true, true},
};

class NemiciDeiLivelliTest : public ::testing::Test {
protected:
    GiocoCompleto g;
    Gestore* gestore = nullptr;

    // The level with its own spawner quiet and the ship unhurt, so only the enemy under test acts.
    void avviaLivello() {
        ASSERT_TRUE(g.h->loadScene("01-Liv"));
        g.h->frames(2);
        gestore = Gestore::diScena();
        ASSERT_NE(gestore, nullptr);
        gestore->generaNemici = false;
        gestore->dannoSospeso = true;
        ASSERT_NE(gestore->astronave.get(), nullptr);
    }

    // The level scene carries the paths its own enemies need; a later planet's path is added under
    // "Percorsi" as that planet's scene holds it.
    void aggiungiPercorsi(const GameObject& modello) {
        std::vector<const SeguiPath*> seguaci;
        if (auto* s = modello.getComponent<SeguiPath>()) seguaci.push_back(s);
        for (const SeguiPath* s : seguaci) {
            if (PathRegistry::instance().find(s->nomePercorso)) continue;
            GameObject* p = g.h->create(s->nomePercorso, GameObject::find("Percorsi"));
            p->setActive(false);  // a path joins the lookup when enabled, by the name it has then
            auto* tp = p->addComponent<TweenPath>();
            tp->pathName = s->nomePercorso;
            tp->nodes = {{0, 0, 0}, {1, -0.5f, 0}, {0, -1, 0}, {-1, -0.5f, 0}, {0, 0, 0}};
            p->setActive(true);
        }
    }

    // Spawned from the pool as the level's spawner does, in view above the ship.
    GameObject* generaNelloSchermo(const std::string& nome, Vec3 sopraCamera) {
        GameObject* modello = Resources::load<GameObject>(kCartella + nome);
        EXPECT_NE(modello, nullptr) << nome;
        if (!modello) return nullptr;
        aggiungiPercorsi(*modello);
        const Vec3 cam = Camera::main()->transform().position();
        return ObjectPoolSystem::Spawn(modello, {cam.x + sopraCamera.x, cam.y + sopraCamera.y, 0}, Quat{});
    }

    static std::vector<SparoNemico*> cannoni(GameObject& nemico) {
        return nemico.getComponentsInChildren<SparoNemico>(true);
    }

    // The first bullet one of these guns fired within `secondi` of game time, or null.
    GameObject* primoColpo(const std::vector<SparoNemico*>& armi, float secondi) {
        for (int i = 0; i < int(secondi * 120); ++i) {  // the level runs at half speed: 120 frames a game second
            g.h->frames(1);
            for (SparoNemico* s : armi)
                if (GameObject* b = s->ultimoSparo.get()) return b;
        }
        return nullptr;
    }
};

TEST_F(NemiciDeiLivelliTest, EachNewKindAppearsMovesAndFiresAtTheShipWithItsOwnDamage) {
    for (const CasoNemico& caso : kNemici) {
        SCOPED_TRACE(caso.modello);
        avviaLivello();
        if (HasFatalFailure()) return;
        g.h->log().clear();
        GameObject* n = generaNelloSchermo(caso.modello, {1.0f, 2.0f, 0});
        ASSERT_NE(n, nullptr);
        EXPECT_TRUE(n->activeInHierarchy());
        EXPECT_EQ(n->layer(), 9);
        EXPECT_EQ(n->tag(), "Nemici");
        auto* sprite = n->getComponent<SpriteRenderer>();
        ASSERT_TRUE(sprite && sprite->sprite);
        EXPECT_EQ(sprite->sprite->name, caso.sprite);
        auto* danno = n->getComponent<GestoreDannoNemici>();
        ASSERT_NE(danno, nullptr);

        const Vec3 prima = n->transform().position();
        const auto armi = cannoni(*n);
        EXPECT_EQ(!armi.empty(), caso.spara);
        if (caso.spara) {
            GameObject* b = primoColpo(armi, 3);
            ASSERT_NE(b, nullptr) << "no bullet within 3 s";
            EXPECT_EQ(b->layer(), 14);
            EXPECT_FLOAT_EQ(b->getComponent<GestoreDannoSparo>()->danno, danno->danno);
        } else {
            g.h->frames(240);
        }
        const Vec3 scarto = n->transform().position() - prima;
        const float mosso = std::hypot(scarto.x, scarto.y);
        if (caso.simuove)
            EXPECT_GT(mosso, 0.05f) << "stands still";
        else
            EXPECT_LT(mosso, 1e-3f) << "drifts";
        EXPECT_TRUE(n->activeInHierarchy()) << "gone while in view";
        EXPECT_EQ(g.lamentele(), std::vector<std::string>{});
    }
}

// A rammer spawned to one side of the ship dives and steers toward it.
TEST_F(NemiciDeiLivelliTest, TheRammerDivesAndSteersTowardTheShip) {
    avviaLivello();
    GameObject* nave = gestore->astronave.get();
    const Vec3 cam = Camera::main()->transform().position();
    GameObject* a = generaNelloSchermo("ArieteKamikaze", {nave->transform().position().x - cam.x + 2, 3, 0});
    ASSERT_NE(a, nullptr);
    const Vec3 prima = a->transform().position();
    g.h->frames(180);
    const Vec3 dopo = a->transform().position();
    EXPECT_LT(dopo.y - Camera::main()->transform().position().y, prima.y - cam.y) << "not diving";
    EXPECT_LT(dopo.x, prima.x) << "not steering toward the ship on its left";
}

struct CasoBoss {
    const char* modello;
    float vita;
};

// Every boss ends its level, opens its second set of guns once half its life is gone, and the
// level is won a moment after it dies.
TEST_F(NemiciDeiLivelliTest, EveryBossOpensItsSecondPhaseAtHalfLifeAndEndsTheLevel) {
    const std::vector<CasoBoss> casi = {{"boss_Meteora", 280}, {"boss_Nebulosa", 285},  {"boss_Pulsar", 290},
                                        {"boss_Eclissi", 295}, {"boss_Aurora", 300},    {"boss_Quasar", 300},
                                        {"boss_Vortice", 300}, {"boss_Supernova", 300}, {"boss_Abisso", 300}};
    float vitaPrima = 250;  // level 1's boss
    for (const CasoBoss& caso : casi) {
        SCOPED_TRACE(caso.modello);
        avviaLivello();
        if (HasFatalFailure()) return;
        GameObject* boss = generaNelloSchermo(caso.modello, {0, 2.5f, 0});
        ASSERT_NE(boss, nullptr);
        auto* danno = boss->getComponent<GestoreDannoNemici>();
        ASSERT_NE(danno, nullptr);
        EXPECT_TRUE(danno->chiudeLivello);
        EXPECT_FLOAT_EQ(danno->vita, caso.vita);
        EXPECT_GE(caso.vita, vitaPrima) << "weaker than the boss before it";
        vitaPrima = caso.vita;
        g.h->frames(2);

        Transform* fase = boss->transform().find("FaseDue");
        ASSERT_NE(fase, nullptr);
        EXPECT_FALSE(fase->gameObject().activeSelf());
        const auto armiFase = cannoni(fase->gameObject());
        ASSERT_FALSE(armiFase.empty());

        // One player shot that takes the life just below half.
        danno->vita = danno->vitaIniziale / 2 + 0.5f;
        GameObject* sparo = ObjectPoolSystem::Spawn(Resources::load<GameObject>("Prefabbricati/Spari/Sparo1"),
                                                    boss->transform().position(), Quat{});
        ASSERT_NE(sparo, nullptr);
        g.h->frames(4);
        EXPECT_LT(danno->vita, danno->vitaIniziale / 2);
        EXPECT_TRUE(fase->gameObject().activeSelf()) << "second phase not open at half life";
        EXPECT_NE(primoColpo(armiFase, 3), nullptr) << "the second phase does not fire";

        danno->vita = 0;
        g.h->frames(2);
        EXPECT_FALSE(gestore->livelloVinto) << "won before the boss's death has played";
        g.h->frames(300);
        EXPECT_TRUE(gestore->livelloVinto);
    }
}

}  // namespace
}  // namespace zv::test
