// The inventory bar as the player sees it: icons with their "+N" counts, the oldest part dropped,
// the countdown above a timed part's icon in its colours, and a countdown text that never outlives
// its icon, whichever way the icon leaves.
#include "../AmbienteGioco.hpp"
#include "fx/Gestione.hpp"
#include "platform/core/Transform.hpp"
#include "platform/ui/Text.hpp"
#include "play/pickups/CountdownPotenz.hpp"
#include "play/pickups/Inventario.hpp"
#include "play/pickups/Potenzia.hpp"

namespace zv::test {
namespace {

// Fixture with the inventory bar under the canvas and a set of ship parts known to the controller.
// The tests put pick-ups in through raccogli, then look at three things that have to agree: the
// entries in elementi, the icons under the bar and the countdown texts, which are children of the
// canvas and not of the icons.
class InventarioTest : public AmbienteGioco {
protected:
    InventarioTest() {
        gestore = gameController();
        canvas = h.create("CanvasScreen");
        inventario = h.create("TavolaElementiPosseduti", canvas)->addComponent<Inventario>();
        gestore->tavolaElementi = &inventario->gameObject();
        // Ten numbered parts are needed because the bar holds nine and one test goes one past
        // that. They all start switched off, and raccogli turns on the one it uses.
        for (const char* nome : {"P1", "P2", "P3", "P4", "P5", "P6", "P7", "P8", "P9", "P10", "MissiliARicerca1"}) {
            GameObject* parte = h.create(nome);
            parte->setActive(false);
            gestore->componentiNave.emplace_back(parte);
        }
        h.frames(1);
    }

    // A picked-up power-up named `nome` + "(Clone)" for the part `parte`: entry, icon, countdown.
    void raccogli(const std::string& nome, const std::string& parte, float secondi, int missili = 0) {
        GameObject* p = h.create(nome + "(Clone)");
        auto* potenzia = p->addComponent<Potenzia>();
        potenzia->nomeComponente = parte;
        potenzia->missiliPerRaccolta = missili;
        // The helper switches the part on itself instead of applying the power-up, so a test that
        // later finds it off knows that the inventory did it.
        parteDi(parte)->setActive(true);
        // Three forms of the name are in play: the pick-up is "P_1(Clone)", its icon is found as
        // "P_1", and both the entry and the ship part are "P1".
        inventario->registraElemento(p->name());
        inventario->aggiungiElemento(p, parte, secondi);
        h.frames(1);
    }
    // Gives null for a name the constructor did not create. The callers use the result directly,
    // so they must pass one of the listed names.
    GameObject* parteDi(const std::string& nome) const {
        for (const Ref<GameObject>& g : gestore->componentiNave)
            if (g->name() == nome) return g.get();
        return nullptr;
    }
    GameObject* icona(const std::string& nome) const { return Inventario::trovaIcona(inventario->gameObject(), nome); }
    // The icon must exist, as it is dereferenced. A label that is absent or hidden reads as an
    // empty string.
    std::string conteggio(const std::string& nome) const {
        GameObject* t = Inventario::trovaFiglio(*icona(nome), "Testo");
        return t && t->activeSelf() ? t->getComponent<Text>()->text : "";
    }
    // The countdown text of the part, if it is on the HUD.
    GameObject* countdown(const std::string& parte) const {
        Transform* t = canvas->transform().find(parte + "_CountDown");
        // A text already marked for destruction can still be found under the canvas, so it is
        // treated as gone.
        return t && !t->gameObject().destroyRequested() ? &t->gameObject() : nullptr;
    }

