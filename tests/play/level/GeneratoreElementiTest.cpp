/*
 * Drives the map spawner by hand and checks which pending records a call turns into objects, and
 * with what values. A test fills a list of `ElementoMappa`, sets the static accumulator in
 * `GeneratoreElementi::stato()` and calls `generaElementiMappa`; a record that has been dealt with
 * leaves the list, so what remains in it is the main evidence. The accumulator is shared between
 * calls, which is why `chiamaCon` writes it anew each time. Lists, flags and templates have to be
 * in place before the call.
 */
#include <gtest/gtest.h>

#include "AmbienteLivello.hpp"
#include "platform/tween/TweenPath.hpp"
#include "play/enemies/GestoreDannoInanimato.hpp"
#include "play/enemies/GestoreDannoNemici.hpp"
#include "play/enemies/GuardaPlayer.hpp"
#include "play/enemies/MoveForward.hpp"
#include "play/enemies/SeguiPath.hpp"

namespace zv::test {
namespace {

constexpr const char* cartella = "Prefabbricati/ElementiDaMappa/Livello1/";

// Records start out active because an inactive one is left in the list whatever its height; a test
// that wants one waiting clears `attivo` itself.
ElementoMappa record(std::string nome, float y, float x = 0) {
    ElementoMappa e;
    e.nome = std::move(nome);
    e.posizione = {x, y, 0};
    e.attivo = true;
    return e;
}

// The generator driven by hand: a main camera at the origin (view top at 5), an asleep level
// manager, frames of 0.02 s. Each `chiama` is one spawner call with that frame's time.
class GeneratoreElementiTest : public AmbienteLivello {
protected:
    void SetUp() override {
        gestore = gestoreDormiente();
        salvataggi = gestore->getComponent<DichiarazionePersistenti>()->salvataggi;
        alto = GeneratoreElementi::limitiSchermo().alto;
    }
    // The frame's time is added inside the call, so two calls without a frame in between count it
    // twice.
    void chiama(std::vector<ElementoMappa>& lista, const char* tipo = "nemici") {
        GeneratoreElementi::generaElementiMappa(cartella, lista, tipo);
    }
    // One call right after the first-pass, with the accumulator at `t`.
    void chiamaCon(float t, std::vector<ElementoMappa>& lista) {
        // With the flag cleared the accumulator alone decides. The tests pass 0.3: one call makes
        // it 0.32, past the 0.26 that starts a pass and short of the 0.4 where it wraps, so the
        // pass runs.
        GeneratoreElementi::stato().primaEsecuzione = false;
        GeneratoreElementi::stato().tempoTrascorso = t;
        chiama(lista);
    }

    Gestore* gestore = nullptr;
    std::shared_ptr<GestoreSalvataggi> salvataggi;
    float alto = 0;
};

// A pass runs once the accumulator, including this call's 0.02 s, reaches 0.26, and it is not
// reset then: it keeps growing and loses 0.4 when it gets that far. From 0.24 the next calls leave
// 0.26 and 0.28, each with a pass, so passes come in bursts.
TEST_F(GeneratoreElementiTest, SharedAccumulatorDecidesWhenAPassRuns) {
    struct Caso {
        bool prima;
        float prima_t;
        bool passa;
        float dopo;
    };
    const Caso casi[] = {
        {true, 0, true, 0.02f},                                     // the very first call runs at once
        {false, 0.20f, false, 0.22f},                               // not yet
        {false, 0.24f, true, 0.26f},                                // reaches 0.26: runs, and the next call runs too
        {false, 0.26f, true, 0.28f},  {false, 0.39f, true, 0.01f},  // 0.41 wraps to 0.01
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.prima_t);
        std::vector<ElementoMappa> l{record("ConSprite", alto)};
        GeneratoreElementi::stato().primaEsecuzione = c.prima;
        GeneratoreElementi::stato().tempoTrascorso = c.prima_t;
        chiama(l);
        EXPECT_EQ(l.empty(), c.passa);
        EXPECT_NEAR(GeneratoreElementi::stato().tempoTrascorso, c.dopo, 1e-5f);
        EXPECT_FALSE(GeneratoreElementi::stato().primaEsecuzione && c.passa);
    }
}

TEST_F(GeneratoreElementiTest, WindowAboveTheViewDependsOnTheSpriteAndIsStrict) {
    struct Caso {
        const char* nome;
        float sopra;
        bool spawn;
    };
    // With a sprite, a record 1.2 above the edge is taken and one at 1.5 is not; without a sprite
    // the reach is shorter, as 0.99 passes and 1.2 fails. A record 100 below the edge still
    // spawns, so one that the view has already passed is not lost.
    const Caso casi[] = {
        {"SenzaSprite", 1.2f, false}, {"ConSprite", 1.2f, true}, {"ConSprite", 1.5f, false},
        {"SenzaSprite", 0.99f, true}, {"ConSprite", -100, true},  // no lower bound
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(c.sopra));
        std::vector<ElementoMappa> l{record(c.nome, alto + c.sopra)};
        chiamaCon(0.3f, l);
        EXPECT_EQ(l.empty(), c.spawn);
    }
}

