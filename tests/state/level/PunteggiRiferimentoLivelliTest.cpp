// Reference scores: the shipped table, replacing a level's score, and levels that have none.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/core/Log.hpp"
#include "state/level/PunteggiRiferimentoLivelli.hpp"

namespace zv {
namespace {

// The score table is static and shared by the whole process, so the fixture restores it before and
// after each test. A score replaced in one test would otherwise still be in place for the next.
class PunteggiRiferimentoLivelliTest : public ::testing::Test {
protected:
    PunteggiRiferimentoLivelliTest() { PunteggiRiferimentoLivelli::Ripristina(); }
    ~PunteggiRiferimentoLivelliTest() override { PunteggiRiferimentoLivelli::Ripristina(); }
    Log::Capture log;
};

TEST_F(PunteggiRiferimentoLivelliTest, EveryLevelHasItsShippedScore) {
    const std::int64_t attesi[] = {130000, 145000, 170000, 125000, 108000, 130000, 205000, 105000, 170000, 180000};
    // Levels count from 1 and the array from 0: level 3 is checked against attesi[2], 170000. The
    // array must hold at least numeroLivelli entries, or the last reads run past its end.
    for (int livello = 1; livello <= PunteggiRiferimentoLivelli::numeroLivelli; ++livello)
        EXPECT_EQ(PunteggiRiferimentoLivelli::Punteggio(livello), attesi[livello - 1]) << "level " << livello;
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PunteggiRiferimentoLivelliTest, LevelsOutsideTheTableGiveZeroAndALoggedError) {
    for (int livello : {0, -1, 11, 99, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(livello);
        // Cleared each round, so the error logged for one level cannot satisfy the check for the
        // next.
        log.clear();
        EXPECT_EQ(PunteggiRiferimentoLivelli::Punteggio(livello), 0);
        EXPECT_TRUE(log.contains(LogLevel::Error, "no reference score for level"));
    }
}

TEST_F(PunteggiRiferimentoLivelliTest, ImpostaReplacesOneLevelForTheRestOfTheRun) {
    PunteggiRiferimentoLivelli::Imposta(3, 99000);
    EXPECT_EQ(PunteggiRiferimentoLivelli::Punteggio(3), 99000);
    // Levels 2 and 4 would show a write that landed one place off.
    EXPECT_EQ(PunteggiRiferimentoLivelli::Punteggio(2), 145000);
    EXPECT_EQ(PunteggiRiferimentoLivelli::Punteggio(4), 125000);
    PunteggiRiferimentoLivelli::Imposta(10, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(PunteggiRiferimentoLivelli::Punteggio(10), std::numeric_limits<std::int64_t>::max());
}

TEST_F(PunteggiRiferimentoLivelliTest, ImpostaOutsideTheTableChangesNothing) {
    for (int livello : {0, 11, -5}) {
        log.clear();
        PunteggiRiferimentoLivelli::Imposta(livello, 1);
        EXPECT_TRUE(log.contains(LogLevel::Error, "no reference score for level"));
    }
    // The refused calls tried to write 1, which no shipped score equals, so a 1 anywhere would
    // betray a stray write.
    for (int livello = 1; livello <= PunteggiRiferimentoLivelli::numeroLivelli; ++livello)
        EXPECT_NE(PunteggiRiferimentoLivelli::Punteggio(livello), 1);
}

}  // namespace
}  // namespace zv
