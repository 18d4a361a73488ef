// The planet list "Livelli" on its real scene and resources, with empty stand-ins for the scenes it
// leads to and a build list that holds some levels and lacks others: the planets' locks, stars and
// scores from the stored record, what a tap on each kind of planet loads and stores, the developer
// switches, the arrows and the hangar button while scrolling, and the ways out.
#include <string>

#include "platform/anim/Animator.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Toggle.hpp"
#include "screens/AmbienteSchermate.hpp"
#include "screens/LancioLivello.hpp"
#include "screens/TempLivello.hpp"

namespace zv::test {
namespace {

constexpr Color kBianco{1, 1, 1, 1};
// Tint of a planet that cannot be played.
constexpr Color kChiuso{0.3f, 0.3f, 0.3f, 1};
// Tint of a star not earned; earned ones are white.
constexpr Color kGrigioStella{0.459f, 0.459f, 0.459f, 1};

// The real planet list; the scenes it leads to are empty but for the holder. Levels 01, 03, 07
// and 10 are in the build, 02 is not.
Impianto listaPianeti() {
    Impianto i;
    Palcoscenico& p = i.palcoscenico.emplace();
    p.reali = {"Livelli"};
    p.sostituti = {"Start", "Hangar", "Risultati", "Caricamento", "01-Liv", "03-Liv", "07-Liv", "10-Liv"};
    p.build = {"Start", "Livelli", "Hangar", "Caricamento", "Risultati", "01-Liv", "03-Liv", "07-Liv", "10-Liv"};
    return i;
}

// Opens the planet list from a given save, presses planets and reads the outcome from the current
// scene, the save file and the static scene-to-load string.
class LancioLivelloTest : public AmbienteSchermate {
protected:
    LancioLivelloTest() : AmbienteSchermate(listaPianeti()) {}

    // Hides the base class's version, which takes the scene name too. It returns nothing because
    // ASSERT_NE can only be used in a void function.
    void apri(const Persistenti& p = {}) {
        AmbienteSchermate::apri("Livelli", p);
        ASSERT_NE(lancio(), nullptr);
    }
    // Looked up on each call, because each opening of the scene builds a new controller; null
    // where there is none.
    static LancioLivello* lancio() {
        GameObject* gc = GameObject::find("GameController");
        return gc ? gc->getComponent<LancioLivello>() : nullptr;
    }

    // Objects found the way the player sees them: inactive ones too, below the planet button.
    static GameObject* pianeta(int n) { return GameObject::find("Planet" + std::to_string(n)); }
    // A missing part is reported with its path. EXPECT_NE is used because the function returns a
    // value, which rules out the ASSERT form.
    static GameObject* parte(int n, const std::string& percorso) {
        Transform* t = pianeta(n)->transform().find(percorso);
        EXPECT_NE(t, nullptr) << percorso;
        return t ? &t->gameObject() : nullptr;
    }
    static Color colore(GameObject* go) { return go->getComponent<Image>()->color; }
    // Goes through the panel's transform because the developer switches are inactive outside debug
    // mode.
    static GameObject* delPannello(const std::string& nome) {
        return &GameObject::find("Panel")->transform().find(nome)->gameObject();
    }
    static Toggle* interruttore(const std::string& nome) { return delPannello(nome)->getComponent<Toggle>(); }

