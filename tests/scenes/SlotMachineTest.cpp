// The slot machine of level 1, in the real level: the trigger opens the panel over the paused
// game, the reels spin and brake on unscaled time, plays cost coins and points and pay pairs and
// triples, and EXIT gives the game back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/input/InputSystem.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "play/hud/Score.hpp"
#include "play/hud/UsaTabellone.hpp"
#include "play/level/Gestore.hpp"
#include "play/minigames/GestioneSlot.hpp"
#include "play/player/InputManager.hpp"
#include "state/save/GestoreSalvataggi.hpp"
#include "support/GiocoCompleto.hpp"

namespace zv::test {
namespace {

class SlotMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(g.h->loadScene("01-Liv"));
        g.h->frames(3);
        GameObject* canvas = GameObject::find("CanvasScreen");
        ASSERT_NE(canvas, nullptr);
        Transform* p = canvas->transform().find("SlotMain");
        ASSERT_NE(p, nullptr);
        pannello = &p->gameObject();
        macchina = pannello->transform().find("SlotMachine")->gameObject().getComponent<GestioneSlot>();
        ASSERT_NE(macchina, nullptr);
        score = Score::diScena();
        gestore = Gestore::diScena();
    }

    // The ship meets the level's trigger, as when the camera brings it there.
    void apri() {
        GameObject* trigger = GameObject::find("TriggerSlot");
        GameObject* nave = GameObject::find("PlayerShip");
        ASSERT_TRUE(trigger && nave);
        trigger->transform().setPosition(nave->transform().position() + Vec3{0, 50, 0});
        g.h->frames(2);
        trigger->transform().setPosition(nave->transform().position());
        for (int i = 0; i < 30 && !pannello->activeInHierarchy(); ++i) g.h->frames(1);
        ASSERT_TRUE(pannello->activeInHierarchy());
        g.h->frames(2);
    }

    GameObject* parte(const std::string& percorso) {
        Transform* t = pannello->transform().find("SlotMachine/" + percorso);
        EXPECT_NE(t, nullptr) << percorso;
        return t ? &t->gameObject() : nullptr;
    }
    std::string testo(const std::string& percorso) {
        GameObject* go = parte(percorso);
        const Text* t = go ? go->getComponentInChildren<Text>(true) : nullptr;
        return t ? t->text : "?";
    }
    std::string etichetta() { return testo("Button/Testo"); }
    std::string aspettoPulsante() {
        const auto* img = parte("Button")->getComponent<Image>();
        return img && img->sprite ? img->sprite->name : "";
    }

    // A tap on a panel control, through the pointer as a player gives it.
    void tocca(const std::string& percorso) {
        auto* rt = parte(percorso)->getComponent<RectTransform>();
        const Vec2 punto = rt->toWorld(rt->rect().center()).xy();
        InputSystem::current()->pressPointer(punto);
        g.h->frames(1);
        InputSystem::current()->releasePointer(punto);
        g.h->frames(1);
    }

    // Frames until the button reads `scritta` (at most `massimo`); the frames it took.
    int finoA(const std::string& scritta, int massimo = 900) {
        int n = 0;
        while (etichetta() != scritta && n < massimo) {
            g.h->frames(1);
            ++n;
        }
        return n;
    }

    float yImmagine(int i) { return macchina->immagini[static_cast<std::size_t>(i)]->transform().localPosition().y; }
    float altoRullo1() { return std::max(yImmagine(0), yImmagine(1)); }
    std::string simboloImmagine(int i) {
        const auto* img = macchina->immagini[static_cast<std::size_t>(i)]->getComponent<Image>();
        return img && img->sprite ? img->sprite->name : "";
    }
    std::string nomeSimbolo(std::size_t i) { return macchina->simboli[i].sprite->name; }

    GiocoCompleto g;
    GameObject* pannello = nullptr;
    GestioneSlot* macchina = nullptr;
    Score* score = nullptr;
    Gestore* gestore = nullptr;
};

