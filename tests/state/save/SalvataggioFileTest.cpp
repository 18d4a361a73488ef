/*
 * Tests how SalvataggioFile turns a Persistenti record into bytes, enciphers them with DES in CBC
 * mode if a key is given, writes them to a folder and reads them back. Many tests save recordPieno
 * in a temporary folder and compare the loaded record as a whole. The format itself is held in
 * place by a stream start written out by hand and by committed golden files, and damaged streams
 * test the decoder's error path. The application folder is state shared by the whole program, so
 * the fixture clears it before and after each test.
 */
#include <gtest/gtest.h>

#include "support/Mutator.hpp"

#include <cstdlib>
#include <random>

#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"
#include "platform/serial/DesCbc.hpp"
#include "state/save/SalvataggioFile.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

using Esito = SalvataggioFile::Esito;
// The first eight characters become the DES key and the last eight the initialisation vector:
// "01234567" and "89abcdef". The sixteen in between play no part.
const std::string chiave32 = "0123456789abcdef0123456789abcdef";
const fs::Path fixtures = fs::Path(ZV_TEST_FIXTURES) / "save";

// A record with every member away from its default, five languages and eleven planets.
Persistenti recordPieno() {
    // A member that the encoder or decoder forgot would come back with its default and break the
    // comparison. A member added to Persistenti therefore needs a value here too, and the golden
    // files then have to be rewritten.
    Persistenti p;
    p.versione = "1.0.3";
    p.modelloAstronave = 2;
    // Larger than 32 bits can hold, so a score cut to 32 bits on the way would show.
    p.MigliorePunteggioModInfinita = 5000000000LL;
    p.PunteggioMaster = 812345;
    p.PunteggioMasterTemporaneo = 700000;
    p.Livellooo = 3;
    p.livelloDiArrivo = 4;
    p.RiproponiRisultati = false;
    p.Lingua = 1;
    p.volumeSuoni = 0.25f;
    p.volumeMusiche = 0.5f;
    p.volumeSuoniSlider = 0.3f;
    p.volumeMusicheSlider = 0.6f;
    p.attivaSuoni = false;
    p.attivaMusiche = false;
    p.nonMostrarePiuTutorialMissili = true;
    p.astronaveAvantiDito = true;
    p.TipoAvvio = 1;
    p.difficolta = 2;
    p.UltimoLivelloGiocato = "03-Liv";
    p.ModalitaDebug = p.mostraTuttiPianeti = p.vaiAlBoss = true;
    p.partidaPos = 123.5f;
    p.PrimoAvvio = false;
    p.LoggatoGplay = p.GplayGiaChiesto = p.TutteStelleGiaMostrato = p.FinaleGiaVisto = true;
    p.AdsAttivate = p.AdsAttivateAncheSePay = p.menuCompleto = p.cambiataDifficolta = true;
    p.contatAvvioLivelli = 17;
    p.timeUltimoAds = {638000000000000000LL, 1};
    p.mostraRece = true;
    const char* lingue[] = {"English", "Italiano", "Español", "Deutsche", "Française"};
    // The row for "Español" gets no font, so the stream also carries a missing string inside a
    // row. Two of the names have letters outside ASCII.
    for (int i = 0; i < 5; ++i)
        p.linguaggiEFont->push_back({lingue[i], i == 2 ? std::optional<std::string>{} : "Carattere" + std::to_string(i),
                                     30 + i, 1.0f + i / 10.0f, 10, 40 + i, 26, 0.9f, 8, 36});
    p.pianetaTemporaneo = {true, 61.5f, 123456, 2, 1, 4, 3, 2, 1, 0, 1, 0, 1, 55, 6, 2};
    // Entry 0 keeps the values of a new record. The others follow from the index: entry 5 is not
    // active and has time 150, score 50000, 1 star, 2 lost lives, 5 combos of length 3, 25 fruits,
    // 5 diamonds and difficulty 2.
    for (int i = 1; i < 11; ++i)
        p.PianetaDiGioco[i] = {i < 5, 30.0f * i, 10000LL * i, i % 4, i % 3, i, 0, 0, 0, 0, 0, 0, 0, 20 + i, i, i % 3};
    return p;
}

class SalvataggioFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This only names the folder and does not create it. Tests that write into it without
        // going through Salva must create it first, and some tests check that it still does not
        // exist.
        cartella = cartellaTemporanea.path() / "salvataggi";
        // Other suites in this program leave the application folder set (the save manager sets it).
        SalvataggioFile::impostaCartellaApplicazione({});
        Log::setEcho(false);
    }
    void TearDown() override {
        SalvataggioFile::impostaCartellaApplicazione({});
        Log::setEcho(true);
    }
    // Loads by the plain name, so a file saved with a hashed name is not found through this
    // helper.
    SalvataggioFile::RisultatoCarica carica(const std::optional<std::string>& chiave) {
        return SalvataggioFile::Carica("dati.data", cartella, chiave, false);
    }
    test::TempFolder cartellaTemporanea;
    fs::Path cartella;
};

TEST_F(SalvataggioFileTest, RoundTripWithTheDeviceKey) {
    const Persistenti record = recordPieno();
    ASSERT_TRUE(SalvataggioFile::Salva("dati.data", record, cartella, chiave32, false).ok());
    const auto letto = carica(chiave32);
    ASSERT_TRUE(letto.ok()) << letto.messaggio;
    EXPECT_EQ(*letto.record, record);

    const auto cifrato = *fs::readBytes(cartella / "dati.data");
    const auto chiaro = SalvataggioFile::Codifica(record);
    EXPECT_EQ(cifrato.size() % 8, 0u);
    // Padding is always added, even when the length is already a multiple of eight: 16 plain bytes
    // become 24 and so do 17.
    EXPECT_EQ(cifrato.size(), (chiaro.size() / 8 + 1) * 8);
    EXPECT_EQ(fs::listFolder(cartella), std::vector<std::string>{"dati.data"});  // no temporary left behind
}

TEST_F(SalvataggioFileTest, DefaultRecordRoundTrips) {
    ASSERT_TRUE(SalvataggioFile::Salva("dati.data", Persistenti{}, cartella, chiave32, false).ok());
    const auto letto = carica(chiave32);
    ASSERT_TRUE(letto.ok()) << letto.messaggio;
    EXPECT_EQ(*letto.record, Persistenti{});
}

TEST_F(SalvataggioFileTest, AnotherKeyFailsToDecode) {
    ASSERT_TRUE(SalvataggioFile::Salva("dati.data", recordPieno(), cartella, chiave32, false).ok());
    // DES ignores the lowest bit of each key byte, so a key string differing only there ("1" for
    // "0") is the same key; these differ in real key bits or in the vector.
    const std::string altre[] = {
        "2123456789abcdef0123456789abcdef",  // key part differs
        "0123456789abcdef0123456789abcdee",  // only the last byte of the initialisation vector differs
        "0123456789abcdef0123456789abcdff",  // the vector byte that meets the header id
        "fedcba9876543210fedcba9876543210",
    };
    // In CBC mode a wrong vector spoils only the first eight bytes and leaves the padding at the
    // end intact, so the header has to give the error away. The last vector byte falls on stream
    // byte 7, one of the four 0xFF bytes of the header id.
    for (const auto& altra : altre) {
        const auto letto = carica(altra);
        EXPECT_EQ(letto.esito, Esito::DatiNonValidi) << altra;
        EXPECT_FALSE(letto.record.has_value());
        EXPECT_FALSE(letto.messaggio.empty());
    }
}

