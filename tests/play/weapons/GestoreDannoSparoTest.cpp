// Shots: hit points over several contacts, homing targets, neutralising zones, shots the edge keeps,
// impact filters, recycling, the flash timer on return, particle hits without an event.
#include "play/weapons/GestoreDannoSparo.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/particles/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "play/ScenaDiGioco.hpp"

namespace zv::test {
namespace {

// The tests fire copies of one template through the pool and report contacts by calling the
// trigger handler directly, so the moment and order of a hit do not depend on physics.
class GestoreDannoSparoTest : public ScenaDiGioco {
protected:
    void SetUp() override {
        ScenaDiGioco::SetUp();
        modello = h->create("SparoProva");
        modello->setLayer(12);
        modello->addComponent<SpriteRenderer>();
        auto* g = modello->addComponent<GestoreDannoSparo>();
        // Three hit points match the three enemies created below: one contact with each takes a
        // fresh shot from 3 to exactly 0.
        g->puntiVita = 3;
        g->danno = 2;
        g->effettoImpatto1 = "Scintille";
        modello->setActive(false);
        // The names matter as well as the order: the filter test matches on the shared part
        // "Nemico", and the first test expects "NemicoC" as the last contact.
        for (const char* nome : {"NemicoA", "NemicoB", "NemicoC"}) nemici.push_back(conCollider(nome, {0, 3, 0}));
        nemici[0]->setLayer(9);
        nemici[1]->setLayer(9);
        nemici[2]->setLayer(9);
    }
    GestoreDannoSparo* spara(Vec3 pos = {0, 1, 0}) {
        GameObject* s = ObjectPoolSystem::Spawn(modello, pos, Quat{});
        // A frame passes before the shot is handed over, so the values a test writes into it come
        // after its first frame.
        h->frames(1);
        return s->getComponent<GestoreDannoSparo>();
    }
    static void tocca(GestoreDannoSparo* sparo, GameObject* o) {
        sparo->onTriggerEnter2D(*o->getComponent<Collider2D>());
    }
    // Counts only sparks active right now, by exact clone name. The name must stay in step with
    // effettoImpatto1 in SetUp, or the count is 0 whatever happens.
    int effetti() {
        int n = 0;
        h->scene().visit([&](GameObject& g) {
            if (g.activeInHierarchy() && g.name() == "Scintille(Clone)") ++n;
        });
        return n;
    }