TEST_F(GeneratoreElementiTest, OnlyTheFirstTenPendingRecordsAreExamined) {
    std::vector<ElementoMappa> l{record("ConSprite", alto)};
    for (int i = 0; i < 9; ++i) l.push_back(record("ConSprite", alto + 10 + static_cast<float>(i)));
    l.push_back(record("SenzaSprite", alto));
    chiamaCon(0.3f, l);
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l.back().nome, "SenzaSprite");
    // Taking the first record moved `SenzaSprite` up from eleventh to tenth place, so this pass
    // reaches it, while the nine high ones stay.
    chiamaCon(0.3f, l);
    EXPECT_EQ(l.size(), 9u);
    EXPECT_EQ(GeneratoreElementi::contaAttivi("SenzaSprite", "Untagged"), 1);
}

TEST_F(GeneratoreElementiTest, RaisedStartExaminesEveryRecord) {
    gestore->altezzaPartenza = 10;
    std::vector<ElementoMappa> l;
    for (int i = 0; i < 12; ++i) l.push_back(record("ConSprite", alto));
    chiamaCon(0.3f, l);
    EXPECT_TRUE(l.empty());
}

TEST_F(GeneratoreElementiTest, StopRecordStopsTheCameraOnlyNearTheTop) {
    // A `ferma` record has a narrower window than an enemy: 0.7 above the edge waits and 0.6
    // triggers it. It is then consumed like a spawn, and the scroller goes into arrest with an
    // interval of 0.2.
    std::vector<ElementoMappa> l{record("ferma", alto + 0.7f)};
    chiamaCon(0.3f, l);
    EXPECT_EQ(l.size(), 1u);
    EXPECT_FALSE(scorrimento->inArresto);
    l[0].posizione.y = alto + 0.6f;
    chiamaCon(0.3f, l);
    EXPECT_TRUE(l.empty());
    EXPECT_TRUE(scorrimento->inArresto);
    EXPECT_FLOAT_EQ(scorrimento->intervallo, 0.2f);
}

TEST_F(GeneratoreElementiTest, RandomRecordTakesItsEntryOfTheLevelsList) {
    gestore->nemiciCasuali = {"SenzaSprite", "SenzaSprite", "SenzaSprite", "ConSprite"};
    // The digits are a zero-based index into `nemiciCasuali`: `random03` picks the fourth entry,
    // the only `ConSprite`, so an index off by one would spawn the other template.
    std::vector<ElementoMappa> l{record("random03", alto)};
    chiamaCon(0.3f, l);
    EXPECT_TRUE(l.empty());
    EXPECT_EQ(GeneratoreElementi::contaAttivi("ConSprite(Clone)", "Untagged"), 1);
}