    // The finger on a planet (the buttons below the view are reached by scrolling in the game;
    // the button's own press stands for it here).
    void premi(int n) {
        pianeta(n)->getComponent<Button>()->press();
        // The scene change asked for by the press needs a frame to happen.
        h->frames(1);
    }
};

// A record entry from unlock flag, best score and number of stars.
Persistenti::Pianeta giocato(bool attivo, std::int64_t punti, int stelle) {
    Persistenti::Pianeta p;
    p.Attivo = attivo;
    p.UltimoPunteggioMaturato = punti;
    p.Medaglie = stelle;
    return p;
}

// --- Looks ---------------------------------------------------------------------------------------

TEST_F(LancioLivelloTest, EachPlanetShowsItsLockStarsAndBestScoreFromTheStoredRecord) {
    Persistenti p;
    p.PianetaDiGioco[1] = giocato(true, 52000, 3);
    p.PianetaDiGioco[2] = giocato(true, 31000, 2);
    p.PianetaDiGioco[3] = giocato(true, 1200, 1);
    // 4: locked, but the planet before it has a score.
    p.PianetaDiGioco[5] = giocato(false, 0, 0);    // locked, nothing before it
    p.PianetaDiGioco[6] = giocato(false, 900, 3);  // a score without the unlock
    p.PianetaDiGioco[8] = giocato(true, 0, 0);     // unlocked, the one before without a score
    apri(p);

    struct Atteso {
        int n;
        bool lucchetto, animatore;
        Color immagine;
        bool stelle;
        std::string punti;
        Color stella2, stella3;
    };
    // A planet is open by its own flag or by a score on the one before: 4 through the 1200 points
    // of planet 3, 7 through the 900 of planet 6, 8 by its flag alone. Planet 6 stays locked
    // despite its own score, because planet 5 has none. Two stars grey the third, one star greys
    // the second as well. The stars of planet 4 are white with none earned: while their group is
    // hidden they are not tinted.
    const Atteso casi[] = {
        {1, false, true, kBianco, true, "52000", kBianco, kBianco},
        {2, false, true, kBianco, true, "31000", kBianco, kGrigioStella},
        {3, false, true, kBianco, true, "1200", kGrigioStella, kGrigioStella},
        {4, false, true, kBianco, false, "0", kBianco, kBianco},
        {5, true, false, kChiuso, false, "0", kBianco, kBianco},
        {6, true, false, kChiuso, false, "900", kBianco, kBianco},
        {7, false, true, kBianco, false, "0", kBianco, kBianco},
        {8, false, true, kBianco, false, "0", kBianco, kBianco},
        {9, true, false, kChiuso, false, "0", kBianco, kBianco},
        {10, true, false, kChiuso, false, "0", kBianco, kBianco},
    };
    for (const Atteso& c : casi) {
        SCOPED_TRACE("planet " + std::to_string(c.n));
        EXPECT_EQ(parte(c.n, "Lucchetto")->activeSelf(), c.lucchetto);
        EXPECT_EQ(pianeta(c.n)->getComponent<Animator>()->enabled(), c.animatore);
        EXPECT_EQ(colore(pianeta(c.n)), c.immagine);
        EXPECT_EQ(parte(c.n, "Stelle")->activeSelf(), c.stelle);
        EXPECT_EQ(parte(c.n, "Stelle/Punti")->getComponent<Text>()->text, c.punti);
        EXPECT_EQ(colore(parte(c.n, "Stelle/Star2")), c.stella2);
        EXPECT_EQ(colore(parte(c.n, "Stelle/Star3")), c.stella3);
    }
    EXPECT_EQ(Time::targetFrameRate(), 60);
}

TEST_F(LancioLivelloTest, TheDeveloperSwitchesShowAndCountOnlyInDebugMode) {
    Persistenti p;
    p.mostraTuttiPianeti = true;
    p.vaiAlBoss = true;
    // The save has both switches on in both rounds, so in the normal round they must be ignored:
    // shown neither as visible nor as on.
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "normal");
        p.ModalitaDebug = debug;
        apri(p);
        EXPECT_EQ(delPannello("TuttiAttivi")->activeSelf(), debug);
        EXPECT_EQ(delPannello("TestBoss")->activeSelf(), debug);
        EXPECT_EQ(interruttore("TuttiAttivi")->isOn(), debug);
        EXPECT_EQ(interruttore("TestBoss")->isOn(), debug);
        // Planet 5 is locked: only the all-planets switch opens it.
        EXPECT_EQ(parte(5, "Lucchetto")->activeSelf(), !debug);
        EXPECT_EQ(colore(pianeta(5)), debug ? kBianco : kChiuso);
        EXPECT_EQ(pianeta(5)->getComponent<Animator>()->enabled(), debug);
    }
}

