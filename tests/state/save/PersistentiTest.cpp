/*
 * Checks the rules of the progress record in memory, with no scene and no save file. A level's
 * outcome gathers in pianetaTemporaneo and is then moved to the entry of PianetaDiGioco that
 * Livellooo selects, so the tests set Livellooo before they store or read. Getters with a flag
 * read the stored entry for true and the temporary result for false. The tests of the two resets
 * compare whole records, so a member that is wrongly kept or wrongly cleared shows up even if no
 * line names it.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.hpp"
#include "state/level/PunteggiRiferimentoLivelli.hpp"
#include "state/save/Persistenti.hpp"

namespace zv {
namespace {

using Pianeta = Persistenti::Pianeta;

// Ordered by combo length, so combo[k - 3] is the counter for length k: 3 gives X3Combo and 10
// gives X10Combo.
std::int32_t Pianeta::*const combo[] = {&Pianeta::X3Combo, &Pianeta::X4Combo, &Pianeta::X5Combo, &Pianeta::X6Combo,
                                        &Pianeta::X7Combo, &Pianeta::X8Combo, &Pianeta::X9Combo, &Pianeta::X10Combo};

TEST(Persistenti, NewRecordHasTheStartingValues) {
    const Persistenti p;
    ASSERT_EQ(p.PianetaDiGioco.size(), 11u);
    EXPECT_TRUE(p.PianetaDiGioco[0].Attivo);
    for (std::size_t i = 1; i < 11; ++i) EXPECT_EQ(p.PianetaDiGioco[i], Pianeta{}) << i;
    EXPECT_EQ(p.pianetaTemporaneo, Pianeta{});
    EXPECT_TRUE(p.RiproponiRisultati);
    EXPECT_EQ(p.Lingua, 1000);
    EXPECT_TRUE(p.attivaSuoni && p.attivaMusiche);
    EXPECT_FLOAT_EQ(p.volumeSuoni, 0.7f);
    EXPECT_FLOAT_EQ(p.volumeMusiche, 0.8f);
    EXPECT_FLOAT_EQ(p.volumeSuoniSlider, 0.7f);
    EXPECT_FLOAT_EQ(p.volumeMusicheSlider, 0.8f);
    EXPECT_TRUE(p.PrimoAvvio);
    ASSERT_TRUE(p.linguaggiEFont.has_value()) << "a new record has an empty table, not none";
    EXPECT_TRUE(p.linguaggiEFont->empty());
    EXPECT_FALSE(p.versione.has_value());
    EXPECT_FALSE(p.UltimoLivelloGiocato.has_value());
    EXPECT_EQ(p.timeUltimoAds, DateTime{});
}

TEST(Persistenti, CombosCountOnlyLengthsThreeToTen) {
    // The lengths include both edges, with 2 and 11 just outside and 3 and 10 just inside. Each is
    // added twice to show that the counter grows rather than being set: for 6, X6Combo must be 2
    // and the other counters 0, and for 11 they all stay 0.
    for (std::int32_t n : {-1, 0, 2, 3, 6, 10, 11}) {
        Persistenti p;
        p.aggiungiCombo(n);
        p.aggiungiCombo(n);
        for (std::int32_t k = 3; k <= 10; ++k) {
            const std::int32_t atteso = k == n ? 2 : 0;
            EXPECT_EQ(p.pianetaTemporaneo.*combo[k - 3], atteso) << "combo " << n << ", counter " << k;
            EXPECT_EQ(p.comboX(false, k), atteso);
        }
        EXPECT_EQ(p.comboX(false, n), n >= 3 && n <= 10 ? 2 : 0);
    }
}

TEST(Persistenti, GettersChooseStoredOrTemporaryResult) {
    Persistenti p;
    p.Livellooo = 4;
    Pianeta& salvato = p.PianetaDiGioco[4];
    // The values are positional: active, time, score, stars, lost lives, the counters for lengths
    // 3 to 10, fruits, diamonds, difficulty. The counters run from 1 to 8, so length 9 is the
    // seventh and reads 7. A change in the order of Pianeta's members would silently shift these
    // lists.
    salvato = {true, 90.5f, 120000, 3, 1, 1, 2, 3, 4, 5, 6, 7, 8, 40, 9, 2};
    p.aggiungiVitaPersa();
    p.aggiungiVitaPersa();
    p.aggiungiFrutto();
    p.aggiungiDiamante();
    p.aggiungiCombo(9);
    p.impostaTempoConclusione(12.25f);
    p.impostaPunteggio(777);
    p.impostaMedaglie(1);
    // Every value differs between the stored and the temporary row, so a getter that read the
    // wrong side could not pass.
    struct Riga {
        bool salvato;
        std::int64_t punteggio;
        float tempo;
        std::int32_t medaglie, vite, frutti, diamanti, combo9;
    };
    for (const Riga& r : {Riga{true, 120000, 90.5f, 3, 1, 40, 9, 7}, Riga{false, 777, 12.25f, 1, 2, 1, 1, 1}}) {
        EXPECT_EQ(p.punteggio(r.salvato), r.punteggio);
        EXPECT_FLOAT_EQ(p.tempoConclusione(r.salvato), r.tempo);
        EXPECT_EQ(p.medaglie(r.salvato), r.medaglie);
        EXPECT_EQ(p.vitePerse(r.salvato), r.vite);
        EXPECT_EQ(p.frutti(r.salvato), r.frutti);
        EXPECT_EQ(p.diamanti(r.salvato), r.diamanti);
        EXPECT_EQ(p.comboX(r.salvato, 9), r.combo9);
        EXPECT_EQ(p.comboX(r.salvato, 11), 0);
    }
    EXPECT_EQ(p.punteggioPianeta(true, 4), 120000);
    // The current level is still 4, so the 0 shows that the stored score follows the index passed
    // in and not Livellooo.
    EXPECT_EQ(p.punteggioPianeta(true, 5), 0);
    EXPECT_EQ(p.punteggioPianeta(false, 5), 777);  // index ignored for the temporary result
    EXPECT_EQ(p.medaglieDelPianeta(4), 3);
    // The difficulty belongs to the stored entry of the current level; the temporary result must
    // stay at 0.
    p.impostaDifficoltaUsata(2);
    EXPECT_EQ(p.PianetaDiGioco[4].difficoltaUsata, 2);
    EXPECT_EQ(p.pianetaTemporaneo.difficoltaUsata, 0);
}

TEST(Persistenti, ReferenceScoreFollowsTheCurrentLevel) {
    Persistenti p;
    // The reference score depends on the level alone, so the flag makes no difference: level 5
    // gives 108000 both times.
    for (auto [livello, atteso] : {std::pair{5, 108000LL}, {10, 180000LL}}) {
        p.Livellooo = livello;
        EXPECT_EQ(p.punteggioMaster(true), atteso);
        EXPECT_EQ(p.punteggioMaster(false), atteso);
    }
}

TEST(Persistenti, AllStarsIgnoresEntryZeroAndCountsFreshStars) {
    struct Caso {
        const char* nome;
        std::int32_t stelleUltimo, stelleTemporanee, stelleZero;
        bool atteso;
    };
    const Caso casi[] = {
        {"fresh stars complete the set", 0, 3, 0, true},
        {"two fresh stars are not enough", 0, 2, 3, false},
        {"stored stars count alone", 3, 0, 0, true},
    };
    for (const Caso& c : casi) {
        Persistenti p;
        // Entries 1 to 9 already have three stars, which leaves entry 10, the current level, to
        // decide. With 0 stored and 3 fresh stars the set is complete; with 2 fresh stars it is
        // not, and the 3 stars in entry 0 cannot make up for it.
        for (int i = 1; i <= 9; ++i) p.PianetaDiGioco[i].Medaglie = 3;
        p.PianetaDiGioco[0].Medaglie = c.stelleZero;
        p.PianetaDiGioco[10].Medaglie = c.stelleUltimo;
        p.Livellooo = 10;
        p.pianetaTemporaneo.Medaglie = c.stelleTemporanee;
        EXPECT_EQ(p.tutteStelle(), c.atteso) << c.nome;
    }
    Persistenti p;
    for (int i = 1; i <= 10; ++i) p.PianetaDiGioco[i].Medaglie = 3;
    p.PianetaDiGioco[5].Medaglie = 2;
    p.Livellooo = 4;
    p.pianetaTemporaneo.Medaglie = 3;  // fresh stars count for the current level only
    EXPECT_FALSE(p.tutteStelle());
}

TEST(Persistenti, AllPlayedAtDifficultyLooksOnlyAtScoredEntries) {
    Persistenti p;
    // With no scored entry there is nothing to contradict the question, so the answer is true. A
    // caller cannot take true to mean that something has been played.
    EXPECT_TRUE(p.tuttiGiocatiADifficolta(2));
    p.PianetaDiGioco[3] = {.UltimoPunteggioMaturato = 10, .difficoltaUsata = 1};
    p.PianetaDiGioco[6].difficoltaUsata = 2;  // no score: does not matter
    EXPECT_TRUE(p.tuttiGiocatiADifficolta(1));
    EXPECT_FALSE(p.tuttiGiocatiADifficolta(2));
    // Entry 0 now has a score with difficulty 0, which is enough to turn the answer for 1 into
    // false.
    p.PianetaDiGioco[0].UltimoPunteggioMaturato = 5;  // entry 0 counts too
    EXPECT_FALSE(p.tuttiGiocatiADifficolta(1));
}

TEST(Persistenti, LevelFromSceneName) {
    struct Caso {
        const char* scena;
        std::int32_t atteso;
        bool errore;
    };
    // The fallback is livelloDiArrivo, set to 6 below, a number that none of the names contains.
    // Names without "-Liv" fall back silently, while names that have it but give no level from 1
    // up fall back with an error in the log.
    const Caso casi[] = {
        {"01-Liv", 1, false},  {"09-Liv", 9, false}, {"10-Liv", 10, false}, {"Start", 6, false},
        {"Livelli", 6, false}, {"xx-Liv", 6, true},  {"00-Liv", 6, true},   {"-Liv", 6, true},
    };
    for (const Caso& c : casi) {
        Log::Capture log;
        Persistenti p;
        p.livelloDiArrivo = 6;
        EXPECT_EQ(p.livelloDaScena(c.scena), c.atteso) << c.scena;
        EXPECT_EQ(log.contains(LogLevel::Error, "has no level number"), c.errore) << c.scena;
        // The current level takes whatever livelloDaScena returns, the fallback included.
        p.aggiornaLivelloCorrente(c.scena);
        EXPECT_EQ(p.Livellooo, c.atteso);
    }
}

TEST(Persistenti, StoringAResultMovesAndEmptiesIt) {
    Persistenti p;
    p.Livellooo = 3;
    p.pianetaTemporaneo = {true, 50.0f, 9000, 2, 1, 0, 0, 0, 0, 1, 0, 0, 0, 12, 3, 1};
    // Copied first, because storing empties the temporary result.
    const Pianeta fatto = p.pianetaTemporaneo;
    p.salvaRisultatoPianeta();
    EXPECT_EQ(p.PianetaDiGioco[3], fatto);
    EXPECT_EQ(p.pianetaTemporaneo, Pianeta{});
    EXPECT_EQ(p.punteggio(false), 0);
    EXPECT_EQ(p.punteggio(true), 9000);
}

TEST(Persistenti, ClearingTheTemporaryResultKeepsAttivoAndMedaglie) {
    Persistenti p;
    p.pianetaTemporaneo = {true, 5.0f, 100, 3, 2, 1, 1, 1, 1, 2, 1, 1, 1, 4, 5, 2};
    p.PunteggioMasterTemporaneo = 500;
    p.azzeraRisultatoTemporaneo();
    // Storing a result leaves a wholly default Pianeta behind, but this reset keeps two members.
    // It also clears PunteggioMasterTemporaneo, which lies outside the Pianeta.
    EXPECT_EQ(p.pianetaTemporaneo, (Pianeta{.Attivo = true, .Medaglie = 3}));
    EXPECT_EQ(p.comboX(false, 7), 0);
    EXPECT_EQ(p.PunteggioMasterTemporaneo, 0);
}

TEST(Persistenti, ForgettingProgressKeepsSettings) {
    Persistenti p;
    p.volumeSuoni = 0.1f;
    p.attivaMusiche = false;
    p.Lingua = 2;
    p.difficolta = 1;
    p.TipoAvvio = 2;
    p.modelloAstronave = 3;
    // Only four entries, so equality with a new record also proves that the reset brings the array
    // back to eleven.
    p.PianetaDiGioco.assign(4, Pianeta{.UltimoPunteggioMaturato = 5});
    p.pianetaTemporaneo.Frutti = 3;
    p.PunteggioMaster = p.PunteggioMasterTemporaneo = 10;
    p.Livellooo = p.livelloDiArrivo = 2;
    p.cambiataDifficolta = true;
    p.UltimoLivelloGiocato = "03-Liv";
    p.azzeraProgressi();

    Persistenti atteso;
    atteso.volumeSuoni = 0.1f;
    atteso.attivaMusiche = false;
    atteso.Lingua = 2;
    atteso.difficolta = 1;
    atteso.TipoAvvio = 2;
    atteso.modelloAstronave = 3;
    // After a reset the last level played is an empty string, whereas a new record has none at
    // all. The two do not compare equal, so it has to be set here.
    atteso.UltimoLivelloGiocato = std::string();
    EXPECT_EQ(p, atteso);
}

TEST(Persistenti, ResettingEverythingKeepsLanguageFontsShipAndSignIn) {
    Persistenti p;
    p.MigliorePunteggioModInfinita = 99;
    p.menuCompleto = p.cambiataDifficolta = p.mostraRece = true;
    p.TipoAvvio = 1;
    p.difficolta = 2;
    p.contatAvvioLivelli = 8;
    p.timeUltimoAds = {637000000000000000, 1};
    p.RiproponiRisultati = p.PrimoAvvio = false;
    p.Lingua = 4;
    // The arrow needs a table to be present, which holds because a new record starts with an empty
    // one.
    p.linguaggiEFont->push_back({.lingua = "Française", .font = std::nullopt, .size = 30});
    p.modelloAstronave = 2;
    p.LoggatoGplay = p.GplayGiaChiesto = true;
    p.volumeMusiche = 0.3f;
    p.azzeraTutto();

    Persistenti atteso;
    atteso.Lingua = 4;
    atteso.linguaggiEFont = p.linguaggiEFont;
    atteso.modelloAstronave = 2;
    atteso.LoggatoGplay = atteso.GplayGiaChiesto = true;
    // The volume survives this reset as well, while RiproponiRisultati and PrimoAvvio go back to
    // true.
    atteso.volumeMusiche = 0.3f;
    atteso.UltimoLivelloGiocato = std::string();
    EXPECT_EQ(p, atteso);
}

TEST(Persistenti, OutOfRangePlanetIndexReadsEmptyAndWritesNothing) {
    for (std::int32_t indice : {-1, 11, 40}) {
        Log::Capture log;
        Persistenti p;
        // If an index past the end were clamped to the last entry, medaglieDelPianeta(11) would
        // return these 3 stars instead of 0.
        p.PianetaDiGioco[10].Medaglie = 3;
        p.Livellooo = indice;
        p.pianetaTemporaneo.UltimoPunteggioMaturato = 50;
        const Persistenti prima = p;
        EXPECT_EQ(p.punteggio(true), 0);
        EXPECT_EQ(p.medaglieDelPianeta(indice), 0);
        EXPECT_EQ(p.punteggioPianeta(true, indice), 0);
        p.impostaDifficoltaUsata(2);
        p.salvaRisultatoPianeta();
        // The 50 points are still in the temporary result: with no entry to move it to, storing
        // must not empty it either.
        EXPECT_EQ(p, prima) << indice;
        EXPECT_TRUE(log.contains(LogLevel::Warning, "outside PianetaDiGioco")) << indice;
    }
}

}  // namespace
}  // namespace zv