// The trigger opens the panel over a paused game, with the machine as it first stands.
TEST_F(SlotMachineTest, TheShipOnTheTriggerOpensThePanelOverThePausedGame) {
    EXPECT_FALSE(pannello->activeInHierarchy());
    apri();
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(GameObject::find("Pollice")->getComponent<InputManager>()->inputSospeso);
    EXPECT_FALSE(GameObject::find("CanvasScreen")->transform().find("BtnRotazioneImage")->gameObject().activeSelf());
    EXPECT_EQ(testo("Moneta1/Quantita"), "x 3");
    EXPECT_EQ(testo("Moneta1/Valore"), "2000");
    EXPECT_EQ(testo("Moneta2/Valore"), "2000");
    EXPECT_EQ(etichetta(), "PLAY");
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_FLOAT_EQ(yImmagine(2 * r), -132);
        EXPECT_EQ(simboloImmagine(2 * r), nomeSimbolo(1));
        EXPECT_FLOAT_EQ(yImmagine(2 * r + 1), -7);
        EXPECT_EQ(simboloImmagine(2 * r + 1), nomeSimbolo(0));
    }
    // The power-up symbol shows its pick-up's own picture.
    EXPECT_EQ(macchina->simboli.back().potenziamento, "Potenziamento_5");
    EXPECT_EQ(nomeSimbolo(macchina->simboli.size() - 1), "Potenziamento_5");
}

// Each reel's step grows by the ramp every frame until it reaches that reel's top speed, and no
// frame moves a reel further than its top speed allows.
TEST_F(SlotMachineTest, ReelsSpinUpToTheirTopSpeedsOnUnscaledTime) {
    apri();
    const float dt = Time::unscaledDeltaTime();
    struct Caso {
        bool rampaLenta;
        int fotogrammi;
        std::array<float, 3> passiAlSecondo;  // step / dt after the frames
    };
    const Caso casi[] = {
        {false, 1, {80, 80, 80}},       {false, 5, {400, 400, 400}}, {false, 12, {800, 960, 960}},
        {false, 60, {800, 1100, 1300}}, {true, 10, {100, 100, 100}}, {true, 120, {800, 1100, 1200}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "rampaLenta " << c.rampaLenta << ", " << c.fotogrammi << " frames");
        macchina->velocita1 = macchina->velocita2 = macchina->velocita3 = 0;
        macchina->rampaLenta = c.rampaLenta;
        macchina->inRotazione = macchina->inFrenata = true;
        for (int f = 0; f < c.fotogrammi; ++f) {
            const float prima = altoRullo1();
            g.h->frames(1);
            float salita = altoRullo1() - prima;
            if (salita < 0) salita += GestioneSlot::distanzaImmagini;  // the upper image wrapped
            EXPECT_LE(macchina->velocita1, 800 * dt + 1e-4f);
            EXPECT_LE(macchina->velocita2, 1100 * dt + 1e-4f);
            EXPECT_LE(macchina->velocita3, 1300 * dt + 1e-4f);
            EXPECT_NEAR(salita, macchina->velocita1, 0.25f) << "frame " << f;
        }
        EXPECT_EQ(macchina->accelerazione, c.rampaLenta ? 10 : 80);
        for (int r = 0; r < 3; ++r) EXPECT_NEAR(macchina->velocita(r) / dt, c.passiAlSecondo[r], 0.5f) << "reel " << r;
    }
}

