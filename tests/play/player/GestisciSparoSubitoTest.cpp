// The bullet-cancelling shield on the ship: the share of enemy bullets it cancels, its wearing out
// after its number of blocks, and particle hits that stop only the particle.
#include "play/player/GestisciSparoSubito.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/particles/ParticleSystem.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "play/ScenaDiGioco.hpp"
#include "play/pickups/Inventario.hpp"
#include "play/weapons/GestoreDannoSparo.hpp"

namespace zv::test {
namespace {

// A ship body at the origin with its shield part (own body, layer 18, radius 0.6) switched on and
// owned in the inventory.
class Scudo : public ScenaDiGioco {
protected:
    void SetUp() override {
        ScenaDiGioco::SetUp();
        GameObject* nave = h->create("PlayerShip");
        nave->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
        parte = h->create("Potenziamento2", nave);
        parte->setLayer(18);
        auto* cerchio = parte->addComponent<CircleCollider2D>();
        cerchio->setRadius(0.6f);
        cerchio->setIsTrigger(true);
        parte->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
        scudo = parte->addComponent<GestisciSparoSubito>();
        scudo->nomeElemento = "Potenziamento2";
        gestore->componentiNave.emplace_back(parte);
        inventario = h->create("TavolaElementiPosseduti")->addComponent<Inventario>();
        inventario->elementi = {"Potenziamento2"};
        h->frames(1);
        inventario->gestore = gestore;
    }
    // `n` enemy bullets of damage 1 reaching the shield together; how many were cancelled. Each one,
    // cancelled or not, flies on through the shield with its hit point.
    int raffica(int n) {
        std::vector<GestoreDannoSparo*> spari;
        for (int i = 0; i < n; ++i) {
            GameObject* go = conCollider("SparoNemico", {0, 0.3f, 0}, 0.2f);
            go->setLayer(14);
            auto* s = go->addComponent<GestoreDannoSparo>();
            s->indistruttibile = true;
            spari.push_back(s);
        }
        h->frames(2);
        int annullati = 0;
        for (GestoreDannoSparo* s : spari) {
            if (s->danno == 0) ++annullati;
            EXPECT_EQ(s->puntiVita, 1);
            destroy(&s->gameObject());
        }
        h->frames(1);
        return annullati;
    }

    GameObject* parte = nullptr;
    GestisciSparoSubito* scudo = nullptr;
    Inventario* inventario = nullptr;
};

struct CasoProbabilita {
    std::int32_t probabilita;
    float minimo, massimo;  // share of bullets cancelled
};

TEST_F(Scudo, CancelsAllButOneBulletInProbabilita) {
    const CasoProbabilita casi[] = {{1, 0, 0}, {2, 0.42f, 0.58f}, {3, 0.58f, 0.75f}};
    scudo->soglia = 1000000;
    for (const CasoProbabilita& c : casi) {
        SCOPED_TRACE(c.probabilita);
        scudo->probabilita = c.probabilita;
        const float quota = static_cast<float>(raffica(600)) / 600;
        EXPECT_GE(quota, c.minimo);
        EXPECT_LE(quota, c.massimo);
    }
}

TEST_F(Scudo, WearsOutAtTheBlockAfterItsThresholdAndStartsFreshWhenSwitchedOnAgain) {
    scudo->probabilita = 1000000;  // every bullet is cancelled
    scudo->soglia = 2;
    EXPECT_EQ(raffica(1) + raffica(1), 2);
    EXPECT_TRUE(parte->activeSelf());
    EXPECT_EQ(raffica(1), 1) << "the block that wears the shield out is still a block";
    EXPECT_FALSE(parte->activeSelf());
    EXPECT_TRUE(inventario->elementi.empty());
    EXPECT_EQ(raffica(1), 0) << "a shield switched off blocks nothing";

    parte->setActive(true);
    EXPECT_EQ(raffica(1) + raffica(1), 2);
    EXPECT_TRUE(parte->activeSelf()) << "a new shield lasts its full count";
}

// An emitter of bouncing enemy particles below the shield, aimed at it.
TEST_F(Scudo, AParticleHitStopsThatParticleAndLeavesTheEmittersDamage) {
    for (std::int32_t probabilita : {1, 1000000}) {
        SCOPED_TRACE(probabilita);
        scudo->probabilita = probabilita;
        scudo->soglia = 1000000;
        scudo->bloccati = 0;
        GameObject* go = h->create("Raffica");
        go->setLayer(14);
        go->transform().setPosition({0, -2, 0});
        auto* danno = go->addComponent<GestoreDannoSparo>();
        danno->indistruttibile = true;
        danno->puntiVita = 1000;
        auto* ps = go->addComponent<ParticleSystem>();
        ps->shapeAngle = 0;
        ps->shapeRadius = 0.01f;
        ps->startSpeed = {5, 5};
        ps->startLifetime = {3, 3};
        ps->rateOverTime = 20;
        ps->collision = true;
        ps->collisionLayers = 1 << 18;
        ps->bounce = 1;
        h->seconds(1);
        int respinte = 0;
        for (const Particle& p : ps->particles())
            if (p.velocity.y < 0) ++respinte;
        EXPECT_FLOAT_EQ(danno->danno, 1) << "the emitter's other particles keep their damage";
        if (probabilita == 1) {
            EXPECT_GT(respinte, 0) << "a bullet let through bounces off as it would anyway";
            EXPECT_EQ(scudo->bloccati, 0);
        } else {
            EXPECT_EQ(respinte, 0) << "every cancelled particle stops at the shield";
            EXPECT_GT(scudo->bloccati, 5);
        }
        destroy(go);
        h->frames(1);
    }
}

}  // namespace
}  // namespace zv::test
