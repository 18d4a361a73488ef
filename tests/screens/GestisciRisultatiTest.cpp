// The results screen on its real scene: what the player reads, what the save file holds after it,
// what goes to the leaderboards and which scene each button leads to.
#include <string>
#include <utility>

#include "platform/core/Transform.hpp"
#include "platform/ui/Image.hpp"
#include "screens/AmbienteSchermate.hpp"
#include "screens/GestisciRisultati.hpp"
#include "state/level/PunteggiRiferimentoLivelli.hpp"

namespace zv::test {
namespace {

// Frames of the whole live sequence for figures up to about 150000: count-up, then 2.3 s of stars.
constexpr int kFineSequenza = 60 * 6;

// The real results screen on the interface and audio alone; where its buttons lead are empty
// scenes, and planet 4 has no scene in this build.
Impianto risultati() {
    Impianto i;
    Palcoscenico& p = i.palcoscenico.emplace();
    p.reali = {"Risultati"};
    p.vuoti = {"Caricamento", "Livelli", "02-Liv", "03-Liv", "11-Liv"};
    // "11-Liv" is in the build although planet 10 is the last, so the missing next button after it
    // comes from the planet limit and not from an absent scene. "04-Liv" is left out for the
    // opposite case: a next planet that cannot be loaded.
    p.build = {"Risultati", "Caricamento", "Livelli", "02-Liv", "03-Liv", "11-Liv"};
    i.grafica = false;
    i.playGamesDiProva = true;
    return i;
}

// Tests open the scene on a prepared save and read the outcome from the screen component, the
// objects below the Canvas, the save file and the list of scores sent. apri may be called several
// times in one test; every call starts from the save it is given.
class GestisciRisultatiTest : public AmbienteSchermate {
protected:
    // The reference is set before any scene opens, and with 100000 planet 2 gives three stars from
    // 100000 and two from 80000. The table is static and outlives the fixture, so the destructor
    // puts it back for the tests that follow.
    GestisciRisultatiTest() : AmbienteSchermate(risultati()) { PunteggiRiferimentoLivelli::Imposta(2, 100000); }
    ~GestisciRisultatiTest() override { PunteggiRiferimentoLivelli::Ripristina(); }