    Gestore* gestore = nullptr;
    GameObject* canvas = nullptr;
    Inventario* inventario = nullptr;
};

TEST_F(InventarioTest, CountdownTextCountsWholeSecondsInWhiteOrangeAndRed) {
    struct Caso {
        float trascorso;
        const char* testo;
    } casi[] = {
        // Each new whole second is written on the first frame past it.
        {1.02f, "<color=white>9</color>"},   {3.02f, "<color=white>7</color>"}, {4.02f, "<color=#ff7d19>6</color>"},
        {6.02f, "<color=#ff7d19>4</color>"}, {7.02f, "<color=red>3</color>"},   {9.02f, "<color=red>1</color>"},
    };
    // The remaining time is rounded up: 1.02 s into 10 leaves 8.98 and shows 9. With a total of 10
    // the rows give white at 9 and 7, orange at 6 and 4, and red at 3 and 1.
    for (const Caso& c : casi) EXPECT_EQ(CountdownPotenz::testoColorato(10, 10 - c.trascorso), c.testo) << c.trascorso;
}

TEST_F(InventarioTest, ATimedPartShowsItsCountdownAndLeavesWhenTheTimeIsUp) {
    raccogli("P_1", "P1", 10);
    GameObject* testo = countdown("P1");
    ASSERT_NE(testo, nullptr);
    EXPECT_EQ(testo->getComponent<Text>()->text, "<color=white>10</color>");
    EXPECT_EQ(testo->tag(), "Countdwnpotenziam");
    h.seconds(5);
    EXPECT_EQ(testo->getComponent<Text>()->text, "<color=#ff7d19>5</color>");
    EXPECT_TRUE(parteDi("P1")->activeSelf());
    // Together with the earlier 5 s this passes the 10 s limit, and the part, its entry, its icon
    // and its text must all be gone.
    h.seconds(5.1f);
    EXPECT_FALSE(parteDi("P1")->activeSelf());
    EXPECT_TRUE(inventario->elementi.empty());
    EXPECT_EQ(icona("P_1"), nullptr);
    EXPECT_EQ(countdown("P1"), nullptr);
}

TEST_F(InventarioTest, UnderThreeSecondsThereIsNoCountdown) {
    raccogli("P_1", "P1", 2.5f);
    EXPECT_NE(icona("P_1"), nullptr);
    EXPECT_EQ(countdown("P1"), nullptr);
    h.seconds(4);
    // The 4 s are well past the 2.5 s given, yet the part stays on: without a countdown nothing in
    // the bar ends it.
    EXPECT_TRUE(parteDi("P1")->activeSelf());
}

TEST_F(InventarioTest, MissilePickUpsAddUpOnOneIconWithOneCountdown) {
    raccogli("MissiliARicerca_1", "MissiliARicerca1", 20, 3);
    EXPECT_EQ(conteggio("MissiliARicerca_1"), "+3");
    raccogli("MissiliARicerca_1", "MissiliARicerca1", 20, 3);
    EXPECT_EQ(conteggio("MissiliARicerca_1"), "+6");
    // Each pick-up registers its own entry, so there are two entries behind the single icon that
    // shows the sum.
    EXPECT_EQ(inventario->elementi.size(), 2u);
    // The search accepts a piece of the name, while the ownership test below takes the pick-up's
    // form with the underscore.
    EXPECT_EQ(inventario->cercaElemento("Missili").value_or(""), "MissiliARicerca1");
    EXPECT_TRUE(inventario->possiedeElemento("MissiliARicerca_1"));
    int testi = 0;
    // The comparison adds 1 for each child of that name, so a second countdown for the same part
    // would make the sum 2.
    for (Transform* t : canvas->transform().children()) testi += t->gameObject().name() == "MissiliARicerca1_CountDown";
    EXPECT_EQ(testi, 1);
}

TEST_F(InventarioTest, ATenthPartDropsTheOldestWithItsIconAndItsCountdown) {
    // With 30 s each, none of the countdowns can run out during the test, so the limit on the bar
    // is the only reason for a part to leave.
    for (int i = 1; i <= 9; ++i) raccogli("P_" + std::to_string(i), "P" + std::to_string(i), 30);
    ASSERT_NE(countdown("P1"), nullptr);
    raccogli("P_10", "P10", 30);  // one more than the bar holds
    h.frames(1);
    EXPECT_FALSE(parteDi("P1")->activeSelf());
    EXPECT_EQ(icona("P_1"), nullptr);
    EXPECT_EQ(countdown("P1"), nullptr);
    // Entries keep their order of arrival, so the second part moves to the front and keeps its own
    // countdown.
    EXPECT_EQ(inventario->elementi.front(), "P2");
    EXPECT_NE(countdown("P2"), nullptr);
}

// However the icon leaves, its countdown text leaves with it and no countdown ends a part later.
TEST_F(InventarioTest, ACountdownTextGoesWithItsIconWhicheverWayTheIconLeaves) {
    struct Caso {
        const char* via;
        // The lambdas capture nothing, which is what lets them convert to this plain function
        // pointer.
        void (*togli)(Inventario&);
    } casi[] = {
        {"removed", [](Inventario& inv) { inv.rimuoviElemento("P1"); }},
        {"emptied", [](Inventario& inv) { inv.svuota(); }},
        {"count spent",
         [](Inventario& inv) {
             // Setting the quantity to zero changes nothing on screen by itself; the update on the
             // next line acts on it and removes the icon.
             Inventario::trovaIcona(inv.gameObject(), "P_1")->getComponent<Gestione>()->quantita = 0;
             inv.aggiornaContatoreIcona("P_1");
         }},
    };
    for (const Caso& c : casi) {
        raccogli("P_1", "P1", 10, 1);
        ASSERT_NE(countdown("P1"), nullptr) << c.via;
        c.togli(*inventario);
        h.frames(2);
        EXPECT_EQ(icona("P_1"), nullptr) << c.via;
        EXPECT_EQ(countdown("P1"), nullptr) << c.via;
        // The rows remove different amounts of state. Emptying the bar and switching the part off
        // gives the next row the same starting point.
        inventario->svuota();
        parteDi("P1")->setActive(false);
        h.frames(1);
    }
    // A counter update with no icon changes nothing.
    inventario->aggiornaContatoreIcona("P_1");
    EXPECT_EQ(canvas->transform().find("TavolaElementiPosseduti")->children().size(), 0u);
}

}  // namespace
}  // namespace zv::test