TEST_F(SalvataggioFileTest, PlainFileReadsOnlyWithoutKey) {
    const Persistenti record = recordPieno();
    ASSERT_TRUE(SalvataggioFile::Salva("dati.data", record, cartella, std::nullopt, false).ok());
    // Without a key the file is the encoded stream itself, with no padding and nothing around it.
    EXPECT_EQ(*fs::readBytes(cartella / "dati.data"), SalvataggioFile::Codifica(record));
    const auto senza = carica(std::nullopt);
    ASSERT_TRUE(senza.ok()) << senza.messaggio;
    EXPECT_EQ(*senza.record, record);
    // There is no fallback from one form to the other: a plain file read with a key is reported as
    // invalid data.
    EXPECT_EQ(carica(chiave32).esito, Esito::DatiNonValidi);
}

TEST_F(SalvataggioFileTest, EncipheredFileIsNotReadAsPlain) {
    ASSERT_TRUE(SalvataggioFile::Salva("dati.data", recordPieno(), cartella, chiave32, false).ok());
    EXPECT_EQ(carica(std::nullopt).esito, Esito::DatiNonValidi);
}

TEST_F(SalvataggioFileTest, MissingFileIsAnInputOutputFailureLoggedPlainly) {
    Log::Capture log;
    const auto letto = carica(chiave32);
    // A missing file gives a different result from a damaged one, so a caller can tell the two
    // apart.
    EXPECT_EQ(letto.esito, Esito::ErroreIO);
    EXPECT_FALSE(letto.record.has_value());
    ASSERT_EQ(log.lines().size(), 1u);
    // The line is logged as Info even though its text begins with "ERROR: ". A failed save, by
    // contrast, is logged at Error level.
    EXPECT_EQ(log.lines()[0].level, LogLevel::Info);
    EXPECT_EQ(log.lines()[0].text, "ERROR: " + letto.messaggio);
    EXPECT_FALSE(std::filesystem::exists(cartella));  // reading creates no folder
}

TEST_F(SalvataggioFileTest, ShortKeyIsRefusedBeforeTheFileIsTouched) {
    // DES needs eight key bytes and this string has seven. Unlike std::nullopt, which means a
    // plain file, a key that is too short is refused, and before any folder is made.
    const auto salvato = SalvataggioFile::Salva("dati.data", recordPieno(), cartella, std::string("1234567"), false);
    EXPECT_EQ(salvato.esito, Esito::ChiaveNonValida);
    EXPECT_FALSE(std::filesystem::exists(cartella));
    EXPECT_EQ(carica(std::string("")).esito, Esito::ChiaveNonValida);
}

TEST_F(SalvataggioFileTest, KeyStringCharactersBecomeBytes) {
    struct Caso {
        std::string chiave;
        DesCbc::Block key, iv;
    };
    // With fewer than sixteen characters the two parts overlap: "0123456789" gives the key
    // 01234567 and the vector 23456789. The last case counts as nine characters, one "?" for the
    // accented letter, six plain letters and two "?" for the character beyond 16 bits, so its key
    // ends in one "?" and its vector in two.
    const Caso casi[] = {
        {"abcdefgh", {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}, {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}},
        {"0123456789", {'0', '1', '2', '3', '4', '5', '6', '7'}, {'2', '3', '4', '5', '6', '7', '8', '9'}},
        // Outside ASCII a character becomes "?"; a character beyond the 16-bit range counts as two.
        {"\xC3\xA0"
         "bcdefg\xF0\x9F\x98\x80",
         {'?', 'b', 'c', 'd', 'e', 'f', 'g', '?'},
         {'b', 'c', 'd', 'e', 'f', 'g', '?', '?'}},
    };
    const Persistenti record = recordPieno();
    for (const Caso& c : casi) {
        ASSERT_TRUE(SalvataggioFile::Salva("dati.data", record, cartella, c.chiave, false).ok());
        // Deciphering with the expected bytes tests the conversion on its own. A round trip would
        // not notice a mistake that Salva and Carica share.
        const auto chiaro = DesCbc::decrypt(c.key, c.iv, *fs::readBytes(cartella / "dati.data"));
        ASSERT_TRUE(chiaro) << c.chiave;
        EXPECT_EQ(*chiaro, SalvataggioFile::Codifica(record));
    }
}

