// What a scene test leaves behind: when its harness goes, every class-wide field of the game and
// every process-wide engine service is back at its program-start value.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "fx/FxTypes.hpp"
#include "platform/core/ProcessState.hpp"
#include "platform/localization/Localization.hpp"
#include "platform/services/Services.hpp"
#include "state/StateTypes.hpp"
#include "state/audio/PellowSequencerLoops.hpp"
#include "state/level/CaricamentoLivello.hpp"
#include "state/level/PunteggiRiferimentoLivelli.hpp"
#include "state/save/GestoreSalvataggi.hpp"
#include "state/save/SalvataggioFile.hpp"
#include "support/Harness.hpp"

namespace zv::test {
namespace {

// Sets class-wide fields and engine services to odd values while a harness is alive, then checks
// that its end has put them back. The inner block decides when that happens: the harness is
// destroyed at its closing brace, so the changes belong inside and the comparisons after it.
// Values with no literal to compare against are read before the harness exists.
TEST(StatoDiProcesso, AHarnessLeavesEveryClassWideFieldAsTheProgramStartedIt) {
    TempFolder cartella;
    std::filesystem::create_directories(cartella.path() / "Savegame");
    std::ofstream(cartella.path() / "Savegame" / "prova");
    // Read up front as the start value; the check after the block tells something only while this
    // differs from the 5 set inside.
    const std::int64_t riferimento1 = PunteggiRiferimentoLivelli::Punteggio(1);
    const auto datiPredefiniti = Services::device().dataFolder();
    {
        Harness h(repoAssets(), [] {
            registerStateTypes();
            registerFxTypes();
        });
        h.frames(1);
        CaricamentoLivello::scenaDaCaricare = "05-Liv";
        CaricamentoLivello::energiaInScena = true;
        CaricamentoLivello::ritornoMenuCompleto = true;
        PunteggiRiferimentoLivelli::Imposta(1, 5);
        PellowSequencerLoops::salvataggi = std::make_shared<GestoreSalvataggi>();
        SalvataggioFile::impostaCartellaApplicazione(cartella.path());
        Services::device().setDataFolder(cartella.path());
        Localization::instance().setFolder(cartella.path());
        Log::setEcho(false);
        // Proves that the redirected lookup finds the file while the harness lives. Without this,
        // the same question answered with false after the block would also pass if the file had
        // never been reachable.
        ASSERT_TRUE(SalvataggioFile::Esiste("prova", std::nullopt, false));
    }
    EXPECT_EQ(CaricamentoLivello::scenaDaCaricare, "01-Liv");
    EXPECT_FALSE(CaricamentoLivello::energiaInScena);
    EXPECT_FALSE(CaricamentoLivello::ritornoMenuCompleto);
    EXPECT_EQ(PunteggiRiferimentoLivelli::Punteggio(1), riferimento1);
    EXPECT_EQ(PellowSequencerLoops::salvataggi, nullptr);
    EXPECT_FALSE(SalvataggioFile::Esiste("prova", std::nullopt, false));
    EXPECT_EQ(Services::device().dataFolder(), datiPredefiniti);
    EXPECT_NE(Localization::instance().folder(), cartella.path());
}

}  // namespace
}  // namespace zv::test
