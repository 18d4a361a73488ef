// The save manager without a scene: language codes, reset, deletion, failing saves, version order.
#include <gtest/gtest.h>

#include "state/AmbienteSalvataggi.hpp"
#include "state/save/GestoreSalvataggi.hpp"
#include "state/save/ResettaProfiloSeVersPiuVecchia.hpp"

namespace zv::test {
namespace {

using GestoreSalvataggiTest = AmbienteSalvataggi;

TEST(LingueTest, CodesAndNames) {
    struct Caso {
        std::int32_t codice;
        const char* nome;
    };
    const Caso andataERitorno[] = {{0, "English"}, {1, "Italiano"}, {2, "Español"}, {3, "Deutsche"}, {4, "Française"}};
    for (const Caso& c : andataERitorno) {
        EXPECT_EQ(GestoreSalvataggi::nomeLingua(c.codice), c.nome);
        EXPECT_EQ(GestoreSalvataggi::indiceLingua(c.nome), c.codice);
    }
    // Codes outside 0 to 4 fall back to English instead of failing.
    for (std::int32_t codice : {-1, 5, 1000}) EXPECT_EQ(GestoreSalvataggi::nomeLingua(codice), "English") << codice;
    // Names must match exactly, capitals and accents included. An unknown name gives 0, the code
    // of English, so the caller cannot tell the two apart.
    for (const char* nome : {"italiano", "Francaise", "", "Deutsch"})
        EXPECT_EQ(GestoreSalvataggi::indiceLingua(nome), 0) << nome;
}

TEST(VersioniTest, NewerReference) {
    struct Caso {
        const char* riferimento;
        const char* memorizzata;
        // Empty when either text is not a valid version, which is distinct from false: "cannot
        // compare" must not pass for "not newer".
        std::optional<bool> piuRecente;
    };
    // Parts are compared as numbers from the left, so 2.0 is below 10.0, and 1.10 is above 1.9
    // because 10 > 9. Two to four parts are accepted. Empty, negative or non-numeric parts give no
    // answer, and neither does 99999999999, which does not fit in 32 bits.
    const Caso casi[] = {
        {"1.2", "1.1", true},
        {"1.10", "1.9", true},  // numbers, not text
        {"1.2", "1.2", false},
        {"1.2", "1.2.0", false},  // a missing part is below any present one
        {"1.2.0", "1.2", true},
        {"1.2.0.1", "1.2.0", true},
        {"2.0", "10.0", false},
        {"1.0.0", "0.9.9.9", true},
        {"1", "1.0", std::nullopt},  // one part is not a version
        {"1.2", "1.2.3.4.5", std::nullopt},
        {"1.x", "1.0", std::nullopt},
        {"1.0", "", std::nullopt},
        {"1.0", "1..0", std::nullopt},
        {"1.0", "1.-1", std::nullopt},
        {"1.0", "99999999999.0", std::nullopt},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(ResettaProfiloSeVersPiuVecchia::piuRecente(c.riferimento, c.memorizzata), c.piuRecente)
            << c.riferimento << " vs " << c.memorizzata;
}

TEST_F(GestoreSalvataggiTest, ResetKeepsLanguageFontsAndSignIn) {
    GestoreSalvataggi g;
    Persistenti& p = g.record;
    p.Lingua = 3;
    p.linguaggiEFont->push_back({"Deutsche", "Carattere", 30, 1, 10, 40, 26, 1, 8, 36});
    p.astronaveAvantiDito = p.LoggatoGplay = true;
    p.nonMostrarePiuTutorialMissili = p.GplayGiaChiesto = p.TutteStelleGiaMostrato = p.FinaleGiaVisto = true;
    p.AdsAttivate = true;
    p.modelloAstronave = 4;
    p.attivaSuoni = p.attivaMusiche = false;
    p.volumeSuoni = p.volumeMusiche = p.volumeSuoniSlider = p.volumeMusicheSlider = 0.1f;
    p.PunteggioMaster = 9000;
    p.PianetaDiGioco[4].UltimoPunteggioMaturato = 9000;
    // Writes the altered record first, so the file can match the reset one below only if azzera
    // saves by itself.
    ASSERT_TRUE(g.salva());

    g.azzera();
    // Starts from a default record and sets only what may differ after a reset. Any other field
    // must be back at its default, so a new field that should survive has to be added here as
    // well.
    Persistenti atteso;
    atteso.Lingua = 3;
    atteso.linguaggiEFont = p.linguaggiEFont;
    atteso.astronaveAvantiDito = atteso.LoggatoGplay = true;
    // A reset profile does not count as a first start.
    atteso.PrimoAvvio = false;
    atteso.UltimoLivelloGiocato = std::string();
    EXPECT_EQ(g.record, atteso);
    EXPECT_EQ(suFile(), atteso);
}

TEST_F(GestoreSalvataggiTest, DeletingAndExistence) {
    // Captures from the start, so the check below covers both the existence query and the deletion
    // of a file that is not there.
    Log::Capture log;
    GestoreSalvataggi g;
    EXPECT_FALSE(g.esisteFile());
    g.cancellaFile();  // nothing to delete is no failure
    EXPECT_TRUE(log.lines().empty());
    ASSERT_TRUE(g.salva());
    EXPECT_TRUE(g.esisteFile());
    g.cancellaFile();
    EXPECT_FALSE(g.esisteFile());
}

TEST_F(GestoreSalvataggiTest, FailedSaveKeepsTheRecordAndSaysSo) {
    // A data folder that is a file cannot hold the save.
    const fs::Path bloccato = dati.path() / "occupato";
    ASSERT_TRUE(fs::writeAtomic(bloccato, fs::Bytes{'x'}));
    Services::device().setDataFolder(bloccato);
    // The error is expected here, so it is kept off the console. The switch is global and has to
    // be turned back on at the end.
    Log::setEcho(false);
    Log::Capture log;
    GestoreSalvataggi g;
    g.record.PunteggioMaster = 42;
    EXPECT_FALSE(g.salva());
    EXPECT_EQ(g.record.PunteggioMaster, 42);
    EXPECT_TRUE(log.contains(LogLevel::Error, "ERROR: "));
    g.carica();  // nothing to read: the record in memory stays
    EXPECT_EQ(g.record.PunteggioMaster, 42);
    Log::setEcho(true);
}

TEST_F(GestoreSalvataggiTest, TheDeviceIdentifierNeverReachesTheLog) {
    Log::setEcho(false);
    Log::Capture log;
    GestoreSalvataggi g;
    // Filler bytes in place of a save, so that loading runs on content salva did not write.
    ASSERT_TRUE(fs::writeAtomic(file(), fs::Bytes(64, 0x5a)));
    g.carica();
    g.salva();
    const std::string id = chiave();
    for (const LogLine& l : log.lines()) {
        EXPECT_EQ(l.text.find(id), std::string::npos) << l.text;
        EXPECT_EQ(l.text.find(id.substr(0, 8)), std::string::npos) << l.text;
        // The first and last eight characters are searched for too, to catch a shortened
        // identifier. It must have at least eight characters: with fewer, the unsigned subtraction
        // wraps and substr throws.
        EXPECT_EQ(l.text.find(id.substr(id.size() - 8)), std::string::npos) << l.text;
    }
    Log::setEcho(true);
}

}  // namespace
}  // namespace zv::test