TEST_F(SalvataggioFileTest, HashedNames) {
    // The result has 32 lowercase hexadecimal digits whatever the length of the name, here up to
    // 300 characters, and also for letters outside ASCII.
    for (const std::string& nome :
         {std::string(), std::string("dati.data"), std::string(300, 'x'), std::string("caf\xC3\xA9")}) {
        const std::string h = SalvataggioFile::HashNome(nome);
        ASSERT_EQ(h.size(), 32u);
        EXPECT_EQ(h.find_first_not_of("0123456789abcdef"), std::string::npos);
    }
    // The exact value matters because it is the file's name on disk: with another hash, saves that
    // already exist would no longer be found.
    EXPECT_EQ(SalvataggioFile::HashNome("dati.data"), "fd3e7838003d525e1f82058864165932");
    ASSERT_TRUE(SalvataggioFile::Salva("dati.data", recordPieno(), cartella, chiave32, true).ok());
    EXPECT_EQ(fs::listFolder(cartella), std::vector<std::string>{"fd3e7838003d525e1f82058864165932"});
    EXPECT_TRUE(SalvataggioFile::Esiste("dati.data", cartella, true));
    // Whoever looks for a file must pass the same hashing flag that was used to save it, since the
    // plain name does not lead to the hashed file.
    EXPECT_FALSE(SalvataggioFile::Esiste("dati.data", cartella, false));
    EXPECT_TRUE(SalvataggioFile::Carica("dati.data", cartella, chiave32, true).ok());
}

TEST_F(SalvataggioFileTest, SavingCreatesMissingFolders) {
    // Three levels are missing here, because the fixture has not created cartella either.
    const fs::Path profonda = cartella / "a" / "b";
    ASSERT_TRUE(SalvataggioFile::Salva("dati.data", recordPieno(), profonda, chiave32, false).ok());
    EXPECT_TRUE(SalvataggioFile::Esiste("dati.data", profonda, false));
}

TEST_F(SalvataggioFileTest, NoFolderMeansTheApplicationSavegameFolder) {
    Log::Capture log;
    // The fixture has set an empty application folder, which counts as none, so a save without a
    // folder has nowhere to go.
    EXPECT_EQ(SalvataggioFile::Salva("dati.data", Persistenti{}, std::nullopt, chiave32, false).esito, Esito::ErroreIO);
    EXPECT_TRUE(log.contains(LogLevel::Error, "ERROR: no application data folder is set"));
    SalvataggioFile::impostaCartellaApplicazione(cartella);
    ASSERT_TRUE(SalvataggioFile::Salva("dati.data", Persistenti{}, std::nullopt, chiave32, false).ok());
    // The "Savegame" part is added only to the application folder; a folder passed by the caller
    // is used as it is.
    EXPECT_TRUE(std::filesystem::exists(cartella / "Savegame" / "dati.data"));
    EXPECT_TRUE(SalvataggioFile::Carica("dati.data", std::nullopt, chiave32, false).ok());
}

TEST_F(SalvataggioFileTest, FailedSaveLeavesWhatWasThere) {
    // A folder in the file's place cannot be replaced by the new save.
    std::filesystem::create_directories(cartella / "dati.data" / "dentro");
    Log::Capture log;
    EXPECT_EQ(SalvataggioFile::Salva("dati.data", Persistenti{}, cartella, chiave32, false).esito, Esito::ErroreIO);
    EXPECT_TRUE(log.contains(LogLevel::Error, "ERROR: "));
    EXPECT_TRUE(std::filesystem::is_directory(cartella / "dati.data" / "dentro"));
    // The temporary has to go even when it could not take the file's place.
    EXPECT_FALSE(std::filesystem::exists(cartella / "dati.data.tmp"));
}

