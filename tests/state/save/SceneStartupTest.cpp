// Scene start-up with the save record, end to end: real scenes with a "GameController", the real
// save file in a temporary data folder, the engine's frames delivering the services' answers.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>

#include "platform/core/GameObject.hpp"
#include "platform/data/SceneManager.hpp"
#include "platform/input/Input.hpp"
#include "platform/services/ServicesSystem.hpp"
#include "state/AmbienteSalvataggi.hpp"
#include "state/StateTypes.hpp"
#include "state/level/ModalitàDebug.hpp"
#include "state/save/DichiarazionePersistenti.hpp"
#include "state/scenes/Fader.hpp"

namespace zv::test {
namespace {

// Opens real scenes against a save file in a temporary folder and compares what start-up leaves in
// memory with what it leaves on disk. A typical test writes a save with scriviCifrato, opens a
// scene through apri, then reads record() for the memory side and suFile() for the file side. The
// holder belongs to the active scene, so a reference returned by apri is good only until another
// scene is loaded, while record() looks the holder up again. The tables of cases reuse one engine
// and one folder, so state left by an earlier case has to be reset inside the loop.
class SceneStartupTest : public AmbienteSalvataggi {
protected:
    void SetUp() override {
        AmbienteSalvataggi::SetUp();
        HarnessOptions o;
        o.assets = fixtures() / "save" / "scene";
        o.registerTypes = registerStateTypes;
        o.install = installServices;
        o.quiet = true;
        h.emplace(o);
    }
    void TearDown() override {
        // The engine and its scenes go first, while the environment that the base class set up
        // still exists; this is the reverse of the order in SetUp.
        h.reset();
        AmbienteSalvataggi::TearDown();
    }

    // Loads a scene and runs one frame, so start callbacks and queued answers have run.
    DichiarazionePersistenti& apri(const std::string& scena) {
        EXPECT_TRUE(h->loadScene(scena));
        // Without this frame the scene would be loaded, but an answer queued during loading would
        // still be waiting, as AnAnswerForAGoneSceneIsDropped shows by calling loadScene directly.
        h->frames(1);
        DichiarazionePersistenti* holder = DichiarazionePersistenti::diScena();
        EXPECT_NE(holder, nullptr);
        return *holder;
    }
    // Fetches the holder at the moment of the call, so it stays right after a scene change, unlike
    // a reference kept from an earlier apri.
    Persistenti& record() { return DichiarazionePersistenti::salvataggiDiScena()->record; }
    // A rejected save is moved within the same folder, under its own name with ".bad" added.
    fs::Path scarto() const { return dati.path() / "dati.data.bad"; }

