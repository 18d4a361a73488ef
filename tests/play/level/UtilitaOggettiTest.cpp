/*
 * Drives the removal helpers of UtilitaOggetti with pooled and loose objects, then checks whether
 * each one went back to its pool, was merely hidden or was destroyed, and whether its state was
 * reset. The fixture spawns one sprite template and lets the test choose the layer, on which the
 * expected reset depends. Sweeps by tag are judged by the active objects left or by the enemies'
 * remaining health. The last test follows the end of a level from locked input to victory.
 */
#include <gtest/gtest.h>

#include "AmbienteLivello.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"
#include "play/hud/GestisciPunto.hpp"
#include "play/level/UtilitaOggetti.hpp"
#include "play/weapons/AutoDistruzSparo.hpp"

namespace zv::test {
namespace {

class UtilitaOggettiTest : public AmbienteLivello {
protected:
    // The layer is set on every spawn, so an instance reused from the pool does not keep the one
    // an earlier case gave it.
    GameObject* dalPool(int layer, Vec3 dove = {3, 4, 0}) {
        GameObject* go = ObjectPoolSystem::Spawn(modello(), dove, Quat{});
        go->setLayer(layer);
        return go;
    }
    static GameObject* modello() {
        return Resources::load<GameObject>("Prefabbricati/ElementiDaMappa/Livello1/ConSprite");
    }
};

TEST_F(UtilitaOggettiTest, MissingOrDyingObjectIsLeftAloneBeforeAnythingReadsIt) {
    UtilitaOggetti::DistruggiOggetto(nullptr, false, false);
    UtilitaOggetti::DistruggiOggetto(nullptr, true, true);
    GameObject* go = dalPool(9);
    // No frame has run since destroy, so the object can still be read while it is already marked
    // as dying.
    destroy(go);
    UtilitaOggetti::DistruggiOggetto(go, false, false);
    EXPECT_FALSE(h.log().contains("not managed by pool system"));
    // A removal would have moved the object to the origin, as the next test shows, so x still
    // being 3 proves that it was left alone.
    EXPECT_FLOAT_EQ(go->transform().position().x, 3);
    h.frames(1);
}

TEST_F(UtilitaOggettiTest, RemovalReturnsHidesOrDestroys) {
    struct Caso {
        const char* nome;
        bool pooled, nascondi;
        bool attivo, inPool, distrutto;
    };
    const Caso casi[] = {
        {"layer 22 pooled: back to the pool unchanged", true, false, false, true, false},
        {"hidden: at the origin, inactive, not in its pool", true, true, false, false, false},
        {"no pool manages it: destroyed", false, false, false, false, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        GameObject* go = c.pooled ? dalPool(22) : h.create("Sciolto");
        // Starting away from the origin makes the later check on x = 0 meaningful.
        go->transform().setPosition({3, 4, 0});
        // The Ref becomes empty once the object is destroyed, which the raw pointer could not
        // tell.
        Ref<GameObject> ref = go;
        UtilitaOggetti::DistruggiOggetto(go, false, c.nascondi);
        if (!c.distrutto) {
            EXPECT_EQ(go->activeSelf(), c.attivo);
            EXPECT_FLOAT_EQ(go->transform().position().x, 0);
            // Handed out means taken from a pool and not yet returned. Only the hidden row gives
            // true here: its object is inactive, yet the pool still counts it as in use.
            EXPECT_EQ(ObjectPoolSystem::isHandedOut(go), !c.inPool && c.pooled);
        }
        h.frames(1);
        EXPECT_EQ(!ref, c.distrutto);
    }
    EXPECT_TRUE(h.log().contains("Object Sciolto not managed by pool system!"));
}

TEST_F(UtilitaOggettiTest, PointTextResetOnlyWhenItsCyclerIsEnabled) {
    for (bool abilitato : {true, false}) {
        SCOPED_TRACE(abilitato);
        GameObject* go = dalPool(5);
        auto* p = go->addComponent<GestisciPunto>();
        // A value other than 0, so that a reset can be told from no reset.
        p->indiceColore = 3;
        p->setEnabled(abilitato);
        UtilitaOggetti::DistruggiOggetto(go, false, false);
        EXPECT_EQ(p->indiceColore, abilitato ? 0 : 3);
        // The object is back in its pool and may be spawned again in the next pass, where a
        // leftover component would be a second GestisciPunto.
        destroy(p);
        h.frames(1);
    }
}

// Each layer's state holder puts the object back as new; a hidden object keeps its state.
TEST_F(UtilitaOggettiTest, EnemiesAndShotsComeBackAsNewUnlessOnlyHidden) {
    for (bool nascondi : {false, true}) {
        SCOPED_TRACE(nascondi);
        GameObject* nemico = dalPool(9);
        // Suspending the callbacks attaches the component without its start-up code running at
        // that moment.
        h.scene().suspendCallbacks();
        auto* danno = nemico->addComponent<GestoreDannoNemici>();
        h.scene().resumeCallbacks();
        // Starting and current health differ on purpose: a reset gives 5, a hidden enemy keeps 1.
        // The shot's 0.1 below plays the same part.
        danno->vitaIniziale = 5;
        danno->vita = 1;
        GameObject* sparo = dalPool(12);
        h.scene().suspendCallbacks();
        auto* durata = sparo->addComponent<AutoDistruzSparo>();
        h.scene().resumeCallbacks();
        durata->vita = 0.1f;
        UtilitaOggetti::DistruggiOggetto(nemico, false, nascondi);
        UtilitaOggetti::DistruggiOggetto(sparo, false, nascondi);
        EXPECT_FLOAT_EQ(danno->vita, nascondi ? 1 : 5);
        EXPECT_FLOAT_EQ(durata->vita, nascondi ? 0.1f : durata->vitaIniziale);
        destroy(danno);
        destroy(durata);
        h.frames(1);
    }
}

TEST_F(UtilitaOggettiTest, SweepsByTagHonourTheExclusionText) {
    struct Caso {
        const char* escludi;
        int rimasti;
    };
    for (Caso c : {Caso{"", 0}, Caso{"Mattoncino", 1}}) {
        SCOPED_TRACE(c.escludi);
        for (const char* nome : {"NavettaNemica(Clone)", "Mattoncino(Clone)"}) {
            GameObject* go = dalPool(9);
            go->setName(nome);
            go->setTag("Nemici");
        }
        // Same layer but another tag: the sweep of "Nemici" must not touch it.
        GameObject* altro = dalPool(9);
        altro->setTag("Bullet");
        UtilitaOggetti::DistruggiPerTag("Nemici", c.escludi);
        EXPECT_EQ(GeneratoreElementi::contaAttivi("", "Nemici"), c.rimasti);
        EXPECT_TRUE(altro->activeSelf());
        // Removes the brick that the exclusion spared, so the next pass counts from zero.
        UtilitaOggetti::SfumaODistruggiPerTag("Nemici", "", false);
        UtilitaOggetti::DistruggiPerTag("Bullet", "");
        EXPECT_EQ(GeneratoreElementi::contaAttivi("", "Nemici"), 0);
    }
}

TEST_F(UtilitaOggettiTest, KillWithoutRewardSparesTheExcludedNames) {
    std::vector<GestoreDannoNemici*> danni;
    for (const char* nome : {"NavettaNemica(Clone)", "Mattoncino(Clone)"}) {
        GameObject* go = dalPool(9);
        go->setName(nome);
        go->setTag("Nemici");
        h.scene().suspendCallbacks();
        danni.push_back(go->addComponent<GestoreDannoNemici>());
        h.scene().resumeCallbacks();
        danni.back()->vita = 4;
    }
    // The exclusion matches part of a name: "Mattoncino" spares "Mattoncino(Clone)".
    UtilitaOggetti::UccidiNemiciPerTag("Nemici", "Mattoncino");
    EXPECT_FLOAT_EQ(danni[0]->vita, 0);
    EXPECT_FLOAT_EQ(danni[1]->vita, 4);
    for (auto* d : danni) destroy(d);
    h.frames(1);
}

TEST_F(UtilitaOggettiTest, LevelEndLocksTheThumbAndWinsASecondLater) {
    Gestore* g = livello();
    auto* input = pollice->getComponent<InputManager>();
    // Both flags start opposite to the values expected after the lock, so each change is visible.
    input->trascinamentoBloccato = false;
    input->trascinando = true;
    UtilitaOggetti::BloccaComandiFineLivello();
    EXPECT_TRUE(g->livelloFinito);
    EXPECT_TRUE(input->trascinamentoBloccato);
    EXPECT_FALSE(input->trascinando);
    EXPECT_FALSE(g->salvataggi->record.RiproponiRisultati);
    EXPECT_FALSE(g->livelloVinto);
    // The delayed step is called directly instead of waiting for it; until then the level is
    // finished but not yet won.
    g->vittoriaRitardata();
    EXPECT_TRUE(g->livelloVinto);
}

}  // namespace
}  // namespace zv::test