// A kill between writing the temporary and renaming it leaves "dati.data.tmp" behind.
TEST_F(SalvataggioFileTest, StaleTemporaryLeftByAKillIsReplaced) {
    // A stale temporary may be a folder with something in it, which cannot be opened for writing
    // like a file and has to be removed first. In the second round "dati.data" already exists from
    // the first, so that save also replaces an earlier one.
    for (bool comeCartella : {false, true}) {
        SCOPED_TRACE(comeCartella ? "a folder" : "a file");
        const auto tmp = cartella / "dati.data.tmp";
        std::filesystem::create_directories(cartella);
        if (comeCartella)
            std::filesystem::create_directories(tmp / "dentro");
        else
            ASSERT_TRUE(fs::writeTextAtomic(cartella / "altro", "mezzo salvataggio"));
        if (!comeCartella) std::filesystem::rename(cartella / "altro", tmp);
        ASSERT_TRUE(SalvataggioFile::Salva("dati.data", recordPieno(), cartella, chiave32, false).ok());
        EXPECT_FALSE(std::filesystem::exists(tmp));
        const auto letto = carica(chiave32);
        ASSERT_TRUE(letto.ok());
        EXPECT_EQ(*letto.record, recordPieno());
    }
}

TEST_F(SalvataggioFileTest, DamagedFileIsSetAside) {
    ASSERT_TRUE(fs::createFolders(cartella));
    // A damaged file from an earlier time is already set aside. The name is fixed, so only the
    // newest is kept: "garbage" must replace "older".
    ASSERT_TRUE(fs::writeTextAtomic(cartella / "dati.data.bad", "older"));
    ASSERT_TRUE(fs::writeTextAtomic(cartella / "dati.data", "garbage"));
    // Loading reports the damage but leaves the file where it is, as the second load shows. Moving
    // it away is a separate step, taken through ConservaDanneggiato.
    EXPECT_EQ(carica(chiave32).esito, Esito::DatiNonValidi);
    EXPECT_EQ(carica(std::nullopt).esito, Esito::DatiNonValidi);
    ASSERT_TRUE(SalvataggioFile::ConservaDanneggiato("dati.data", cartella, false).ok());
    EXPECT_FALSE(SalvataggioFile::Esiste("dati.data", cartella, false));
    EXPECT_EQ(fs::readText(cartella / "dati.data.bad"), "garbage");
    EXPECT_TRUE(SalvataggioFile::ConservaDanneggiato("dati.data", cartella, false).ok());  // nothing to set aside
}

TEST_F(SalvataggioFileTest, ShortPlanetArrayIsPaddedLongOneKept) {
    // With 3 entries stored, the record comes back with 11: the first three as saved, entries 3 to
    // 10 at their defaults, and a warning in the log. With 13 the array keeps its length and no
    // warning appears.
    for (std::size_t n : {0u, 3u, 11u, 13u}) {
        Persistenti p = recordPieno();
        p.PianetaDiGioco.resize(n);
        Log::Capture log;
        std::string errore;
        const auto letto = SalvataggioFile::Decodifica(SalvataggioFile::Codifica(p), &errore);
        ASSERT_TRUE(letto) << errore;
        EXPECT_EQ(letto->PianetaDiGioco.size(), std::max<std::size_t>(n, 11)) << n;
        for (std::size_t i = 0; i < std::min<std::size_t>(n, 11); ++i)
            EXPECT_EQ(letto->PianetaDiGioco[i], p.PianetaDiGioco[i]);
        for (std::size_t i = n; i < 11; ++i) EXPECT_EQ(letto->PianetaDiGioco[i], Persistenti::Pianeta{});
        EXPECT_EQ(log.contains(LogLevel::Warning, "padded to 11"), n < 11) << n;
    }
}