// A braking reel above a step of 2 only slows down; at or below it, it stops once one of its
// images lies strictly between y -20 and -7, and that image snaps to the window line.
TEST_F(SlotMachineTest, ABrakingReelStopsOnlyWithAnImageJustBelowTheWindow) {
    apri();
    const float dt = Time::unscaledDeltaTime();
    struct Caso {
        const char* nome;
        float passo, ySecondo;  // the first image sits 132 below or above it
        int fotogrammi;         // until the stop
        bool fermaIlSecondo;
    };
    const Caso casi[] = {
        {"second image in the window", 1.5f, -15, 1, true},
        {"second image climbing into the window", 1.5f, -30, 8, true},
        {"on the line is not inside", 1.5f, -7, -1, true},
        {"first image in the window", 1.5f, 117, 1, false},
        {"too fast to stop", 3, -15, -1, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        macchina->Reset();
        macchina->risultati = {};
        macchina->inRotazione = false;
        macchina->inFrenata = true;
        macchina->velocita1 = c.passo;
        macchina->velocita2 = macchina->velocita3 = 5;  // braking, far from their stop
        const float x = GestioneSlot::xRulli[0];
        macchina->immagini[1]->transform().setLocalPosition({x, c.ySecondo, 0});
        macchina->immagini[0]->transform().setLocalPosition(
            {x, c.ySecondo > 0 ? c.ySecondo - 132 : c.ySecondo + 132, 0});
        const int attesi = c.fotogrammi < 0 ? 3 : c.fotogrammi;
        for (int f = 0; f < attesi - 1; ++f) g.h->frames(1);
        EXPECT_NE(macchina->velocita1, 0) << "stopped too early";
        g.h->frames(1);
        if (c.fotogrammi < 0) {
            EXPECT_NE(macchina->velocita1, 0);
            if (c.passo > GestioneSlot::passoArresto) {
                EXPECT_NEAR(macchina->velocita1, c.passo - 3 * 10 * dt, 1e-4f);
            }
            continue;
        }
        EXPECT_EQ(macchina->velocita1, 0);
        const int vista = c.fermaIlSecondo ? 1 : 0;
        EXPECT_FLOAT_EQ(yImmagine(vista), -7);
        EXPECT_FLOAT_EQ(yImmagine(1 - vista), -132);
        EXPECT_EQ(macchina->risultati[0], simboloImmagine(vista));
    }
}

// What each combination of stopped symbols pays: points on the counter, the board's text, and for
// a triple of the power-up symbol the power-up at the ship and the prize panel instead.
TEST_F(SlotMachineTest, PairsAndTriplesPayTheSymbolsPoints) {
    apri();
    const std::string ciliegie = nomeSimbolo(0), limone = nomeSimbolo(1), mela = nomeSimbolo(2);
    const std::string potenziamento = nomeSimbolo(macchina->simboli.size() - 1);
    struct Caso {
        std::array<std::string, 3> risultati;
        std::int64_t punti;
        std::string tabellone;
        bool premio;
    };
    const Caso casi[] = {
        {{ciliegie, ciliegie, ciliegie}, 5000, "TRIPLE<br>5000", false},
        {{ciliegie, ciliegie, mela}, 500, "DOUBLE<br>500", false},
        {{mela, ciliegie, mela}, 300, "DOUBLE<br>300", false},
        {{limone, mela, mela}, 300, "DOUBLE<br>300", false},
        {{ciliegie, mela, limone}, 0, "", false},
        {{"Sconosciuto", "Sconosciuto", "Sconosciuto"}, 0, "", false},
        {{potenziamento, potenziamento, potenziamento}, 8000, "", true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.risultati[0] + " " + c.risultati[1] + " " + c.risultati[2]);
        auto* tabellone = parte("PunteggioTab")->getComponent<UsaTabellone>();
        tabellone->testo.clear();
        const std::int64_t prima = score->punteggio;
        macchina->risultati = c.risultati;
        macchina->pagaVincita();
        EXPECT_EQ(score->punteggio - prima, c.punti);
        EXPECT_EQ(tabellone->testo, c.tabellone);
        EXPECT_FALSE(macchina->premioPotenziamento);
        g.h->frames(1);
        EXPECT_EQ(parte("Premione")->activeSelf(), c.premio);
        if (!c.premio) continue;
        EXPECT_EQ(testo("Premione/Punti"), "Gadget\n+\n8000");
        EXPECT_EQ(parte("Premione/Premio")->getComponent<Image>()->sprite->name, potenziamento);
        const Vec3 nave = GameObject::find("PlayerShip")->transform().position();
        bool caduto = false;
        for (GameObject* go : GameObject::findGameObjectsWithTag("Collezionabile"))
            caduto |= go->name().find("Potenziamento_5") != std::string::npos &&
                      std::hypot(go->transform().position().x - nave.x, go->transform().position().y - nave.y) < 0.01f;
        EXPECT_TRUE(caduto) << "no power-up at the ship";
    }
}

// Three plays from three coins: each costs a coin and 2000 points (the score stops at 0), PLAY
// waits a second before STOP, the reels stop by themselves, and the third play leaves EXIT, which
// gives the game back and takes the panel away two seconds later, ready to play again.
TEST_F(SlotMachineTest, ThreePlaysSpendTheCoinsAndExitGivesTheGameBack) {
    apri();
    for (auto& s : macchina->simboli) s.ambo = s.terno = 0;  // plays pay nothing here
    score->punteggio = 3000;
    ASSERT_NE(score->salvataggi, nullptr);
    const auto totale = score->salvataggi->record.PunteggioMasterTemporaneo;
    const std::array<std::int64_t, 3> punteggi{1000, 0, 0};
    for (int giocata = 0; giocata < 3; ++giocata) {
        SCOPED_TRACE(giocata + 1);
        ASSERT_EQ(etichetta(), "PLAY");
        tocca("Button");
        EXPECT_EQ(etichetta(), "");
        EXPECT_TRUE(parte("Button/Wait")->getComponent<Image>()->enabled());
        EXPECT_FALSE(parte("Button")->getComponent<Button>()->interactable());
        EXPECT_FALSE(parte("ExitSmall")->getComponent<Button>()->interactable());
        EXPECT_EQ(testo("Moneta1/Quantita"), "x " + std::to_string(2 - giocata));
        EXPECT_EQ(score->punteggio, punteggi[static_cast<std::size_t>(giocata)]);
        EXPECT_TRUE(macchina->inRotazione);
        const int attesa = finoA("STOP");
        EXPECT_NEAR(attesa, 60, 2) << "STOP should come a second after PLAY";
        EXPECT_EQ(aspettoPulsante(), "BottoneRosso");
        tocca("Button");
        EXPECT_FALSE(macchina->inRotazione);
        EXPECT_TRUE(macchina->inFrenata);
        const std::string dopo = giocata < 2 ? "PLAY" : "EXIT";
        EXPECT_LT(finoA(dopo), 900) << "the reels never stopped";
        EXPECT_EQ(aspettoPulsante(), giocata < 2 ? "Bottone" : "BottoneRosso");
        for (const std::string& r : macchina->risultati) EXPECT_FALSE(r.empty());
        EXPECT_TRUE(parte("ExitSmall")->getComponent<Button>()->interactable());
        EXPECT_EQ(Time::timeScale(), 0);
    }
    EXPECT_EQ(macchina->monete, 0);
    EXPECT_EQ(score->salvataggi->record.PunteggioMasterTemporaneo, totale - 6000);

    tocca("Button");  // EXIT
    EXPECT_EQ(Time::timeScale(), gestore->scalaTempo);
    EXPECT_TRUE(gestore->dannoSospeso);
    EXPECT_FALSE(GameObject::find("Pollice")->getComponent<InputManager>()->inputSospeso);
    EXPECT_EQ(macchina->monete, 3);
    g.h->frames(100);  // the panel stays while it leaves
    EXPECT_TRUE(pannello->activeInHierarchy());
    EXPECT_EQ(testo("Moneta1/Quantita"), "x 3");
    EXPECT_EQ(GameObject::find("CanvasScreen")->transform().find("Level")->gameObject().getComponent<Text>()->text,
              "Get Ready");
    EXPECT_TRUE(GameObject::find("CanvasScreen")->transform().find("BtnRotazioneImage")->gameObject().activeSelf());
    g.h->frames(30);
    EXPECT_FALSE(pannello->activeInHierarchy());
    EXPECT_FALSE(gestore->dannoSospeso);
    EXPECT_EQ(Time::timeScale(), gestore->scalaTempo);

    apri();  // the next opening plays again from PLAY with three coins
    EXPECT_EQ(etichetta(), "PLAY");
    EXPECT_EQ(Time::timeScale(), 0);
    tocca("Button");
    EXPECT_EQ(testo("Moneta1/Quantita"), "x 2");
}

// The reels stop one by one, in any order: when the first reel is the last to stop, the two
// stopped after it in the same pass must not pay the play again.
TEST_F(SlotMachineTest, APlayIsPaidOnceWhicheverReelStopsLast) {
    apri();
    const std::string ciliegie = nomeSimbolo(0);
    macchina->inRotazione = false;
    macchina->inFrenata = true;
    macchina->velocita1 = 1.5f;
    macchina->velocita2 = macchina->velocita3 = 0;
    macchina->risultati = {ciliegie, ciliegie, ""};  // reels 2 and 3 already stopped on cherries
    macchina->immagini[1]->transform().setLocalPosition({GestioneSlot::xRulli[0], -15, 0});  // cherries
    auto* tabellone = parte("PunteggioTab")->getComponent<UsaTabellone>();
    tabellone->testo.clear();
    const std::int64_t prima = score->punteggio;
    g.h->frames(3);
    EXPECT_EQ(score->punteggio - prima, 5000);
    EXPECT_EQ(tabellone->testo, "TRIPLE<br>5000");
}

// The small exit button leaves at once, between plays, with the coins left; the next opening
// starts from PLAY with three coins.
TEST_F(SlotMachineTest, TheSmallExitLeavesBetweenPlays) {
    apri();
    tocca("Button");  // PLAY
    finoA("STOP");
    EXPECT_FALSE(parte("ExitSmall")->getComponent<Button>()->interactable()) << "no leaving in the middle of a play";
    tocca("Button");
    finoA("PLAY");
    tocca("ExitSmall");
    EXPECT_EQ(Time::timeScale(), gestore->scalaTempo);
    EXPECT_EQ(etichetta(), "PLAY");
    g.h->frames(130);
    EXPECT_FALSE(pannello->activeInHierarchy());
    apri();
    EXPECT_EQ(etichetta(), "PLAY");
    EXPECT_EQ(testo("Moneta1/Quantita"), "x 3");
}

}  // namespace
}  // namespace zv::test