    // Optional so that SetUp can build the harness after the base class is ready and TearDown can
    // destroy it before the base class is taken down.
    std::optional<Harness> h;
};

// The record expected after a start from defaults: only the language differs from a new
// Persistenti, because start-up replaces the "follow the system" value with the code of the
// language it chose.
Persistenti atteso(std::int32_t lingua) {
    Persistenti p;
    p.Lingua = lingua;
    return p;
}

// --- Load fallbacks -------------------------------------------------------------------------

TEST_F(SceneStartupTest, FirstStartSavesTheDefaultsEnciphered) {
    apri("Start");
    // The identifier has to be on disk by now, because a save written under an identifier that is
    // not kept could not be opened by a later run.
    EXPECT_TRUE(fs::exists(dati.path() / DeviceInfo::identifierFileName));
    EXPECT_EQ(suFile(), atteso(0));  // no system language: English, stored as its code
    // The file must not open as a plain save. Together with suFile above, which does read it, this
    // shows that it was written enciphered.
    EXPECT_FALSE(SalvataggioFile::Carica("dati.data", dati.path(), std::nullopt, false).ok());
    EXPECT_EQ(h->log().count("ERROR: "), 2);  // the enciphered read and the plain one
    // A missing file is told apart from an unreadable one: no legacy message is logged and nothing
    // is set aside.
    EXPECT_FALSE(h->log().contains("Carico settaggi legacy"));
    EXPECT_FALSE(fs::exists(scarto()));
}

// When the enciphered read fails, loading falls back to a plain read. A save accepted that way
// keeps its values and is written back enciphered, so the fallback is needed only once per file.
TEST_F(SceneStartupTest, PlainLegacyFileIsReadAndRewrittenEnciphered) {
    Persistenti vecchio;
    vecchio.PunteggioMaster = 777000;
    // A stored language that is in range leaves the language step nothing to change, so the whole
    // record can be compared below.
    vecchio.Lingua = 1;
    // Several fields of one entry differ from their defaults, so an entry that the plain reader
    // lost or reset would show in the comparison.
    vecchio.PianetaDiGioco[2] = {true, 80.0f, 150000, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 40, 2, 1};
    ASSERT_TRUE(SalvataggioFile::Salva("dati.data", vecchio, dati.path(), std::nullopt, false).ok());

    apri("Start");
    EXPECT_EQ(record(), vecchio);
    EXPECT_TRUE(h->log().contains(LogLevel::Error, " - Carico settaggi legacy"));
    EXPECT_EQ(suFile(), vecchio);
    EXPECT_FALSE(SalvataggioFile::Carica("dati.data", dati.path(), std::nullopt, false).ok());
    EXPECT_FALSE(fs::exists(scarto()));
}

// Both reads have to fail here. The damaged bytes are then moved aside unchanged and a default
// record takes the place of the save.
TEST_F(SceneStartupTest, UnreadableFilesAreSetAsideAndTheDefaultsSaved) {
    // Each case makes a file from the bytes of a valid enciphered save.
    struct Caso {
        const char* nome;
        std::function<fs::Bytes(fs::Bytes)> guasta;
    };
    const Caso casi[] = {
        {"not a save at all", [](fs::Bytes) { return fs::Bytes{'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'}; }},
        {"cut inside a block",
         [](fs::Bytes b) {
             // Taking 3 bytes from a whole number of 8-byte blocks leaves the last block
             // incomplete.
             b.resize(b.size() - 3);
             return b;
         }},
        {"cut on a block boundary",
         [](fs::Bytes b) {
             // Halves the length and rounds down to a multiple of 8: 1000 bytes give 500, then 62
             // * 8 = 496. The blocks that remain are whole, so the length alone does not give the
             // damage away.
             b.resize(b.size() / 2 / 8 * 8);
             return b;
         }},
        {"empty", [](fs::Bytes) { return fs::Bytes{}; }},
    };
    Persistenti salvato;
    // A score unlike the default would show up in record() if a part of the damaged save got
    // through.
    salvato.PunteggioMaster = 123;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The file set aside by the preceding case must go, or the byte comparison below could be
        // met by a leftover.
        std::filesystem::remove(scarto());
        scriviCifrato(salvato);
        const fs::Bytes guasto = c.guasta(*fs::readBytes(file()));
        ASSERT_TRUE(fs::writeAtomic(file(), guasto));
        h->log().clear();

        apri("Start");
        EXPECT_EQ(record(), atteso(0));
        EXPECT_TRUE(h->log().contains(LogLevel::Error, " - Carico settaggi legacy"));
        // The bytes must match exactly: the player's file is moved, not rewritten or shortened.
        EXPECT_EQ(fs::readBytes(scarto()), guasto);
        EXPECT_EQ(suFile(), atteso(0));
    }
}

// Only a missing file means a new player: a save the game cannot read is the player's progress.
TEST_F(SceneStartupTest, ASaveThatCannotBeReadIsSetAsideNotOverwritten) {
    struct Caso {
        const char* nome;
        std::function<void(const fs::Path&)> crea;
    };
    // Three entries that exist but give no readable save. Opening a pipe without a writer normally
    // blocks the reader, so loading has to recognise it before trying to read, or this test would
    // hang.
    const Caso casi[] = {
        {"a folder", [](const fs::Path& f) { std::filesystem::create_directories(f / "dentro"); }},
        {"a pipe", [](const fs::Path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"longer than any save",
         [](const fs::Path& f) {
             std::ofstream(f, std::ios::binary) << "x";
             // Extends the one-byte file to one byte past the read limit, without the test writing
             // that much data itself.
             std::filesystem::resize_file(f, SalvataggioFile::kLimiteLettura + 1);
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Earlier cases can leave a folder with something in it, which a plain remove would refuse
        // to delete.
        std::filesystem::remove_all(scarto());
        std::filesystem::remove_all(file());
        c.crea(file());
        // Asks for the type of the entry without opening it, so the pipe cannot block the test.
        // The type is what gets compared after the move, because a folder or a pipe has no file
        // contents to compare.
        const auto tipo = std::filesystem::symlink_status(file()).type();
        h->log().clear();

        apri("Start");
        EXPECT_EQ(record(), atteso(0));
        EXPECT_EQ(std::filesystem::symlink_status(scarto()).type(), tipo);  // the very same entry, moved
        EXPECT_TRUE(h->log().contains(LogLevel::Error, "is kept as dati.data.bad"));
        EXPECT_EQ(suFile(), atteso(0));
    }
}

// When the unreadable save cannot be moved aside, no later step of the run may save over it.
TEST_F(SceneStartupTest, ASaveThatCannotBeSetAsideIsNeverWrittenOver) {
    // A folder that is not empty blocks both cases below, since neither a file nor another folder
    // can be renamed onto it.
    std::filesystem::create_directories(scarto() / "occupato");  // the rename has nowhere to go
    const fs::Bytes guasto{'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
    for (const bool cartella : {false, true}) {
        SCOPED_TRACE(cartella ? "a folder" : "damaged bytes");
        std::filesystem::remove_all(file());
        if (cartella)
            std::filesystem::create_directories(file() / "dentro");
        else
            ASSERT_TRUE(fs::writeAtomic(file(), guasto));
        h->log().clear();

        DichiarazionePersistenti& holder = apri("Start");  // the language step would save
        EXPECT_TRUE(h->log().contains(LogLevel::Error, "cannot be set aside"));
        EXPECT_FALSE(holder.salvataggi->salva());  // the first-start audio step, or any other
        // The record is changed before the second attempt, so the refusal cannot come from there
        // being nothing new to save.
        holder.salvataggi->record.PrimoAvvio = false;
        EXPECT_FALSE(holder.salvataggi->salva());
        if (cartella)
            EXPECT_TRUE(std::filesystem::is_directory(file() / "dentro"));
        else
            EXPECT_EQ(fs::readBytes(file()), guasto);
        // The obstacle itself must survive as well: making room by deleting what already has the
        // ".bad" name is not allowed.
        EXPECT_TRUE(std::filesystem::is_directory(scarto() / "occupato"));
    }
}

// A device identifier for this run only cannot open the save, and what it writes nobody can read.
TEST_F(SceneStartupTest, ARunWithATemporaryIdentifierWritesOverNothing) {
    Persistenti salvato;
    salvato.PunteggioMaster = 4242;
    salvato.Lingua = 1;
    scriviCifrato(salvato);
    // Kept as raw bytes, because under the temporary identifier the file cannot be deciphered for
    // a comparison by value.
    const fs::Bytes originale = *fs::readBytes(file());
    const fs::Path id = dati.path() / DeviceInfo::identifierFileName;
    std::filesystem::remove(id);
    std::filesystem::create_directories(id / "dentro");  // unreadable: a value for this run only
    usaLinguaDiSistema(std::nullopt);
    // The rest of the test depends on this: with the lasting identifier the save would simply open
    // and there would be nothing to protect.
    ASSERT_TRUE(Services::device().identifierIsTemporary());

    DichiarazionePersistenti& holder = apri("Start");
    EXPECT_FALSE(holder.salvataggi->salva());
    EXPECT_EQ(fs::readBytes(file()), originale);
    // The save may open again once the lasting identifier can be read, so it is not even moved
    // aside.
    EXPECT_FALSE(fs::exists(scarto()));

    // The older rejected save is kept the same way.
    const fs::Bytes vecchio{'v', 'e', 'c', 'c', 'h', 'i', 'o'};
    // After the rename there is no dati.data at all, and the ".bad" name is then filled with known
    // bytes. The run must neither create a new save nor touch the older rejected one.
    std::filesystem::rename(file(), scarto());
    ASSERT_TRUE(fs::writeAtomic(scarto(), vecchio));
    DichiarazionePersistenti& ancora = apri("Start");
    EXPECT_FALSE(ancora.salvataggi->salva());
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(fs::readBytes(scarto()), vecchio);
}

// Damaged or hand-edited values would index past the planet list or feed a NaN into the mixer.
TEST_F(SceneStartupTest, ValuesOutOfTheirRangeAreBroughtBackOnLoad) {
    // Nine fields are put out of range, one for each message counted at the end.
    Persistenti strano;
    strano.Lingua = -3;
    strano.Livellooo = INT32_MAX;
    strano.livelloDiArrivo = -5;
    strano.modelloAstronave = -1;
    strano.volumeSuoni = std::numeric_limits<float>::quiet_NaN();
    strano.volumeMusiche = 5.0f;
    strano.volumeSuoniSlider = -1.0f;
    strano.pianetaTemporaneo.Medaglie = -2;
    strano.PianetaDiGioco[3].Medaglie = 1000000;
    // These two values are valid and have to come through unchanged, which shows that correction
    // works field by field and does not reset the record.
    strano.PianetaDiGioco[3].UltimoPunteggioMaturato = 5000;
    strano.PunteggioMaster = 5000;
    scriviCifrato(strano);

    apri("Start");
    Persistenti atteso = strano;
    atteso.Lingua = 0;  // back to "follow the system", which has no language here
    // INT32_MAX is brought down to the last valid index of the planet list, not to the first.
    atteso.Livellooo = Persistenti::NumeroPianeti - 1;
    atteso.livelloDiArrivo = 0;
    atteso.modelloAstronave = 0;
    // NaN has no nearest bound and compares false with every number, so it is replaced by 0.7,
    // while 5.0 and -1.0 go to the bounds 1.0 and 0.0.
    atteso.volumeSuoni = 0.7f;
    atteso.volumeMusiche = 1.0f;
    atteso.volumeSuoniSlider = 0.0f;
    atteso.pianetaTemporaneo.Medaglie = 0;
    // Medals stop at 3, so 1000000 becomes 3 and the -2 above becomes 0.
    atteso.PianetaDiGioco[3].Medaglie = 3;
    EXPECT_EQ(record(), atteso);
    EXPECT_EQ(suFile(), atteso);
    EXPECT_EQ(h->log().count("outside its range"), 9);
}

TEST_F(SceneStartupTest, ShortPlanetArrayIsPaddedAndPlayable) {
    Persistenti corto;
    // Only entries 0 to 3 are stored, and the current level, 3, is the last of them.
    corto.PianetaDiGioco.resize(4);
    corto.PianetaDiGioco[3].UltimoPunteggioMaturato = 99000;
    corto.Livellooo = 3;
    corto.Lingua = 0;
    scriviCifrato(corto);

    DichiarazionePersistenti& holder = apri("Start");
    ASSERT_EQ(record().PianetaDiGioco.size(), std::size_t(Persistenti::NumeroPianeti));
    EXPECT_EQ(record().punteggio(true), 99000);
    // Entry 10 was not in the file, so reading it relies on the padding, which adds entries with
    // default values.
    EXPECT_EQ(record().PianetaDiGioco[10], Persistenti::Pianeta{});
    EXPECT_EQ(suFile().PianetaDiGioco.size(), std::size_t(Persistenti::NumeroPianeti));

    // Ending a level looks at the other planets as well, to decide whether the closing scene is
    // due, so this step needs the padded list.
    holder.salvataggi->chiudiLivello();
    h->frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "Risultati");
    EXPECT_TRUE(suFile().PianetaDiGioco[3].Attivo);
}

// --- Start-up -------------------------------------------------------------------------------

TEST_F(SceneStartupTest, StartUpTurnsMultiTouchOffAndRunsOnce) {
    // Switched on first, so that finding it off afterwards can only be the work of start-up.
    Input::setMultiTouchEnabled(true);
    Persistenti p;
    p.LoggatoGplay = true;
    scriviCifrato(p);
    DichiarazionePersistenti& holder = apri("Start");
    EXPECT_FALSE(Input::multiTouchEnabled());
    EXPECT_TRUE(holder.avviato);

    record().PunteggioMaster = 5;  // in memory only: a second load would lose it
    const int letture = h->log().count("Carico");
    // Calling avvio again, looking the holder up and running another frame must all leave a
    // finished start-up alone. The unchanged number of "Carico" log lines shows that no second
    // load took place, and accessi that no second sign-in did.
    holder.avvio();
    DichiarazionePersistenti::diScena();
    h->frames(1);
    EXPECT_EQ(record().PunteggioMaster, 5);
    EXPECT_EQ(h->log().count("Carico"), letture);
    EXPECT_EQ(playGames->accessi, 1);
}

TEST_F(SceneStartupTest, SignInAtStart) {
    struct Caso {
        const char* nome;
        const char* scena;  // "03-Liv" has the sign-in at start switched off
        bool loggato;
        bool riesce;
        int accessi;
        bool loggatoDopo;
    };
    // The saved LoggatoGplay decides whether a sign-in is tried. A failed answer clears the flag
    // in memory and on disk, while a scene with the switch off makes no attempt and leaves the
    // flag true.
    const Caso casi[] = {
        {"signed in, answer ok", "Start", true, true, 1, true},
        {"signed in, sign-in fails", "Start", true, false, 1, false},
        {"never signed in", "Start", false, true, 0, false},
        {"switch off on the scene", "03-Liv", true, false, 0, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Persistenti p;
        p.LoggatoGplay = c.loggato;
        scriviCifrato(p);
        // The counter lives in the service and not in the scene, so it would otherwise add up over
        // the cases.
        playGames->accessi = 0;
        playGames->riesce = c.riesce;

        apri(c.scena);
        h->frames(1);
        EXPECT_EQ(playGames->accessi, c.accessi);
        EXPECT_EQ(record().LoggatoGplay, c.loggatoDopo);
        EXPECT_EQ(suFile().LoggatoGplay, c.loggatoDopo);
    }
}

// The failure clears LoggatoGplay in the save, and the next scene loads that save, so it finds a
// player who is not signed in. The count therefore stays at 1.
TEST_F(SceneStartupTest, AfterAFailedSignInTheNextSceneDoesNotTry) {
    Persistenti p;
    p.LoggatoGplay = true;
    scriviCifrato(p);
    playGames->riesce = false;
    apri("Start");
    h->frames(1);
    ASSERT_EQ(playGames->accessi, 1);
    apri("Livelli");
    h->frames(1);
    EXPECT_EQ(playGames->accessi, 1);
}

TEST_F(SceneStartupTest, AnAnswerForAGoneSceneIsDropped) {
    Persistenti p;
    p.LoggatoGplay = true;
    scriviCifrato(p);
    // A failed answer would clear LoggatoGplay if it were applied, so the flag still being true at
    // the end shows that the answer was dropped.
    playGames->riesce = false;
    ASSERT_TRUE(h->loadScene("Start"));  // asks to sign in; the answer waits for the next frame
    ASSERT_EQ(playGames->accessi, 1);
    apri("03-Liv");  // does not sign in itself; the first scene's holder is gone
    EXPECT_TRUE(h->log().contains("after its scene was gone"));
    EXPECT_TRUE(record().LoggatoGplay);
    EXPECT_TRUE(suFile().LoggatoGplay);
}

TEST_F(SceneStartupTest, LanguageApplication) {
    struct Caso {
        std::optional<std::string> lang;
        std::int32_t lingua;
        const char* corrente;
        std::int32_t linguaDopo;
    };
    // A lingua of 1000 leaves the choice to the system: "de_DE.UTF-8" selects "Deutsche" and
    // stores 3. From then on the stored code counts, as in the row where 2 keeps "Español" on a
    // German system.
    const Caso casi[] = {
        {"de_DE.UTF-8", 1000, "Deutsche", 3},
        {"fr_CA", 1000, "Française", 4},
        {"it_IT", 1000, "Italiano", 1},
        {"es", 1000, "Español", 2},
        {"en_GB", 1000, "English", 0},
        {"pt_BR", 1000, "English", 0},  // no such language: the service keeps English
        {std::nullopt, 1000, "English", 0},
        {"de_DE", 2, "Español", 2},  // a stored choice wins over the system
        {"it_IT", 0, "English", 0},
        {"es", 7, "Español", 2},  // a code out of range is read as "follow the system"
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.lang.value_or("(unset)") + " / " + std::to_string(c.lingua));
        usaLinguaDiSistema(c.lang);
        // The localization instance outlives the scene, so without the reset a case could pass on
        // the language chosen by the one before.
        Localization::resetInstance();
        Localization::instance().setFolder(fixtures() / "localization");
        Persistenti p;
        p.Lingua = c.lingua;
        scriviCifrato(p);

        apri("Start");
        EXPECT_EQ(Localization::instance().currentLanguage(), c.corrente);
        EXPECT_EQ(record().Lingua, c.linguaDopo);
        EXPECT_EQ(suFile().Lingua, c.linguaDopo);
    }
}

// --- Level end ------------------------------------------------------------------------------

// Planets 1..10 reached with one star, except `tranne`.
void tuttiRaggiunti(Persistenti& p, std::int32_t tranne) {
    // Starts at 1, leaving entry 0 untouched; the closing scene can be reached without it.
    for (std::int32_t i = 1; i < Persistenti::NumeroPianeti; ++i)
        if (i != tranne) p.PianetaDiGioco[i].Attivo = true, p.PianetaDiGioco[i].Medaglie = 1;
}

TEST_F(SceneStartupTest, LevelEndChoosesTheNextScene) {
    struct Caso {
        const char* nome;
        std::function<void(Persistenti&)> prepara;
        const char* scena;
        bool finaleDopo;
        bool voceAttiva;  // entry Livellooo's Attivo afterwards
    };
    // "TheEnd" needs the other planets reached and starred, and FinaleGiaVisto still false. The
    // planet just played need not be marked beforehand, which is why the helper leaves it out.
    const Caso casi[] = {
        {"first planets", [](Persistenti& p) { p.Livellooo = 3; }, "Risultati", false, true},
        {"last planet marks only the temporary result", [](Persistenti& p) { p.Livellooo = 10; }, "Risultati", false,
         false},
        {"every other planet starred",
         [](Persistenti& p) {
             p.Livellooo = 3;
             tuttiRaggiunti(p, 3);
         },
         "TheEnd", true, true},
        {"one planet without a star",
         [](Persistenti& p) {
             p.Livellooo = 3;
             tuttiRaggiunti(p, 3);
             p.PianetaDiGioco[7].Medaglie = 0;
         },
         "Risultati", false, true},
        {"one planet not reached",
         [](Persistenti& p) {
             // Level 10 is left out of the helper as the one being played; planet 1 keeps its star
             // but is not reached, so a star alone is not enough.
             p.Livellooo = 10;
             tuttiRaggiunti(p, 10);
             p.PianetaDiGioco[1].Attivo = false;
         },
         "Risultati", false, false},
        {"closing scene already seen",
         [](Persistenti& p) {
             p.Livellooo = 3;
             tuttiRaggiunti(p, 3);
             p.FinaleGiaVisto = true;
         },
         "Risultati", true, true},
        {"start at the boss, debug mode",
         [](Persistenti& p) {
             // Only both flags together lead back to "Livelli" with no result recorded. In the
             // next case vaiAlBoss alone has no effect and the level ends normally.
             p.Livellooo = 3;
             p.ModalitaDebug = p.vaiAlBoss = true;
         },
         "Livelli", false, false},
        {"start at the boss left over without debug mode",
         [](Persistenti& p) {
             p.Livellooo = 3;
             p.vaiAlBoss = true;
         },
         "Risultati", false, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Persistenti p;
        p.Lingua = 0;
        c.prepara(p);
        scriviCifrato(p);
        DichiarazionePersistenti& holder = apri("Start");

        holder.salvataggi->chiudiLivello();
        h->frames(1);
        EXPECT_EQ(SceneManager::activeSceneName(), c.scena);
        // Read from the file after the scene change, so the result must have been saved and not
        // merely held in memory.
        const Persistenti dopo = suFile();
        EXPECT_EQ(dopo.FinaleGiaVisto, c.finaleDopo);
        EXPECT_EQ(dopo.PianetaDiGioco[p.Livellooo].Attivo, c.voceAttiva);
        // The temporary result is marked in each outcome except the debug return to "Livelli". The
        // std::string makes this a comparison of text, not of pointers.
        EXPECT_EQ(dopo.pianetaTemporaneo.Attivo, std::string(c.scena) != "Livelli");
    }
}

TEST_F(SceneStartupTest, TheClosingSceneComesOnce) {
    Persistenti p;
    p.Livellooo = 5;
    tuttiRaggiunti(p, 5);
    scriviCifrato(p);
    apri("Start").salvataggi->chiudiLivello();
    h->frames(1);
    ASSERT_EQ(SceneManager::activeSceneName(), "TheEnd");
    // The holder returned by apri went away with "Start", so the one of "TheEnd" is fetched. The
    // save now has FinaleGiaVisto set, and the same planets lead to "Risultati".
    DichiarazionePersistenti::salvataggiDiScena()->chiudiLivello();
    h->frames(1);
    EXPECT_EQ(SceneManager::activeSceneName(), "Risultati");
}

// The menu is reloaded through the fader: a "Fader" object bound for "Start" appears.
TEST_F(SceneStartupTest, FontChangeReloadsTheMenu) {
    struct Caso {
        const char* nome;
        bool conFont;
        const char* vecchia;
        const char* nuova;
        bool ricarica;
    };
    // A reload needs two different languages and a font record for one of them. The only record
    // added is for "Italiano", so going from "English" to "Deutsche" changes no font.
    const Caso casi[] = {
        {"same language", true, "English", "English", false},
        {"font record for the new language", true, "English", "Italiano", true},
        {"no font records", false, "English", "Italiano", false},
        {"neither language has a font record", true, "English", "Deutsche", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Persistenti p;
        if (c.conFont) p.linguaggiEFont->push_back({"Italiano", "Carattere", 30, 1, 10, 40, 26, 1, 8, 36});
        scriviCifrato(p);
        // No frame runs after this call, so the checks see the fader as it was just set up, before
        // it can change the scene.
        apri("Livelli").salvataggi->ricaricaSeFontCambia(c.vecchia, c.nuova);
        Fader* f = h->scene().findObjectOfType<Fader>();
        EXPECT_EQ(f != nullptr, c.ricarica);
        if (f) {
            EXPECT_EQ(f->scena, "Start");
            EXPECT_TRUE(f->attivo);
            // Removed at once, so that the search in the following case cannot find this fader.
            h->scene().destroyImmediate(&f->gameObject());
        }
    }
}

// --- Other start-up components ----------------------------------------------------------------

TEST_F(SceneStartupTest, EachLevelStartCountsOnce) {
    apri("01-Liv");
    // Further frames in the same scene must not raise the count; only another load of a level
    // does, and "Start" is not a level.
    h->frames(3);
    EXPECT_EQ(suFile().contatAvvioLivelli, 1);
    apri("01-Liv");
    EXPECT_EQ(suFile().contatAvvioLivelli, 2);
    apri("Start");
    EXPECT_EQ(suFile().contatAvvioLivelli, 2);
}

TEST_F(SceneStartupTest, OnADeviceDebugModeIsClearedAndAdsSwitchesCopied) {
    Persistenti p;
    // The scene asks for exactly these settings: the early "nothing to change" test must not keep them.
    p.ModalitaDebug = p.vaiAlBoss = p.mostraTuttiPianeti = true;
    p.partidaPos = 42.5f;
    p.AdsAttivateAncheSePay = true;
    scriviCifrato(p);
    apri("Sviluppo");
    const Persistenti dopo = suFile();
    EXPECT_FALSE(dopo.ModalitaDebug);
    EXPECT_FLOAT_EQ(dopo.partidaPos, 42.5f);
    // The stored partidaPos stays 42.5, but sviluppo() gives it out only while ModalitaDebug is
    // on. With debug mode cleared it answers 0 and false.
    const auto sviluppo = dopo.sviluppo();
    EXPECT_FALSE(sviluppo.vaiAlBoss);
    EXPECT_FALSE(sviluppo.mostraTuttiPianeti);
    EXPECT_EQ(sviluppo.partidaPos, 0.0f);
    EXPECT_TRUE(dopo.AdsAttivate);
    // The saved true gives way to the scene's value, so the ads switches are copied even though
    // debug mode is cleared.
    EXPECT_FALSE(dopo.AdsAttivateAncheSePay);
}

TEST_F(SceneStartupTest, InTheEditorTheSceneSettingsAreCopied) {
    apri("Sviluppo");
    auto* debug = GameObject::find("Debug")->getComponent<ModalitàDebug>();
    // Opening the scene has already taken the device path; passing true takes the editor path,
    // which copies the component's settings into the save.
    debug->applica(true);
    Persistenti dopo = suFile();
    EXPECT_TRUE(dopo.ModalitaDebug);
    EXPECT_FLOAT_EQ(dopo.partidaPos, 42.5f);
    EXPECT_FLOAT_EQ(dopo.sviluppo().partidaPos, 42.5f);

    debug->attiva = false;
    // A start of 0 has to replace the stored 42.5, so the settings are copied when debug mode is
    // off too.
    debug->partenza = 0;
    debug->applica(true);
    dopo = suFile();
    EXPECT_FALSE(dopo.ModalitaDebug);
    EXPECT_EQ(dopo.partidaPos, 0.0f);
}

TEST_F(SceneStartupTest, ProfileResetByVersion) {
    // The scene's reference version is "1.2".
    struct Caso {
        std::optional<std::string> versione;
        bool azzerato;
    };
    const Caso casi[] = {
        {"1.1", true},  {"1.1.9.9", true},     {"0.9", true},      {"1.2", false}, {"1.2.0", false},
        {"2.0", false}, {std::nullopt, false}, {"uno.due", false}, {"", false},    {"1", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.versione.value_or("(null)"));
        Persistenti p;
        p.versione = c.versione;
        p.PunteggioMaster = 500;
        p.astronaveAvantiDito = true;
        scriviCifrato(p);
        h->log().clear();
        apri("Versione");
        const Persistenti dopo = suFile();
        EXPECT_EQ(dopo.PunteggioMaster, c.azzerato ? 0 : 500);
        // PrimoAvvio is true in the save written above and ends up false after a reset. The
        // control preference astronaveAvantiDito, checked next, survives in both cases.
        EXPECT_EQ(dopo.PrimoAvvio, !c.azzerato);
        EXPECT_TRUE(dopo.astronaveAvantiDito);
        // Picks out the versions that are present but cannot be compared: not null, not reset, and
        // not one of the three readable versions that are recent enough.
        const bool illeggibile =
            c.versione && !c.azzerato && *c.versione != "1.2" && *c.versione != "1.2.0" && *c.versione != "2.0";
        EXPECT_EQ(h->log().contains("Cannot compare the versions"), illeggibile);
    }
}

}  // namespace
}  // namespace zv::test