// A failing record gives back only its own instance: the enemy spawned before it in the same pass
// stays in play.
TEST_F(GeneratoreElementiTest, FailingRecordLeavesEarlierSpawnsAloneAndIsLoggedOnce) {
    gestore->nemiciCasuali = {"x", "ConSprite", "x", "x"};
    // `random01` resolves to `ConSprite`, while `random05` points beyond the four entries and
    // stays pending as the failing record.
    std::vector<ElementoMappa> l{record("random01", alto), record("random05", alto)};
    chiamaCon(0.3f, l);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].nome, "random05");
    chiamaCon(0.3f, l);
    chiamaCon(0.3f, l);
    EXPECT_EQ(l.size(), 1u);
    EXPECT_EQ(h.log().count("record \"random05\""), 1);
    // Removal takes effect at the end of a frame, so the count waits one frame to show that the
    // first enemy is still there.
    h.frames(1);
    EXPECT_EQ(GeneratoreElementi::contaAttivi("ConSprite", "Untagged"), 1);
}

// The map's own values go to the enemy and the box unless the level draws its enemies from a random
// list.
TEST_F(GeneratoreElementiTest, RecordValuesReachTheEnemyAndTheBoxOnlyWithoutRandomEnemies) {
    auto* modello = Resources::load<GameObject>(std::string(cartella) + "ConSprite");
    // Callbacks are held back while the template gains its components, so they do not start up on
    // the template itself; the clones made later carry them.
    h.scene().suspendCallbacks();
    modello->addComponent<GestoreDannoNemici>();
    modello->addComponent<MoveForward>();
    modello->addComponent<GestoreDannoInanimato>();
    h.scene().resumeCallbacks();
    for (bool casuali : {false, true}) {
        SCOPED_TRACE(casuali);
        // With a list, `random01` picks index 1, again `ConSprite`, so both rounds spawn the same
        // template and differ in whether the record's values are applied.
        gestore->nemiciCasuali = casuali ? std::vector<std::string>{"x", "ConSprite"} : std::vector<std::string>{};
        ElementoMappa e = record(casuali ? "random01" : "ConSprite", alto);
        e.vita = 7;
        e.danno = 3;
        e.puntiMorte = 50;
        e.dropMin = 1;
        e.dropMax = 4;
        e.quantita = 3;
        e.velocita = 2;
        e.velocitaMassima = 2.5f;
        std::vector<ElementoMappa> l{e};
        chiamaCon(0.3f, l);
        ASSERT_TRUE(l.empty());
        GameObject* go = GameObject::find("ConSprite(Clone)");
        ASSERT_NE(go, nullptr);
        auto* d = go->getComponent<GestoreDannoNemici>();
        auto* mf = go->getComponent<MoveForward>();
        EXPECT_EQ(d->vita == 7, !casuali);
        EXPECT_EQ(d->danno == 3 && d->puntiMorte == 50 && d->dropMin == 1 && d->dropMax == 4, !casuali);
        EXPECT_EQ(mf->velocitaMin == 2 && mf->velocitaMax == 2.5f, !casuali);
        const auto* box = go->getComponent<GestoreDannoInanimato>();
        EXPECT_EQ(box->regali == 3 && box->regaliIniziali == 3 && box->danno == 3, !casuali);
        destroy(go);
        h.frames(1);
    }
}

TEST_F(GeneratoreElementiTest, MissingTemplateStaysPendingAndIsReportedOnce) {
    std::vector<ElementoMappa> l{record("NonEsiste", alto)};
    for (int i = 0; i < 4; ++i) chiamaCon(0.3f, l);
    EXPECT_EQ(l.size(), 1u);
    EXPECT_EQ(h.log().count("no template \"Prefabbricati/ElementiDaMappa/Livello1/NonEsiste\""), 1);
}

TEST_F(GeneratoreElementiTest, BossRecordMarksTheBossAndInactiveRecordsWait) {
    std::vector<ElementoMappa> l{record("boss_Prova", alto), record("ConSprite", alto)};
    l[1].attivo = false;
    chiamaCon(0.3f, l);
    EXPECT_TRUE(gestore->bossApparso);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_FALSE(l[0].attivo);
}

TEST_F(GeneratoreElementiTest, StartAtTheBossSpawnsOnlyWhatLeadsThere) {
    // Both flags are set before `inizializza`, and the pass follows it. `ConSprite` lies at the
    // same height as the boss and would spawn in a normal start; here it stays pending.
    salvataggi->record.ModalitaDebug = true;
    salvataggi->record.vaiAlBoss = true;
    GeneratoreElementi::inizializza();
    std::vector<ElementoMappa> l{record("ConSprite", alto), record("boss_Prova", alto)};
    chiamaCon(0.3f, l);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].nome, "ConSprite");
}

