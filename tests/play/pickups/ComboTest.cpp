// Combos and the points watch as the player sees them: which bursts pay, what the board says,
// what the level result counts, a kind without a big picture, the hearts shooter's threshold and
// the special big fruit's accumulator.
#include <vector>

#include "../AmbienteGioco.hpp"
#include "platform/core/Transform.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/ui/Image.hpp"
#include "play/hud/MostraPuntoIngame.hpp"
#include "play/hud/Score.hpp"
#include "play/hud/UsaTabellone.hpp"
#include "play/pickups/CollisioneParticellaGenerico.hpp"
#include "play/pickups/GestoreComboESpeciali.hpp"
#include "play/weapons/ModuloSparo.hpp"

namespace zv::test {
namespace {

// Fixture that builds a small scene by hand: controller, score, board, the picture on the canvas
// and the shooter under the camera, with the combo component added last. The tests feed it names,
// let time pass, and read the outcome from the score, the board's text and the temporary planet
// record.
class Combo : public AmbienteGioco {
protected:
    Combo() {
        gestore = gameController();
        score = preparaPunti(*gestore);
        GameObject* tab = h.create("Tabellone");
        tabellone = tab->addComponent<UsaTabellone>();
        testo("Scritta", tab);
        GameObject* canvas = h.create("CanvasScreen");
        fruttone = h.create("FruttoneCombo", canvas)->addComponent<Image>();
        GameObject* cam = h.create("Main Camera");
        cuori = h.create("MandaCuoricini", cam);
        gun = addormentato<ModuloSparo>(cuori);
        // The shooter starts switched off, so finding it enabled later proves that the points
        // check turned it on.
        gun->setEnabled(false);
        combo = h.create("Combo")->addComponent<GestoreComboESpeciali>();
        // The combo component gets its first frame only after the rest of the scene exists.
        h.frames(1);
    }

    // All names go in with no frame between them, so they form one burst. The 0.15 s that follow
    // let the scheduled controllaCombo run, so callers can check the outcome as soon as this
    // returns.
    void raccogli(const std::vector<std::string>& nomi, std::int32_t punti) {
        for (const std::string& n : nomi) combo->aggiungiAllaCombo(n, punti);
        h.seconds(0.15f);
    }
    // Valid only for n from 3 to 10, because the array has eight counters and is read at n - 3: 3
    // gives index 0 (X3Combo) and 10 gives index 7 (X10Combo).
    int combos(int n) const {
        const auto& p = salvataggi->record.pianetaTemporaneo;
        const std::int32_t conti[] = {p.X3Combo, p.X4Combo, p.X5Combo, p.X6Combo,
                                      p.X7Combo, p.X8Combo, p.X9Combo, p.X10Combo};
        return conti[n - 3];
    }
    static std::string parola(const char* chiave) { return Localization::instance().get(chiave); }