TEST_F(SalvataggioFileTest, KeyNeverReachesTheLog) {
    Log::Capture log;
    // The calls go through different outcomes in turn: a save, a missing file, another key, a
    // missing file again once the folder is gone, and a key that is too short.
    SalvataggioFile::Salva("dati.data", recordPieno(), cartella / "x", chiave32, false);
    carica(chiave32);
    carica("ffffffffffffffffffffffffffffffff");
    std::filesystem::remove_all(cartella);
    carica(chiave32);
    SalvataggioFile::Salva("dati.data", recordPieno(), cartella, std::string("0123456"), false);
    for (const auto& riga : log.lines()) {
        // The searches use pieces of eight characters, so a message that printed only the key part
        // or only the vector would be caught as well.
        EXPECT_EQ(riga.text.find("01234567"), std::string::npos) << riga.text;
        EXPECT_EQ(riga.text.find("89abcdef"), std::string::npos) << riga.text;
        EXPECT_EQ(riga.text.find("ffffffff"), std::string::npos) << riga.text;
    }
}

// The committed stream: the fixed record with the fixed key. Set ZV_UPDATE_GOLDEN=1 to rewrite
// it after a deliberate format change.
TEST_F(SalvataggioFileTest, GoldenFile) {
    const Persistenti record = recordPieno();
    const auto chiaro = SalvataggioFile::Codifica(record);
    // With the variable set, the files are rewritten first and then compared with what was just
    // written, so that run cannot reveal a change in the format. The difference in the committed
    // files has to be looked at by hand.
    if (std::getenv("ZV_UPDATE_GOLDEN")) {
        ASSERT_TRUE(fs::writeAtomic(fixtures / "golden-plain.data", chiaro));
        ASSERT_TRUE(SalvataggioFile::Salva("golden.data", record, fixtures, chiave32, false).ok());
    }
    const auto committedPlain = fs::readBytes(fixtures / "golden-plain.data");
    ASSERT_TRUE(committedPlain);
    // The plain stream is compared before the enciphered one. A failure here points to the
    // encoding, while one in the enciphered file alone points to the key or the cipher.
    EXPECT_EQ(chiaro, *committedPlain);
    ASSERT_TRUE(SalvataggioFile::Salva("dati.data", record, cartella, chiave32, false).ok());
    EXPECT_EQ(fs::readBytes(cartella / "dati.data"), fs::readBytes(fixtures / "golden.data"));
    // Reads the committed file rather than the one just saved, which shows that saves already on
    // disk can still be loaded.
    const auto letto = SalvataggioFile::Carica("golden.data", fixtures, chiave32, false);
    ASSERT_TRUE(letto.ok()) << letto.messaggio;
    EXPECT_EQ(*letto.record, record);
}