TEST_F(GeneratoreElementiTest, EffectsComeFromThePoolAndCountsSeeActiveNamesOnly) {
    GameObject* a = GeneratoreElementi::istanziaParticellare("Portale", {1, 2, 0}, 0.5f);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "Portale(Clone)");
    EXPECT_FLOAT_EQ(a->transform().position().y, 2);
    EXPECT_EQ(GeneratoreElementi::istanziaParticellare("Manca", {}, 1), nullptr);
    a->setTag("Nemici");
    GeneratoreElementi::istanziaParticellare("Portale", {}, 1)->setTag("Nemici");
    GameObject* spento = GeneratoreElementi::istanziaParticellare("Portale", {}, 1);
    spento->setTag("Nemici");
    spento->setActive(false);
    EXPECT_EQ(GeneratoreElementi::contaAttivi("Portale", "Nemici"), 2);
    // Part of the name is enough: `Port` finds `Portale(Clone)`. The tag has to match as well, as
    // the `Bullet` query shows.
    EXPECT_TRUE(GeneratoreElementi::esisteAttivo("Port", "Nemici"));
    EXPECT_FALSE(GeneratoreElementi::esisteAttivo("Portale", "Bullet"));
}

// A record speed of 0 counts as none given, and the template's 0.5 then stays; a random list has
// the same effect even when the record holds a speed.
struct CasoMiraEPercorso {
    const char* nome;
    bool casuali;
    float velocitaRecord;
    float velocitaPercorso;  // expected
};

TEST_F(GeneratoreElementiTest, AnEnemyAimsAtTheShipFacingDownAndItsPathStartsAtTheRecord) {
    GameObject* nave = h.create("PlayerShip");
    gestore->astronave = nave;
    GameObject* giro = h.create("Giro");
    giro->setActive(false);
    auto* tp = giro->addComponent<TweenPath>();
    tp->pathName = "Giro";
    tp->nodes = {{0, 0, 0}, {1, -1, 0}};
    giro->setActive(true);
    auto* modello = Resources::load<GameObject>(std::string(cartella) + "ConSprite");
    h.scene().suspendCallbacks();
    modello->setLayer(9);
    modello->addComponent<GuardaPlayer>();
    modello->addComponent<SeguiPath>()->nomePercorso = "Giro";
    h.scene().resumeCallbacks();
    const std::vector<CasoMiraEPercorso> casi = {
        {"map speed", false, 0.3f, 0.3f},
        {"no map speed: the template's", false, 0, 0.5f},
        {"random enemies: the template's", true, 0.3f, 0.5f},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        gestore->nemiciCasuali = caso.casuali ? std::vector<std::string>{"x", "ConSprite"} : std::vector<std::string>{};
        ElementoMappa e = record(caso.casuali ? "random01" : "ConSprite", alto, 1.5f);
        e.velocita = caso.velocitaRecord;
        std::vector<ElementoMappa> l{e};
        chiamaCon(0.3f, l);
        ASSERT_TRUE(l.empty());
        GameObject* go = GameObject::find("ConSprite(Clone)");
        ASSERT_NE(go, nullptr);
        auto* mira = go->getComponent<GuardaPlayer>();
        EXPECT_EQ(mira->bersaglio.get(), nave);
        EXPECT_NEAR(go->transform().eulerAngles().z, 180, 1e-3f);
        auto* percorso = go->getComponent<SeguiPath>();
        ASSERT_TRUE(percorso->attivo);
        // The path's first node is (0, 0, 0) but the enemy's own points start at (1.5, `alto`), so
        // the path is moved to the record's position rather than used as it stands.
        EXPECT_FLOAT_EQ(percorso->punti.front().x, 1.5f);
        EXPECT_FLOAT_EQ(percorso->punti.front().y, alto);
        EXPECT_FLOAT_EQ(percorso->velocita, caso.velocitaPercorso);
        destroy(go);
        h.frames(1);
    }
}

}  // namespace
}  // namespace zv::test