    Gestore* gestore = nullptr;
    Score* score = nullptr;
    UsaTabellone* tabellone = nullptr;
    Image* fruttone = nullptr;
    GameObject* cuori = nullptr;
    ModuloSparo* gun = nullptr;
    GestoreComboESpeciali* combo = nullptr;
};

struct Raffica {
    const char* caso;
    std::vector<std::string> nomi;
    std::int64_t bonus;  // 0: no combo
    // Zero in rows without a combo. It is passed to combos() only when bonus is above zero, which
    // keeps the index in range.
    int dimensione;      // the combo counted in the level result
    // Null in rows without a combo; only the branch for a paid bonus looks it up.
    const char* chiaveNome;
};

TEST_F(Combo, ABurstOfThreeToTenEqualPickUpsPaysTripleWithItsBoardText) {
    const std::string b = "Banana(Clone)";
    // The bonus is three times the number of names times the points of each, here 10: three
    // bananas give 3 * 3 * 10 = 90, four gems 120 and ten cherries 300. Eleven equal names are
    // past the largest combo and pay nothing, rather than being counted as ten.
    const Raffica casi[] = {
        {"three bananas", {b, b, b}, 90, 3, "Prendi.Banana"},
        {"two bananas and an apple", {b, b, "Mela(Clone)"}, 0, 0, nullptr},
        {"eleven cherries", std::vector<std::string>(11, "Ciliegie(Clone)"), 0, 0, nullptr},
        {"ten cherries", std::vector<std::string>(10, "Ciliegie(Clone)"), 300, 10, "Prendi.Ciliegie"},
        {"a lemon's suffix is cut", {"Limone_2(Clone)", "Limone(Clone)", "Limone_3(Clone)"}, 90, 3, "Prendi.Limone"},
        {"green gems", {"Pietra Verde", "Pietra Verde", "Pietra Verde", "Pietra Verde"}, 120, 4, "Prendi.PietraVerde"},
        {"an unknown kind reads as a banana", {"Kiwi", "Kiwi", "Kiwi"}, 90, 3, "Prendi.Banana"},
        {"power-ups never count",
         {"Potenziamento_5(Clone)", "Potenziamento_5(Clone)", "Potenziamento_5(Clone)"},
         0,
         0,
         nullptr},
    };
    for (const Raffica& c : casi) {
        SCOPED_TRACE(c.caso);
        // The score keeps growing from row to row, so each row is judged by the difference.
        const std::int64_t prima = score->punteggio;
        // Without this, a row that pays nothing would still find the text of an earlier combo and
        // fail.
        tabellone->testo.clear();
        raccogli(c.nomi, 10);
        EXPECT_EQ(score->punteggio - prima, c.bonus);
        if (c.bonus > 0) {
            // For three bananas the whole text is "COMBO!<br>", the localized name, " X3<br>",
            // then "90 " and the localized word for points.
            const std::string segno = " X" + std::to_string(c.dimensione) + "<br>";
            EXPECT_EQ(tabellone->testo, "COMBO!<br>" + parola(c.chiaveNome) + segno + std::to_string(c.bonus) + " " +
                                            parola("Vari.Punti"));
            EXPECT_EQ(combos(c.dimensione), 1);
        } else {
            EXPECT_EQ(tabellone->testo, "");
        }
        // The burst is dropped whether it paid or not. Names left behind would join the next row's
        // burst and change its size.
        EXPECT_TRUE(combo->sequenza.nome.empty());
        EXPECT_TRUE(combo->sequenza.tempi.empty());
        // Three rows pay a combo of size 3, so the counters must return to zero for each of them
        // to expect exactly 1.
        salvataggi->record.pianetaTemporaneo = {};
    }
}

TEST_F(Combo, APowerUpPickUpSchedulesNoEvaluation) {
    combo->aggiungiAllaCombo("Potenziamento_5(Clone)", 10);
    // The fruit added next does schedule the check, which shows that this false comes from the
    // power-up's name and not from a check that cannot be scheduled at all.
    EXPECT_FALSE(combo->isInvoking("controllaCombo"));
    combo->aggiungiAllaCombo("Fragola(Clone)", 10);
    EXPECT_TRUE(combo->isInvoking("controllaCombo"));
}

TEST_F(Combo, RegressionAKindWithoutABigPictureStillPaysAndTheNextComboWorks) {
    const std::string g = "Gemma(Clone)", f = "Fragola(Clone)";
    // Three names at 100 points pay 3 * 3 * 100 = 900.
    raccogli({g, g, g}, 100);  // level 1's gem has no "GemmaBig"
    EXPECT_EQ(score->punteggio, 900);
    EXPECT_EQ(combos(3), 1);
    EXPECT_EQ(fruttone->sprite, nullptr);  // only the picture is missing
    // The missing picture must not stop the clean-up: if the three gems stayed in the sequence,
    // the four strawberries would no longer be a burst of equal names.
    EXPECT_TRUE(combo->sequenza.nome.empty());
    // Four names at 50 points add 3 * 4 * 50 = 600 to the 900 already there.
    raccogli({f, f, f, f}, 50);
    EXPECT_EQ(score->punteggio, 900 + 600);
    EXPECT_EQ(combos(4), 1);
}

TEST_F(Combo, AfterTheLevelIsWonAComboStillPaysButTheBoardStaysQuiet) {
    // Set before the burst, since the flag matters when the combo is evaluated. The score still
    // rises by 90 and only the board's text is held back.
    gestore->livelloVinto = true;
    const std::string b = "Banana(Clone)";
    raccogli({b, b, b}, 10);
    EXPECT_EQ(score->punteggio, 90);
    EXPECT_EQ(tabellone->testo, "");
}

TEST_F(Combo, AHundredPointsWithinOneCheckSwitchOnTheHeartsShooterNinetyNineDoNot) {
    score->aggiungiPunti(99);
    h.frames(1);
    EXPECT_FALSE(gun->enabled());
    // The check clears the counter even when it falls short. The 99 points are therefore lost to
    // the next check, and the 100 added below have to reach the threshold alone.
    EXPECT_EQ(score->puntiSpeciali, 0);
    score->aggiungiPunti(100);
    h.frames(1);
    EXPECT_TRUE(gun->enabled());
    EXPECT_EQ(score->puntiSpeciali, 0);
}

TEST_F(Combo, TheSpecialFruitIsTriedOnlyAboveItsThresholdAndAnEmptyListDrawsNothing) {
    // The rest of the test relies on the empty list: an attempt has nothing to draw, so the
    // cleared accumulator is the sign that one was made.
    ASSERT_TRUE(combo->specialiDisponibili.empty());
    score->puntiCombo = 10000;
    // Running a whole period makes sure that the periodic check falls within these frames.
    h.frames(combo->periodoSpeciale);
    EXPECT_EQ(score->puntiCombo, 10000);  // not above the threshold: untouched
    // One point more is enough, as the comparison is strict.
    score->puntiCombo = 10001;
    h.frames(combo->periodoSpeciale);
    EXPECT_EQ(score->puntiCombo, 0);  // tried: the accumulator starts again
    // An attempt with nothing to choose from has to end quietly, without an error in the log.
    EXPECT_FALSE(h.log().contains(LogLevel::Error, "GestoreComboESpeciali"));
}

TEST_F(Combo, OnlyCollectiblesOnTheirLayerAreReported) {
    GameObject* nemico = h.create("Banana");
    nemico->setLayer(9);
    // The name would count as a fruit and three of them would make a combo, so the object's layer
    // is what keeps the check from being scheduled.
    for (int i = 0; i < 3; ++i) combo->registraRaccolta(nemico);
    EXPECT_FALSE(combo->isInvoking("controllaCombo"));
}

struct Raffiche {
    const char* caso;
    // These hits raise the counter but cannot trigger the bonus themselves.
    int altri;     // hits from another source first
    int regolari;  // then hits from the regular stream
    std::int64_t bonus;
};

TEST_F(Combo, TheFiftiethParticleHitFromTheRegularStreamGivesTheRageBonus) {
    // Both sources feed one counter, but only a regular hit can cash it in. After 60 other hits
    // the counter stands at 60 with no bonus; one regular hit then finds it past 50, pays 1 point
    // and sets it back to 0.
    const Raffiche casi[] = {
        {"49 regular hits", 0, 49, 0},
        {"the 50th regular hit", 0, 50, 1},
        {"60 other hits, then one regular", 60, 1, 1},
        {"60 other hits only", 60, 0, 0},
    };
    GameObject* regolare = h.create("sparo_regolare(Clone)");
    GameObject* altro = h.create("Laser");
    for (const Raffiche& c : casi) {
        SCOPED_TRACE(c.caso);
        // Each row gets a new target, because the hit counter belongs to the component and has to
        // start from zero.
        GameObject* bersaglio = h.create("Asteroide");
        bersaglio->addComponent<MostraPuntoIngame>();
        auto* contatore = bersaglio->addComponent<CollisioneParticellaGenerico>();
        h.frames(1);
        const std::int64_t prima = score->punteggio;
        for (int i = 0; i < c.altri; ++i) contatore->onParticleCollision(*altro);
        for (int i = 0; i < c.regolari; ++i) contatore->onParticleCollision(*regolare);
        EXPECT_EQ(score->punteggio - prima, c.bonus);
        // In the paying rows the bonus falls on the last hit, so the counter is still 0 here. In
        // the others it holds the hits from both sources, such as 49 or 60.
        EXPECT_EQ(contatore->colpi, c.bonus ? 0 : c.altri + c.regolari);
    }
}

}  // namespace
}  // namespace zv::test