    // A live result of planet `livello` (reference 100000 for planet 2).
    static Persistenti dalLivello(std::int32_t livello, std::int64_t punteggio, std::int32_t perse = 0) {
        Persistenti p;
        p.Livellooo = livello;
        // False makes the screen take the result from pianetaTemporaneo as a level just ended;
        // true would show the stored one of PianetaDiGioco.
        p.RiproponiRisultati = false;
        p.pianetaTemporaneo.UltimoPunteggioMaturato = punteggio;
        p.pianetaTemporaneo.VitePerseInGioco = perse;
        p.PunteggioMasterTemporaneo = punteggio;
        return p;
    }
    void apri(const Persistenti& p) { AmbienteSchermate::apri("Risultati", p); }
    static GestisciRisultati& schermata() {
        GameObject* go = GameObject::find("Risultati");
        EXPECT_NE(go, nullptr);
        return *go->getComponent<GestisciRisultati>();
    }
    // GameObject::find misses hidden objects, so only the Canvas is found that way and the rest by
    // Transform. Null when either step finds nothing.
    static Transform* sottoCanvas(const std::string& percorso) {
        GameObject* canvas = GameObject::find("Canvas");
        return canvas ? canvas->transform().find(percorso) : nullptr;
    }
    // Below the Canvas by name, hidden objects too.
    static std::string testo(const std::string& nome) {
        Transform* t = sottoCanvas(nome);
        Text* c = t ? t->gameObject().getComponent<Text>() : nullptr;
        // The marker differs from every expected text, including the empty one, so a wrong name
        // fails instead of passing as an empty label.
        return c ? c->text : "<no text>";
    }
    static bool attivo(const std::string& nome) {
        Transform* t = sottoCanvas(nome);
        return t && t->gameObject().activeInHierarchy();
    }
};

// ---- malus and stars ----------------------------------------------------------------------------

struct CasoStelle {
    // riferimento is the score planet 2 asks for three stars; punteggioFinale is what is left
    // after 10000 off for each life in perse. 35000 with 2 lives lost leaves 15000.
    std::int64_t riferimento, punteggio;
    std::int32_t perse;
    std::int64_t punteggioFinale;
    std::int32_t stelle;
};

TEST_F(GestisciRisultatiTest, MalusAndStarsOfAFreshResult) {
    const CasoStelle casi[] = {
        {100000, 100000, 0, 100000, 3},
        {100000, 80000, 0, 80000, 2},
        {100000, 79999, 0, 79999, 1},
        // 12346 × 20 / 100 truncates to 2469: the 2-star floor is 9877.
        {12346, 9877, 0, 9877, 2},
        {12346, 9876, 0, 9876, 1},
        {100000, 35000, 2, 15000, 1},
        // A malus bigger than the score is dropped whole; one that leaves exactly 0 is taken.
        {100000, 15000, 2, 15000, 1},
        {100000, 20000, 2, 0, 1},
        // Stars count after the malus.
        {100000, 110000, 1, 100000, 3},
        {100000, 105000, 1, 95000, 2},
    };
    for (const CasoStelle& c : casi) {
        SCOPED_TRACE(std::to_string(c.riferimento) + " / " + std::to_string(c.punteggio) + " / " +
                     std::to_string(c.perse));
        PunteggiRiferimentoLivelli::Imposta(2, c.riferimento);
        apri(dalLivello(2, c.punteggio, c.perse));
        EXPECT_EQ(schermata().livelloFinale, c.punteggioFinale);
        EXPECT_EQ(schermata().stelleOttenute, c.stelle);
        // A final score of 0 is not strictly above the empty record of 0, so nothing is stored and
        // the file has no new figures to compare.
        if (c.punteggioFinale > 0) {
            const Persistenti p = suFile();
            EXPECT_EQ(p.PianetaDiGioco[2].UltimoPunteggioMaturato, c.punteggioFinale);
            EXPECT_EQ(p.PianetaDiGioco[2].Medaglie, c.stelle);
        }
    }
}

TEST_F(GestisciRisultatiTest, RunningTotalPaysForThreeLivesAtMostAndBecomesTheMaster) {
    struct Caso {
        std::int64_t totale;
        std::int32_t perse;
        std::int64_t atteso;
    };
    // At most 30000 is taken: 5 lives turn 50000 into 20000. A malus equal to the whole total is
    // dropped, so 30000 with 3 lives stays 30000, unlike the level score, where one that leaves 0
    // is taken.
    for (const Caso c : {Caso{50000, 5, 20000}, Caso{30000, 3, 30000}, Caso{30000, 2, 10000}}) {
        SCOPED_TRACE(std::to_string(c.totale) + " / " + std::to_string(c.perse));
        Persistenti p = dalLivello(2, 100000, c.perse);
        p.PunteggioMasterTemporaneo = c.totale;
        p.PunteggioMaster = 777;
        apri(p);
        EXPECT_EQ(suFile().PunteggioMaster, c.atteso);
        EXPECT_EQ(suFile().PunteggioMasterTemporaneo, c.atteso);
    }
}

TEST_F(GestisciRisultatiTest, MalusLineOnlyWhenLivesWereLost) {
    apri(dalLivello(2, 50000, 0));
    // The line is hidden through its Text component, so enabled() is read here in place of attivo.
    // Its text gives the price of one life, 10000, and not the 30000 that three cost.
    EXPECT_FALSE(sottoCanvas("Malus")->gameObject().getComponent<Text>()->enabled());
    EXPECT_EQ(testo("VitePerse"), "Lives lost:  0");

    apri(dalLivello(2, 50000, 3));
    Text* malus = sottoCanvas("Malus")->gameObject().getComponent<Text>();
    EXPECT_TRUE(malus->enabled());
    EXPECT_EQ(malus->text, "Penalty per life lost: 10000");
    EXPECT_EQ(testo("VitePerse"), "Lives lost:  3");
}

TEST_F(GestisciRisultatiTest, UnearnedStarsAreDimmedAndLoseTheirLight) {
    PunteggiRiferimentoLivelli::Imposta(2, 100000);
    apri(dalLivello(2, 85000));  // 2 stars
    auto colore = [](int i) {
        return sottoCanvas("Stelle/Stella" + std::to_string(i))->gameObject().getComponent<Image>()->color;
    };
    auto luce = [](int i) {
        // activeSelf is read because the stars themselves stay hidden until the count ends, which
        // would make activeInHierarchy false for every light.
        return sottoCanvas("Stelle/Stella" + std::to_string(i) + "/Luce")->gameObject().activeSelf();
    };
    EXPECT_EQ(colore(1), Color::white());
    EXPECT_EQ(colore(2), Color::white());
    EXPECT_EQ(colore(3), (Color{0.3f, 0.3f, 0.3f, 1}));
    EXPECT_TRUE(luce(1));
    EXPECT_TRUE(luce(2));
    EXPECT_FALSE(luce(3));
}

// ---- storing ------------------------------------------------------------------------------------

TEST_F(GestisciRisultatiTest, StoredOnlyWhenStrictlyHigher) {
    struct Caso {
        std::int64_t vecchio, nuovo;
        bool salvato;
        const char* scritta;
    };
    // A record of 0 means the planet has no result yet, so its first score reads "Your results"
    // and not "New record!". An equal score does not count as higher.
    for (const Caso c : {Caso{0, 40000, true, "Your results"}, Caso{50000, 60000, true, "New record!"},
                         Caso{50000, 50000, false, "No new record"}, Caso{50000, 40000, false, "No new record"}}) {
        SCOPED_TRACE(std::to_string(c.vecchio) + " -> " + std::to_string(c.nuovo));
        Persistenti p = dalLivello(2, c.nuovo);
        p.PianetaDiGioco[2].UltimoPunteggioMaturato = c.vecchio;
        p.PianetaDiGioco[2].Medaglie = c.vecchio > 0 ? 1 : 0;
        p.PunteggioMaster = 90000;
        p.PunteggioMasterTemporaneo = 40000 + c.nuovo;
        p.difficolta = 2;
        apri(p);
        EXPECT_EQ(testo("Scritta"), c.scritta);
        const Persistenti f = suFile();
        EXPECT_EQ(f.PianetaDiGioco[2].UltimoPunteggioMaturato, c.salvato ? c.nuovo : c.vecchio);
        // The master is replaced, not compared: in the first case it falls from 90000 to 80000,
        // because the level's score decides alone.
        EXPECT_EQ(f.PunteggioMaster, c.salvato ? 40000 + c.nuovo : 90000);
        EXPECT_EQ(f.PianetaDiGioco[2].difficoltaUsata, c.salvato ? 2 : 0);
        // A stored result empties the temporary one.
        EXPECT_EQ(f.pianetaTemporaneo.UltimoPunteggioMaturato, c.salvato ? 0 : c.nuovo);
    }
}

TEST_F(GestisciRisultatiTest, AllStarsBonusOnceWithItsPanel) {
    Persistenti p = dalLivello(2, 100000);  // 3 stars
    // Three stars everywhere else, so this result's three complete the set as it is stored. Index
    // 0 is left alone, and the bonus comes without it.
    for (int i = 1; i < Persistenti::NumeroPianeti; ++i)
        if (i != 2) p.PianetaDiGioco[i].Medaglie = 3;
    p.PunteggioMasterTemporaneo = 500000;
    apri(p);
    EXPECT_FALSE(attivo("AllStars"));
    // The bonus of 10000 is added to both the level and the total and is in the file as soon as
    // the scene is open; the panel waits for the end of the sequence.
    EXPECT_EQ(suFile().PianetaDiGioco[2].UltimoPunteggioMaturato, 110000);
    EXPECT_EQ(suFile().PunteggioMaster, 510000);
    h->frames(kFineSequenza);
    EXPECT_TRUE(attivo("AllStars"));
    EXPECT_TRUE(suFile().TutteStelleGiaMostrato);

    // Already shown: no bonus and no panel the next time.
    Persistenti dopo = suFile();
    // The file read back is turned into a live result again. 120000 beats the stored 110000 and
    // must be stored as it is; the total is 510000 less the old 110000, which is 400000, plus the
    // new score.
    dopo.RiproponiRisultati = false;
    dopo.pianetaTemporaneo = {};
    dopo.pianetaTemporaneo.UltimoPunteggioMaturato = 120000;
    dopo.PunteggioMasterTemporaneo = 400000 + 120000;
    apri(dopo);
    EXPECT_EQ(suFile().PianetaDiGioco[2].UltimoPunteggioMaturato, 120000);
    h->frames(kFineSequenza);
    EXPECT_FALSE(attivo("AllStars"));
}

// ---- what the player reads ----------------------------------------------------------------------

TEST_F(GestisciRisultatiTest, FiguresCountUpThenStarsAndJudgementFollow) {
    Persistenti p = dalLivello(2, 2000);  // 1 star
    p.PunteggioMasterTemporaneo = 5000;
    p.pianetaTemporaneo.Frutti = 9;
    p.pianetaTemporaneo.Diamanti = 2;
    p.pianetaTemporaneo.TempoConclusioneLivello = 62.5f;
    p.pianetaTemporaneo.X3Combo = 2;
    p.pianetaTemporaneo.X6Combo = 1;
    p.pianetaTemporaneo.X9Combo = 4;
    apri(p);
    EXPECT_EQ(testo("DurataLivello"), "Time (s):  62");
    EXPECT_EQ(testo("Combos"), "Combos:  X3: 2 X6: 1 X9 4 ");
    EXPECT_EQ(testo("Giudizio"), "");
    // The total starts from what it was before this level (5000 - 2000), one step a frame.
    EXPECT_EQ(testo("PunteggioTotale"), "Total score:  000003700");
    // Each step adds 700, and one has been taken when apri returns: 3000 becomes 3700 and 0
    // becomes 700. Two more frames bring the level to 2100, past its 2000.
    EXPECT_EQ(testo("PunteggioLivello"), "Level score:  000000700");
    h->frames(2);
    // A step past the target shows for one frame, then the target stands.
    EXPECT_EQ(testo("PunteggioLivello"), "Level score:  000002100");
    h->frames(1);
    EXPECT_EQ(testo("PunteggioLivello"), "Level score:  000002000");
    // The limit of 120 frames keeps a count that does not end from hanging the test; the check
    // below then fails.
    int frame = 0;
    while (schermata().conteggioAttivo && frame++ < 120) h->frames(1);
    EXPECT_FALSE(schermata().conteggioAttivo);
    EXPECT_EQ(testo("PunteggioTotale"), "Total score:  000005000");
    EXPECT_EQ(testo("FruttiGustati"), "Fruit eaten:  9");
    EXPECT_EQ(testo("PreziosiRaccolti"), "Gems collected:  2");
    // Stars from 0.3 s after the count ends, rays at 1.2 s, the judgement at 1.9 s.
    h->frames(12);
    // 12 frames are 0.2 s, before the first star. 80 frames reach 1.33 s, after the rays; 100 are
    // 1.67 s and 120 are 2 s, on either side of the judgement.
    EXPECT_FALSE(attivo("Stelle/Stella1"));
    h->frames(68);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(attivo("Stelle/Stella" + std::to_string(i)));
    EXPECT_TRUE(attivo("Raggi"));
    h->frames(20);
    EXPECT_EQ(testo("Giudizio"), "");
    h->frames(20);
    EXPECT_EQ(testo("Giudizio"), "You can do better!");
}

TEST_F(GestisciRisultatiTest, JudgementFollowsTheStars) {
    const std::pair<std::int64_t, const char*> casi[] = {
        {100000, "Outstanding!"}, {80000, "Well done!"}, {1000, "You can do better!"}};
    for (const auto& [punteggio, giudizio] : casi) {
        SCOPED_TRACE(giudizio);
        apri(dalLivello(2, punteggio));
        // 100000 at 700 a frame needs 143 frames, and the star sequence follows; the extra second
        // leaves the judgement well in place.
        h->frames(kFineSequenza + 60);
        EXPECT_EQ(testo("Giudizio"), giudizio);
    }
}

TEST_F(GestisciRisultatiTest, HalfSecondsRoundToTheEvenNeighbour) {
    // Both values are exact in a float, so the tie is real: 62.5 goes down to 62 and 63.5 up to
    // 64. Adding a half and truncating would give 63 for the first.
    for (const auto& [secondi, atteso] : {std::pair{62.5f, "Time (s):  62"}, std::pair{63.5f, "Time (s):  64"}}) {
        Persistenti p = dalLivello(2, 1000);
        p.pianetaTemporaneo.TempoConclusioneLivello = secondi;
        apri(p);
        EXPECT_EQ(testo("DurataLivello"), atteso);
    }
}

TEST_F(GestisciRisultatiTest, NoCombosReadsZero) {
    apri(dalLivello(2, 1000));
    EXPECT_EQ(testo("Combos"), "Combos:  0");
}

// ---- re-show ------------------------------------------------------------------------------------

TEST_F(GestisciRisultatiTest, ReShownResultIsOnlyDisplayed) {
    Persistenti p;
    p.Livellooo = 3;
    p.Lingua = 0;
    p.RiproponiRisultati = true;
    // Signed in, so the empty list of sent scores at the end shows that a re-show reports nothing,
    // not that nobody was signed in.
    p.LoggatoGplay = true;
    p.PunteggioMaster = 250000;
    p.PunteggioMasterTemporaneo = 1234;
    p.PianetaDiGioco[3].UltimoPunteggioMaturato = 90000;
    p.PianetaDiGioco[3].Medaglie = 2;
    p.PianetaDiGioco[3].VitePerseInGioco = 2;
    p.PianetaDiGioco[3].Frutti = 11;
    p.pianetaTemporaneo.UltimoPunteggioMaturato = 999999;  // never looked at
    apri(p);
    // One frame is enough for the final figures: nothing counts up, and the judgement and stars
    // stand at once.
    h->frames(1);
    EXPECT_EQ(testo("Scritta"), "Your results");
    EXPECT_EQ(testo("PunteggioTotale"), "Total score:  000250000");
    EXPECT_EQ(testo("PunteggioLivello"), "Level score:  000090000");
    EXPECT_EQ(testo("FruttiGustati"), "Fruit eaten:  11");
    EXPECT_EQ(testo("Giudizio"), "Well done!");
    EXPECT_FALSE(sottoCanvas("Malus")->gameObject().getComponent<Text>()->enabled());
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(attivo("Stelle/Stella" + std::to_string(i)));
    EXPECT_TRUE(attivo("Raggi"));
    // Replay alone, centred.
    EXPECT_TRUE(attivo("ButtonRigioca"));
    EXPECT_FALSE(attivo("ButtonProxPianeta"));
    EXPECT_FALSE(attivo("LuceButton1"));
    EXPECT_FLOAT_EQ(sottoCanvas("ButtonRigioca")->localPosition().x, 0);

    h->frames(kFineSequenza);
    EXPECT_EQ(testo("PunteggioTotale"), "Total score:  000250000");
    EXPECT_FALSE(attivo("AllStars"));
    EXPECT_EQ(suFile(), p);
    EXPECT_TRUE(playGames->inviati.empty());
}

// ---- leaderboard --------------------------------------------------------------------------------

TEST_F(GestisciRisultatiTest, LeaderboardOfTheDifficultyGetsTheNewTotalWhenSignedIn) {
    const std::pair<std::int32_t, const char*> casi[] = {
        {0, "classifica_media"}, {1, "classifica_facile"}, {2, "classifica_difficile"}};
    for (const auto& [difficolta, classifica] : casi) {
        SCOPED_TRACE(classifica);
        playGames->inviati.clear();
        Persistenti p = dalLivello(2, 60000);
        p.LoggatoGplay = true;
        p.difficolta = difficolta;
        p.PunteggioMaster = 1000;
        p.PunteggioMasterTemporaneo = 300000;
        apri(p);
        h->frames(2);
        ASSERT_EQ(playGames->inviati.size(), 1u);
        EXPECT_EQ(playGames->inviati[0], (std::pair<std::string, std::int64_t>{classifica, 300000}));
    }
}

TEST_F(GestisciRisultatiTest, NothingReportedWhenSignedOutOrForAnUnknownDifficulty) {
    Persistenti p = dalLivello(2, 60000);
    apri(p);
    h->frames(3);
    EXPECT_TRUE(playGames->inviati.empty());

    p.LoggatoGplay = true;
    // The same save is opened again, so the result is once more a new one; signed in this time, it
    // is held back by difficulty 5, which has no leaderboard.
    p.difficolta = 5;
    apri(p);
    h->frames(3);
    EXPECT_TRUE(playGames->inviati.empty());
}

// ---- buttons ------------------------------------------------------------------------------------

TEST_F(GestisciRisultatiTest, ReplayLoadsThePlanetThroughTheLoadingScene) {
    apri(dalLivello(3, 1000));
    premi("ButtonRigioca");
    EXPECT_EQ(scena(), "Caricamento");
    EXPECT_EQ(CaricamentoLivello::scenaDaCaricare, "03-Liv");
}

TEST_F(GestisciRisultatiTest, NextPlanetIsRememberedAndLoaded) {
    apri(dalLivello(2, 1000));
    EXPECT_TRUE(attivo("ButtonProxPianeta"));
    EXPECT_TRUE(attivo("LuceButton2"));
    premi("ButtonProxPianeta");
    EXPECT_EQ(scena(), "Caricamento");
    EXPECT_EQ(CaricamentoLivello::scenaDaCaricare, "03-Liv");
    EXPECT_EQ(suFile().UltimoLivelloGiocato, "03-Liv");
}

TEST_F(GestisciRisultatiTest, NextPlanetMissingFromTheBuildKeepsTheSceneToLoad) {
    // Set beforehand so that a change would show: the next planet is 4, whose "04-Liv" is not in
    // the build, so the string must stay and the save names the same scene.
    CaricamentoLivello::scenaDaCaricare = "03-Liv";
    apri(dalLivello(3, 1000));
    premi("ButtonProxPianeta");
    EXPECT_EQ(scena(), "Caricamento");
    EXPECT_EQ(CaricamentoLivello::scenaDaCaricare, "03-Liv");
    EXPECT_EQ(suFile().UltimoLivelloGiocato, "03-Liv");
}

TEST_F(GestisciRisultatiTest, AfterPlanetTenOrAReplayOnlyReplayShowsCentred) {
    Persistenti ultimo = dalLivello(10, 1000);
    Persistenti rigiocato = dalLivello(2, 1000);
    // Any stored score marks the planet as played before, so no next planet is offered even though
    // 1000 beats the 5.
    rigiocato.PianetaDiGioco[2].UltimoPunteggioMaturato = 5;
    for (const Persistenti& p : {ultimo, rigiocato}) {
        SCOPED_TRACE(p.Livellooo);
        apri(p);
        EXPECT_TRUE(attivo("ButtonRigioca"));
        EXPECT_FALSE(attivo("ButtonProxPianeta"));
        EXPECT_FALSE(attivo("LuceButton1"));
        EXPECT_FALSE(attivo("LuceButton2"));
        EXPECT_FLOAT_EQ(sottoCanvas("ButtonRigioca")->localPosition().x, 0);
    }
}

TEST_F(GestisciRisultatiTest, BackGoesToThePlanetsOrFirstClosesTheEndlessNotice) {
    // 1400 is two steps of 700, so the recount from 7000 stands exactly on 8400 after two steps,
    // with conteggioAttivo still true.
    Persistenti p = dalLivello(2, 1400);
    p.PunteggioMasterTemporaneo = 8400;
    apri(p);
    h->frames(kFineSequenza);
    // The notice is switched on by hand; the first press of the button closes it and stays, the
    // second leaves, even while the total is counting.
    sottoCanvas("LivInfinitoAttivato")->gameObject().setActive(true);
    premi("ButtonEsci");
    EXPECT_EQ(scena(), "Risultati");
    EXPECT_FALSE(attivo("LivInfinitoAttivato"));
    // Only the total counts again, from the total before this level.
    EXPECT_TRUE(schermata().conteggioAttivo);
    EXPECT_EQ(testo("PunteggioTotale"), "Total score:  000008400");
    EXPECT_EQ(schermata().totaleMostrato, 8400);
    premi("ButtonEsci");
    EXPECT_EQ(scena(), "Livelli");
}

TEST(GestisciRisultatiNomi, LevelSceneNames) {
    EXPECT_EQ(GestisciRisultati::scenaLivello(3), "03-Liv");
    EXPECT_EQ(GestisciRisultati::scenaLivello(10), "10-Liv");
}

}  // namespace
}  // namespace zv::test