// The first records of the stream, written out by hand from the format's description.
TEST_F(SalvataggioFileTest, StreamStartsWithHeaderLibraryAndTheRootClass) {
    // Numbers are 32 bits with the lowest byte first. After the record type 0x00 come the root
    // object's id 1, the header id -1 as four 0xFF bytes, and the numbers 1 and 0.
    std::vector<std::uint8_t> atteso = {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0,  // header
                                        0x0C, 2, 0, 0, 0};                                                 // library 2
    // Appends a string as its length and then its bytes. One length byte is enough for strings of
    // fewer than 128 bytes; longer ones take more length bytes in this format.
    auto lps = [&](const std::string& s) {
        atteso.push_back(static_cast<std::uint8_t>(s.size()));
        atteso.insert(atteso.end(), s.begin(), s.end());
    };
    lps(SalvataggioFile::nomeLibreria);
    // The class record carries id 1, the same id that the header names as the root.
    atteso.insert(atteso.end(), {0x05, 1, 0, 0, 0});
    lps("Persistenti");
    // The number of members, which must equal the number of rows in membri.
    atteso.insert(atteso.end(), {39, 0, 0, 0});
    // Member, binary type (0 primitive, 1 string, 4 class), primitive code or class name.
    struct M {
        const char* nome;
        int tipo;
        int primitivo;
        const char* classe;
    };
    // The rows are in stream order, and moving one changes the format. The primitive codes in use
    // are 1 for bool, 8 for 32-bit and 9 for 64-bit integers, 11 for float and 13 for the date.
    const M membri[] = {
        {"versione", 1, 0, nullptr},
        {"modelloAstronave", 0, 8, nullptr},
        {"MigliorePunteggioModInfinita", 0, 9, nullptr},
        {"PunteggioMaster", 0, 9, nullptr},
        {"PunteggioMasterTemporaneo", 0, 9, nullptr},
        {"Livellooo", 0, 8, nullptr},
        {"livelloDiArrivo", 0, 8, nullptr},
        {"RiproponiRisultati", 0, 1, nullptr},
        {"Lingua", 0, 8, nullptr},
        {"volumeSuoni", 0, 11, nullptr},
        {"volumeMusiche", 0, 11, nullptr},
        {"volumeSuoniSlider", 0, 11, nullptr},
        {"volumeMusicheSlider", 0, 11, nullptr},
        {"attivaSuoni", 0, 1, nullptr},
        {"attivaMusiche", 0, 1, nullptr},
        {"nonMostrarePiuTutorialMissili", 0, 1, nullptr},
        {"astronaveAvantiDito", 0, 1, nullptr},
        {"TipoAvvio", 0, 8, nullptr},
        {"difficolta", 0, 8, nullptr},
        {"UltimoLivelloGiocato", 1, 0, nullptr},
        {"ModalitaDebug", 0, 1, nullptr},
        {"mostraTuttiPianeti", 0, 1, nullptr},
        {"vaiAlBoss", 0, 1, nullptr},
        {"partidaPos", 0, 11, nullptr},
        {"PrimoAvvio", 0, 1, nullptr},
        {"LoggatoGplay", 0, 1, nullptr},
        {"GplayGiaChiesto", 0, 1, nullptr},
        {"TutteStelleGiaMostrato", 0, 1, nullptr},
        {"FinaleGiaVisto", 0, 1, nullptr},
        {"AdsAttivate", 0, 1, nullptr},
        {"AdsAttivateAncheSePay", 0, 1, nullptr},
        {"menuCompleto", 0, 1, nullptr},
        {"cambiataDifficolta", 0, 1, nullptr},
        {"contatAvvioLivelli", 0, 8, nullptr},
        {"timeUltimoAds", 0, 13, nullptr},
        {"mostraRece", 0, 1, nullptr},
        {"linguaggiEFont", 4, 0, "Persistenti+Linguaggio[]"},
        {"pianetaTemporaneo", 4, 0, "Persistenti+Pianeta"},
        {"PianetaDiGioco", 4, 0, "Persistenti+Pianeta[]"},
    };
    // The class description comes in three passes over the same members: all names, then all type
    // codes, then the details of those that need them. versione adds nothing to the last pass
    // because it is a string, modelloAstronave adds the byte 8, and linguaggiEFont adds its class
    // name and the library id 2.
    for (const M& m : membri) lps(m.nome);
    for (const M& m : membri) atteso.push_back(static_cast<std::uint8_t>(m.tipo));
    for (const M& m : membri) {
        if (m.tipo == 0) atteso.push_back(static_cast<std::uint8_t>(m.primitivo));
        if (m.tipo == 4) {
            lps(m.classe);
            atteso.insert(atteso.end(), {2, 0, 0, 0});
        }
    }
    atteso.insert(atteso.end(), {2, 0, 0, 0});  // library of Persistenti
    // First values: versione as string 3, modelloAstronave 2.
    atteso.insert(atteso.end(), {0x06, 3, 0, 0, 0});
    lps("1.0.3");
    atteso.insert(atteso.end(), {2, 0, 0, 0});

    const auto chiaro = SalvataggioFile::Codifica(recordPieno());
    // Must stop the test here, since the next line would otherwise build a range that runs past
    // the end of the stream.
    ASSERT_GE(chiaro.size(), atteso.size());
    EXPECT_EQ(std::vector<std::uint8_t>(chiaro.begin(), chiaro.begin() + atteso.size()), atteso);
}