TEST_F(LancioLivelloTest, TheAllPlanetsSwitchStoresItsValueAndRedrawsTheList) {
    Persistenti p;
    p.ModalitaDebug = true;
    apri(p);
    ASSERT_TRUE(parte(5, "Lucchetto")->activeSelf());

    // setIsOn notifies the component, and no frame runs before the checks: the value is saved and
    // the planets are redrawn within the call.
    interruttore("TuttiAttivi")->setIsOn(true);
    EXPECT_TRUE(suFile().mostraTuttiPianeti);
    EXPECT_FALSE(parte(5, "Lucchetto")->activeSelf());
    EXPECT_EQ(colore(pianeta(5)), kBianco);

    interruttore("TuttiAttivi")->setIsOn(false);
    EXPECT_FALSE(suFile().mostraTuttiPianeti);
    EXPECT_TRUE(parte(5, "Lucchetto")->activeSelf());
    EXPECT_EQ(colore(pianeta(5)), kChiuso);

    // The boss switch is checked only for its stored value; it does not change how the planets
    // look.
    interruttore("TestBoss")->setIsOn(true);
    EXPECT_TRUE(suFile().vaiAlBoss);
}

// --- Choices -------------------------------------------------------------------------------------

TEST_F(LancioLivelloTest, AScoredPlanetReshowsItsStoredResultAndRaisesTheRunningTotal) {
    struct Caso {
        int n;
        std::int64_t totale, attesoTotale;
    };
    // Planet 1 never raises the total; the others raise it only when it is lower.
    const Caso casi[] = {{1, 100, 100}, {3, 100, 3000}, {3, 9000, 9000}};
    for (const Caso& c : casi) {
        SCOPED_TRACE("planet " + std::to_string(c.n) + ", total " + std::to_string(c.totale));
        Persistenti p;
        p.PianetaDiGioco[1] = giocato(true, 5000, 3);
        p.PianetaDiGioco[2] = giocato(true, 4000, 3);
        p.PianetaDiGioco[3] = giocato(true, 3000, 2);
        p.PunteggioMaster = c.totale;
        // Starts false, so the true read back from the file comes from the tap.
        p.RiproponiRisultati = false;
        p.UltimoLivelloGiocato = "01-Liv";
        apri(p);
        premi(c.n);
        EXPECT_EQ(scena(), "Risultati");
        const Persistenti f = suFile();
        EXPECT_TRUE(f.RiproponiRisultati);
        EXPECT_EQ(f.Livellooo, c.n);
        EXPECT_EQ(f.PunteggioMaster, c.attesoTotale);
        EXPECT_EQ(f.PianetaDiGioco, p.PianetaDiGioco);  // shown, not judged again
        // Looking at a result is not playing: the last played level stays "01-Liv" even after
        // planet 3 was tapped.
        EXPECT_EQ(f.UltimoLivelloGiocato, "01-Liv");
        // The scene to load is still set to the planet's level, although the results scene is the
        // one that opens.
        EXPECT_EQ(CaricamentoLivello::scenaDaCaricare, LancioLivello::nomeScenaPianeta(c.n));
    }
}