    GameObject* modello = nullptr;
    std::vector<GameObject*> nemici;
};

TEST_F(GestoreDannoSparoTest, AShotWithThreeHitPointsDiesAtTheThirdContactInTheNextFrame) {
    GestoreDannoSparo* s = spara();
    tocca(s, nemici[0]);
    tocca(s, nemici[1]);
    h->frames(1);
    EXPECT_TRUE(s->gameObject().activeSelf());
    EXPECT_EQ(effetti(), 0);
    tocca(s, nemici[2]);
    EXPECT_TRUE(s->gameObject().activeSelf()) << "death waits for the per-frame step";
    h->frames(1);
    EXPECT_FALSE(s->gameObject().activeSelf()) << "back in the pool";
    EXPECT_EQ(effetti(), 1);
    EXPECT_EQ(s->ultimoContatto, "NemicoC");
}

TEST_F(GestoreDannoSparoTest, AHomingShotSpendsHitPointsOnlyOnItsTarget) {
    GestoreDannoSparo* s = spara();
    // With a single hit point, one contact wrongly counted against a bystander would already show
    // as 0.
    s->puntiVita = 1;
    s->bersaglio = nemici[2];
    tocca(s, nemici[0]);
    tocca(s, nemici[1]);
    EXPECT_EQ(s->puntiVita, 1);
    tocca(s, nemici[2]);
    EXPECT_EQ(s->puntiVita, 0);
    h->frames(1);
    GestoreDannoSparo* t = spara();
    t->bersaglio = nemici[1];
    // The frame after the destruction matters: the contact below must find the target reference
    // already empty. The shot then goes from 3 to 2.
    destroy(nemici[1]);
    h->frames(1);
    tocca(t, nemici[0]);
    EXPECT_EQ(t->puntiVita, 2) << "once the target is gone every contact counts again";
}

TEST_F(GestoreDannoSparoTest, ANeutralisingZoneTakesTheDamageButNotTheHitPoints) {
    GestoreDannoSparo* s = spara();
    GameObject* zona = conCollider("Zona", {0, 2, 0});
    zona->setLayer(17);
    tocca(s, zona);
    EXPECT_FLOAT_EQ(s->danno, 0);
    EXPECT_EQ(s->puntiVita, 3);
    // The damage is 0 by now, yet these three contacts still take the hit points from 3 to 0.
    for (GameObject* n : nemici) tocca(s, n);
    h->frames(1);
    EXPECT_FALSE(s->gameObject().activeSelf()) << "it still dies on contact";
    GestoreDannoSparo* riciclato = spara();
    EXPECT_EQ(riciclato, s) << "the pool hands the same shot out again";
    EXPECT_FLOAT_EQ(riciclato->danno, 2) << "recycling restores the damage";
    EXPECT_EQ(riciclato->puntiVita, 3);
}

TEST_F(GestoreDannoSparoTest, ASpentShotOnTheKeptLayerStaysAndShowsItsEffectsOnce) {
    GestoreDannoSparo* s = spara();
    // Only this copy changes layer; the template stays on 12.
    s->gameObject().setLayer(16);
    for (GameObject* n : nemici) tocca(s, n);
    // Several frames, because a spent shot that stays in the scene could repeat its effects in
    // each of them.
    h->frames(5);
    EXPECT_TRUE(s->gameObject().activeSelf());
    EXPECT_EQ(effetti(), 1);
    s->Die();
    EXPECT_TRUE(s->gameObject().activeSelf()) << "Die never removes a layer-16 shot";
}

TEST_F(GestoreDannoSparoTest, AnIndestructibleShotNeverDiesOfItsHitPoints) {
    GestoreDannoSparo* s = spara();
    s->indistruttibile = true;
    for (GameObject* n : nemici) tocca(s, n);
    h->frames(3);
    EXPECT_TRUE(s->gameObject().activeSelf());
    EXPECT_EQ(effetti(), 0);
}

TEST_F(GestoreDannoSparoTest, AnImpactFilterLeavesOtherTargetsWithoutEffects) {
    struct Caso {
        const char* filtro;
        int effetti;
    };
    for (const Caso& caso : {Caso{"Boss", 0}, Caso{"Nemico", 1}, Caso{"", 1}}) {
        SCOPED_TRACE(caso.filtro);
        GestoreDannoSparo* s = spara();
        s->filtroImpatto = caso.filtro;
        // Sparks from an earlier case may still be active, so each case is judged by the
        // difference and not by the total.
        const int prima = effetti();
        for (GameObject* n : nemici) tocca(s, n);
        h->frames(1);
        EXPECT_FALSE(s->gameObject().activeSelf());
        EXPECT_EQ(effetti() - prima, caso.effetti);
    }
}

TEST_F(GestoreDannoSparoTest, TheFlashEndsWhenTheShotGoesBackToThePool) {
    // Set on the template before the first spawn, so the copy has the flag from the start of its
    // life.
    modello->getComponent<GestoreDannoSparo>()->lampeggiaAlColpo = true;
    GestoreDannoSparo* s = spara();
    auto* sr = s->getComponent<SpriteRenderer>();
    const auto normale = sr->material;
    ASSERT_TRUE(s->materialeBianco);
    tocca(s, nemici[0]);
    EXPECT_EQ(sr->material, s->materialeBianco);
    // One contact leaves 2 of 3 hit points, so the shot is still alive and in mid-flash. No frame
    // runs before the checks: Die itself must restore the material and cancel the timer.
    s->Die();
    EXPECT_EQ(sr->material, normale);
    EXPECT_FALSE(s->isInvoking("ripristinaMateriale")) << "no timer of its last life is left";
}

TEST_F(GestoreDannoSparoTest, AParticleHitWithoutAnEventSpendsTheHitPointWithoutEffects) {
    GameObject* flusso = h->create("Flusso");
    flusso->setLayer(12);
    flusso->addComponent<ParticleSystem>();
    auto* s = flusso->addComponent<GestoreDannoSparo>();
    s->puntiVita = 1;
    s->effettoImpatto1 = "Scintille";
    // Both effects use the name that effetti() counts, so either one appearing would break the
    // expected 0.
    s->effettoImpatto2 = "Scintille";
    h->frames(1);
    s->onParticleCollision(*nemici[0]);
    // Checked without running a frame, while the pointer to the object is still valid.
    EXPECT_TRUE(flusso->destroyRequested()) << "spent at once: removed (no pool manages it)";
    EXPECT_EQ(effetti(), 0);
}

}  // namespace
}  // namespace zv::test