// A removed font table is no table at all: a null member, read back as none, while a new
// record's empty table stays an empty array.
TEST_F(SalvataggioFileTest, ARemovedFontTableIsANullMemberAndAnEmptyOneAnEmptyArray) {
    // Both records start from recordPieno and differ in the font table alone, so any difference
    // between their bytes comes from it.
    Persistenti vuota = recordPieno();
    vuota.linguaggiEFont = std::vector<Persistenti::Linguaggio>{};
    Persistenti nessuna = recordPieno();
    nessuna.linguaggiEFont.reset();
    const auto byteVuota = SalvataggioFile::Codifica(vuota);
    const auto byteNessuna = SalvataggioFile::Codifica(nessuna);
    EXPECT_NE(byteVuota, byteNessuna);
    EXPECT_LT(byteNessuna.size(), byteVuota.size()) << "no array record for a null table";
    const auto lettaVuota = SalvataggioFile::Decodifica(byteVuota, nullptr);
    const auto lettaNessuna = SalvataggioFile::Decodifica(byteNessuna, nullptr);
    ASSERT_TRUE(lettaVuota && lettaNessuna);
    ASSERT_TRUE(lettaVuota->linguaggiEFont.has_value());
    EXPECT_TRUE(lettaVuota->linguaggiEFont->empty());
    EXPECT_EQ(lettaNessuna->linguaggiEFont, std::nullopt);
    EXPECT_EQ(*lettaNessuna, nessuna);
    // Loading and saving again must not turn the missing table into an empty one.
    EXPECT_EQ(SalvataggioFile::Codifica(*lettaNessuna), byteNessuna);
}

// Random damage to a valid stream never crashes the decoder: it decodes or reports an error.
TEST_F(SalvataggioFileTest, MutatedStreamsDecodeOrFailCleanly) {
    Log::Capture log;  // padding notices of damaged arrays stay out of the output
    const auto valido = SalvataggioFile::Codifica(recordPieno());
    // Enciphered with the two parts of chiave32, so that the loads further down can use that key.
    const auto cifrato =
        *DesCbc::encrypt({'0', '1', '2', '3', '4', '5', '6', '7'}, {'8', '9', 'a', 'b', 'c', 'd', 'e', 'f'}, valido);
    test::Mutator muta(20240611);
    int decodificati = 0;
    for (int i = 0; i < 5000; ++i) {
        std::string errore;
        const auto letto = SalvataggioFile::Decodifica(muta(valido), &errore);
        if (letto) {
            ++decodificati;
            // Even a damaged stream that happens to decode gives at least eleven entries, so code
            // that reads entries 0 to 10 can rely on them.
            EXPECT_GE(letto->PianetaDiGioco.size(), 11u);
        } else {
            EXPECT_FALSE(errore.empty());
        }
    }
    ASSERT_TRUE(fs::createFolders(cartella));
    // The second round sends the damage through the whole path of file, cipher and decoder. The
    // file exists and the key is long enough, so invalid data is the only failure allowed, and a
    // record is present exactly when the result is ok.
    for (int i = 0; i < 500; ++i) {
        ASSERT_TRUE(fs::writeAtomic(cartella / "dati.data", muta(cifrato)));
        const auto letto = carica(chiave32);
        EXPECT_EQ(letto.ok(), letto.record.has_value());
        if (!letto.ok()) {
            EXPECT_EQ(letto.esito, Esito::DatiNonValidi);
        }
    }
    // At least one stream must have been refused, otherwise the loop would never have reached the
    // error branch.
    EXPECT_LT(decodificati, 5000);
}

}  // namespace
}  // namespace zv