TEST_F(LancioLivelloTest, AnUnscoredPlayablePlanetStartsThroughTheLoadingSceneAndBecomesTheLastPlayed) {
    // Planet 1 is playable even locked; planet 7 is opened by planet 6's score; planet 10 is unlocked.
    struct Caso {
        int n;
        const char* livello;
        bool sbloccato;
        std::int64_t puntiPrecedente;
    };
    for (const Caso& c : {Caso{1, "01-Liv", false, 0}, Caso{7, "07-Liv", false, 800}, Caso{10, "10-Liv", true, 0}}) {
        SCOPED_TRACE(c.livello);
        Persistenti p;
        p.PianetaDiGioco[c.n].Attivo = c.sbloccato;
        // Entries are indexed by planet number, so for planet 1 this writes entry 0, with no
        // points.
        p.PianetaDiGioco[c.n - 1].UltimoPunteggioMaturato = c.puntiPrecedente;
        apri(p);
        premi(c.n);
        // The level itself is not loaded here; the loading scene opens and the static string names
        // the level.
        EXPECT_EQ(scena(), "Caricamento");
        EXPECT_EQ(CaricamentoLivello::scenaDaCaricare, c.livello);
        const Persistenti f = suFile();
        EXPECT_EQ(f.UltimoLivelloGiocato, c.livello);
        EXPECT_TRUE(f.RiproponiRisultati);
    }
}

TEST_F(LancioLivelloTest, APlanetWhoseLevelIsNotInTheBuildIsLoggedAndTheListStays) {
    Persistenti p;
    // Unlocked, so the lock cannot be what stops the tap.
    p.PianetaDiGioco[2].Attivo = true;
    apri(p);
    premi(2);
    // Extra frames, so that a late scene change would be noticed.
    h->frames(2);
    EXPECT_EQ(scena(), "Livelli");
    EXPECT_TRUE(h->log().contains("02-Liv"));
    // A level that cannot be loaded must leave no trace: neither the last played level nor the
    // scene to load may change.
    EXPECT_FALSE(suFile().UltimoLivelloGiocato.has_value());
    EXPECT_EQ(CaricamentoLivello::scenaDaCaricare, "01-Liv");  // the program start value
}

TEST_F(LancioLivelloTest, ALockedPlanetStartsOnlyWithTheAllPlanetsSwitch) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug, all planets" : "normal");
        Persistenti p;
        p.ModalitaDebug = debug;
        p.mostraTuttiPianeti = true;  // counts only in debug mode
        apri(p);
        // Level 03 is in the build, so only the lock can hold this planet back.
        premi(3);
        EXPECT_EQ(scena(), debug ? "Caricamento" : "Livelli");
        // A level never written counts as an empty string here, which lets both rounds share one
        // comparison.
        EXPECT_EQ(suFile().UltimoLivelloGiocato.value_or(""), debug ? "03-Liv" : "");
    }
}

TEST_F(LancioLivelloTest, WithTheBossTestAScoredPlanetStartsItsLevelInstead) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug" : "normal");
        Persistenti p;
        p.ModalitaDebug = debug;
        p.vaiAlBoss = true;
        // A scored planet would normally reopen its result. The boss switch sends it to its level
        // instead, but only while debug mode is on.
        p.PianetaDiGioco[1] = giocato(true, 5000, 3);
        apri(p);
        premi(1);
        EXPECT_EQ(scena(), debug ? "Caricamento" : "Risultati");
    }
}

// --- Arrows, hangar and ways out -----------------------------------------------------------------

TEST_F(LancioLivelloTest, ScrollingSwitchesTheArrowsAndFadesTheHangarButtonOutAndIn) {
    apri();
    auto* vista = GameObject::find("Canvas/Scorrimento")->getComponent<ScrollRect>();
    Image* su = delPannello("FrecciaUp")->getComponent<Image>();
    Image* giu = delPannello("FrecciaDown")->getComponent<Image>();
    Animator* hangar = GameObject::find("Hangar")->getComponent<Animator>();
    GameObject* particelle = GameObject::find("ParticelleHangar");
    // Returns whether the hangar's particles emit, and checks that each child system agrees with
    // its parent, so a half-switched effect fails.
    auto emette = [&] {
        bool tutte = particelle->getComponent<ParticleSystem>()->emissionEnabled;
        for (Transform* ch : particelle->transform().children())
            EXPECT_EQ(ch->gameObject().getComponent<ParticleSystem>()->emissionEnabled, tutte);
        return tutte;
    };
    // The list opens at the top, normalized height 1: nothing lies above, so only the down arrow
    // shows.
    h->frames(1);
    EXPECT_FALSE(su->enabled());
    EXPECT_TRUE(giu->enabled());
    EXPECT_TRUE(hangar->currentState(0).isName("FadeHangarIn"));
    EXPECT_TRUE(emette());
    EXPECT_TRUE(lancio()->hangarMostrato);

    // Halfway down both arrows show. The hangar button plays its fade-out and its particles stop.
    vista->setNormalizedPosition({0, 0.5f});
    h->frames(1);
    EXPECT_TRUE(su->enabled());
    EXPECT_TRUE(giu->enabled());
    EXPECT_TRUE(hangar->currentState(0).isName("FadeHangar"));
    EXPECT_FALSE(emette());

    // At the bottom, height 0, only the up arrow is left and the hangar button stays faded out.
    vista->setNormalizedPosition({0, 0});
    h->frames(1);
    EXPECT_TRUE(su->enabled());
    EXPECT_FALSE(giu->enabled());
    EXPECT_TRUE(hangar->currentState(0).isName("FadeHangar"));

    // Not quite 1, yet it counts as the top: the limit has some tolerance, and the hangar button
    // comes back.
    vista->setNormalizedPosition({0, 0.98f});
    h->frames(1);
    EXPECT_FALSE(su->enabled());
    EXPECT_TRUE(giu->enabled());
    EXPECT_TRUE(hangar->currentState(0).isName("FadeHangarIn"));
    EXPECT_TRUE(emette());
}

TEST_F(LancioLivelloTest, TheBackAndHangarButtonsFadeToTheirScenes) {
    struct Caso {
        const char* pulsante;
        const char* scena;
    };
    for (const Caso& c : {Caso{"Indietro", "Start"}, Caso{"Hangar", "Hangar"}}) {
        SCOPED_TRACE(c.pulsante);
        // Reopened in each round, because the previous one ended in another scene.
        apri();
        h->frames(30);  // the hangar button has faded in
        tocca(c.pulsante);
        EXPECT_EQ(scena(), "Livelli");  // covered first, then changed
        // One second at 1/60 s a frame, enough for the cover to close and the scene to change.
        h->frames(60);
        EXPECT_EQ(scena(), c.scena);
    }
}

TEST_F(LancioLivelloTest, ALevelsExitButtonFadesBackToTheList) {
    ASSERT_TRUE(h->loadScene("03-Liv"));
    auto* uscita = GameObject::find("GameController")->addComponent<TempLivello>();
    h->frames(1);
    uscita->tornaAiLivelli();
    h->frames(60);
    EXPECT_EQ(scena(), "Livelli");
}

// Both functions are static and work on names alone, so no scene or fixture is needed.
TEST(LancioLivelloNomi, PlanetNumbersAndLevelScenes) {
    // The number is padded to two digits: 7 gives "07", while 10 stays as it is.
    EXPECT_EQ(LancioLivello::nomeScenaPianeta(7), "07-Liv");
    EXPECT_EQ(LancioLivello::nomeScenaPianeta(10), "10-Liv");
    EXPECT_EQ(LancioLivello::numeroPianeta("Planet10"), 10);
    EXPECT_EQ(LancioLivello::numeroPianeta("Planet1"), 1);
    // Accepted names are "Planet" followed by 1 to 10. The list tries a missing number, both
    // neighbours of the range, a letter and two other names.
    for (const char* altro : {"Planet", "Planet0", "Planet11", "Planetx", "Pianeta3", "Hangar"})
        EXPECT_FALSE(LancioLivello::numeroPianeta(altro).has_value()) << altro;
}

}  // namespace
}  // namespace zv::test
