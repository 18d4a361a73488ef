/*
 * Exercises the translation table from loading sheets to looking up a key, with its language
 * changes, listeners and log messages. Tests share one Localization instance, so the fixture
 * resets it before and after each of them. Most tests load a folder or a sheet, choose a language,
 * then read keys while a Log::Capture collects what was logged. A lookup tries the current
 * language, then English, and finally gives back the key itself. A second fixture covers the
 * choice of a language from the environment variables, which it saves and restores.
 */
#include "platform/localization/Localization.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "support/Harness.hpp"
#include "support/Mutator.hpp"

#include <cstdlib>

#include "platform/core/Log.hpp"

namespace zv {
namespace {

const std::filesystem::path kSheets = std::filesystem::path(ZV_TEST_FIXTURES) / "localization";

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The instance outlives a test, so without this reset, languages, keys and listeners of
        // the previous test would still be there.
        Localization::resetInstance();
        Log::setEcho(false);
    }
    void TearDown() override {
        Log::setEcho(true);
        Localization::resetInstance();
    }
    // Fetched anew on each call, so no test keeps a reference across resetInstance.
    Localization& loc() { return Localization::instance(); }
};

TEST_F(LocalizationTest, FolderSheetsMergeKeysAndLanguages) {
    ASSERT_TRUE(loc().loadFolder(kSheets));
    EXPECT_EQ(loc().languages(), (std::vector<std::string>{"English", "Italiano", "Español", "Deutsche", "Française"}));
    EXPECT_EQ(loc().currentLanguage(), "English");
    EXPECT_EQ(loc().get("Menu.Gioca"), "Play");
    EXPECT_EQ(loc().get("Livello.Fine"), "Level complete");
    // find gives a pointer, so the test stops here on null rather than dereferencing it below.
    ASSERT_NE(loc().find("Menu.Titolo", "English"), nullptr);
    EXPECT_EQ(*loc().find("Menu.Titolo", "English"), "Space, \"the\" game");
    // A quoted cell keeps its line break exactly as the sheet has it, CR included.
    EXPECT_EQ(*loc().find("Menu.Titolo", "Italiano"), "Lo spazio\r\ndue righe");
    EXPECT_EQ(*loc().find("Menu.Gioca", "Française"), "Jouer");
}

TEST_F(LocalizationTest, FallbackChainLogsEachMissingStep) {
    loc().loadFolder(kSheets);
    ASSERT_TRUE(loc().setCurrentLanguage("Italiano"));
    struct Case {
        const char* key;
        const char* expected;
        std::vector<std::string> lines;
    };
    // With Italiano current, a key missing everywhere logs two warnings in lookup order, first
    // Italiano and then English. A key found in the first step logs nothing, even if English lacks
    // it.
    const Case cases[] = {
        {"Menu.Gioca", "Gioca", {}},
        {"Livello.SoloItaliano", "Solo qui", {}},
        {"Nessuna.Chiave",
         "Nessuna.Chiave",
         {"Translation not found: Nessuna.Chiave (Italiano)", "Translation not found: Nessuna.Chiave (English)"}},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the line count below starts from zero.
        Log::Capture capture;
        EXPECT_EQ(loc().get(c.key), c.expected) << c.key;
        // Must hold before the loop, which indexes the captured lines by the expected count.
        ASSERT_EQ(capture.lines().size(), c.lines.size()) << c.key;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(capture.lines()[i].text, c.lines[i]);
            EXPECT_EQ(capture.lines()[i].level, LogLevel::Warning);
        }
    }
}

TEST_F(LocalizationTest, EmptyCellFallsBackToEnglish) {
    loc().loadFolder(kSheets);
    ASSERT_TRUE(loc().setCurrentLanguage("Deutsche"));
    Log::Capture capture;
    EXPECT_EQ(loc().get("Menu.Esci"), "Quit");               // Deutsche cell empty
    EXPECT_EQ(loc().get("Livello.Fine"), "Level complete");  // sheet without a Deutsche column
    // An empty cell and a missing column are both a miss in Deutsche. That makes one warning for
    // each of the two keys, and none for English, where both are found.
    EXPECT_EQ(capture.count("Translation not found: "), 2);
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "Translation not found: Menu.Esci (Deutsche)"));
}

TEST_F(LocalizationTest, MissingInEnglishLogsOnceAndGivesKey) {
    loc().loadFolder(kSheets);
    Log::Capture capture;
    // English is already the current language, so the fallback would repeat the same step; one
    // warning is expected here, not two.
    EXPECT_EQ(loc().get("Livello.SoloItaliano"), "Livello.SoloItaliano");
    EXPECT_EQ(capture.count("Translation not found: Livello.SoloItaliano (English)"), 1);
    EXPECT_EQ(capture.lines().size(), 1u);
}

TEST_F(LocalizationTest, LanguageChangeEventFiresOnChangeOnlyAndListenersCanBeRemoved) {
    loc().loadFolder(kSheets);
    std::vector<std::string> seen;
    // The returned id is the handle for removing this listener later. The second listener's id is
    // dropped, so that one stays to the end.
    auto first = loc().addLanguageListener([&](const std::string& l) { seen.push_back("a:" + l); });
    loc().addLanguageListener([&](const std::string& l) { seen.push_back("b:" + l); });

    loc().setCurrentLanguage("Español");
    loc().setCurrentLanguage("Español");  // no change, no event
    loc().removeLanguageListener(first);
    loc().setCurrentLanguage("English");
    // Listeners are called in the order they were added. The repeated Español adds nothing, and
    // after the removal the change to English reaches b alone.
    EXPECT_EQ(seen, (std::vector<std::string>{"a:Español", "b:Español", "b:English"}));
    EXPECT_EQ(loc().get("Menu.Gioca"), "Play");
}

TEST_F(LocalizationTest, ListenerRemovingAnotherDuringEventDoesNotCallIt) {
    loc().loadFolder(kSheets);
    int secondCalls = 0;
    Localization::ListenerId second = 0;
    // Captures second by reference because the id does not exist yet; it is read when the event
    // fires, after the next line has set it.
    loc().addLanguageListener([&](const std::string&) { loc().removeLanguageListener(second); });
    second = loc().addLanguageListener([&](const std::string&) { ++secondCalls; });
    loc().setCurrentLanguage("Italiano");
    // The first listener takes the second out while the event is being sent, so the removal has to
    // count for the round already under way.
    EXPECT_EQ(secondCalls, 0);
}

TEST_F(LocalizationTest, UnknownLanguageIsRefusedOnceLoaded) {
    loc().loadFolder(kSheets);
    loc().setCurrentLanguage("Italiano");
    int events = 0;
    loc().addLanguageListener([&](const std::string&) { ++events; });
    Log::Capture capture;
    // Once sheets are loaded the name can be checked, so a refusal returns false, logs an error,
    // keeps the current language and sends no event.
    EXPECT_FALSE(loc().setCurrentLanguage("Klingon"));
    EXPECT_TRUE(capture.contains(LogLevel::Error, "Language not found: Klingon"));
    EXPECT_EQ(loc().currentLanguage(), "Italiano");
    EXPECT_EQ(events, 0);
}

TEST_F(LocalizationTest, UnknownLanguageSetBeforeLoadFallsBackToEnglishAtLoad) {
    // Before loading there is no list of languages to check against, so any name is accepted; the
    // check comes with loadFolder, which logs the error once and falls back to English.
    EXPECT_TRUE(loc().setCurrentLanguage("Klingon"));
    Log::Capture capture;
    loc().loadFolder(kSheets);
    EXPECT_EQ(capture.count("Language not found: Klingon"), 1);
    EXPECT_EQ(loc().currentLanguage(), "English");
}

TEST_F(LocalizationTest, LanguageOnlyInSecondSheetIsNotRejectedByFirst) {
    // "Italiano" is set before loading; a sheet read earlier without that column must not reset it.
    loc().setCurrentLanguage("Italiano");
    loc().loadFolder(kSheets);
    EXPECT_EQ(loc().currentLanguage(), "Italiano");
}

TEST_F(LocalizationTest, BadSheetsAreLoggedAndSkipped) {
    Log::Capture capture;
    EXPECT_FALSE(loc().loadSheet("vuoto.csv", ""));
    EXPECT_FALSE(loc().loadSheet("senzaLingue.csv", "Key\nA.B\n"));
    // Damage inside a sheet is only a warning and the sheet still loads: the unclosed cell runs to
    // the end of the text, final line break included. A sheet that is empty or has no language
    // column is refused with an error.
    EXPECT_TRUE(loc().loadSheet("rotto.csv", "Key,English\nA.B,\"never closed\n"));
    EXPECT_TRUE(capture.contains(LogLevel::Error, "vuoto.csv"));
    EXPECT_TRUE(capture.contains(LogLevel::Error, "senzaLingue.csv"));
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "rotto.csv"));
    EXPECT_EQ(loc().get("A.B"), "never closed\n");
}

TEST_F(LocalizationTest, DuplicateKeyLaterSheetWinsWithWarning) {
    loc().loadSheet("a.csv", "Key,English\nA.B,first\n");
    // Opened after the first sheet, so the warning it finds must come from loading the second.
    Log::Capture capture;
    loc().loadSheet("b.csv", "Key,English\nA.B,second\n");
    EXPECT_EQ(loc().get("A.B"), "second");
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "A.B"));
}

TEST_F(LocalizationTest, MissingFolderIsAnErrorAndKeysShowThemselves) {
    Log::Capture capture;
    EXPECT_FALSE(loc().loadFolder(kSheets / "nessuna"));
    EXPECT_TRUE(capture.contains(LogLevel::Error, "No localization sheet"));
    // A failed load still counts as loaded, which keeps ensureLoaded from trying the folder again
    // at the next call.
    EXPECT_TRUE(loc().isLoaded());
    EXPECT_EQ(loc().get("Menu.Gioca"), "Menu.Gioca");
}

TEST_F(LocalizationTest, EnsureLoadedReadsTheFolderOnce) {
    loc().setFolder(kSheets);
    loc().ensureLoaded();
    EXPECT_EQ(loc().get("Menu.Gioca"), "Play");
    // Clearing drops the loaded state, so the next ensureLoaded reads again, this time from the
    // missing folder. Its two calls log one error, because the failed attempt is remembered.
    loc().clear();
    EXPECT_FALSE(loc().isLoaded());
    loc().setFolder(kSheets / "nessuna");
    Log::Capture capture;
    loc().ensureLoaded();
    loc().ensureLoaded();
    EXPECT_EQ(capture.count("No localization sheet"), 1);
}

// Runs with the locale variables unset, so the machine's own language cannot change the results.
// The environment belongs to the whole process, so it must be put back for the tests that follow.
class SystemLanguageTest : public ::testing::Test {
protected:
    static constexpr const char* kVars[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    void SetUp() override {
        for (const char* v : kVars) {
            const char* value = std::getenv(v);
            // Copied into a string before unsetenv, as the pointer from getenv may not outlive a
            // change to the environment. An empty optional marks a variable that was not set, as
            // distinct from one set to "".
            saved_.emplace_back(v, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(v);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(SystemLanguageTest, MapsLocaleToLanguageName) {
    struct Case {
        const char* var;
        const char* value;
        const char* expected;
    };
    // The language code decides and the region is ignored: fr_CA gives Française. Case does not
    // matter ("DE_at"), a list such as "fr:en" goes by its first entry, and a language without a
    // translation, like pt_BR, gives English.
    const Case cases[] = {
        {"LANG", "it_IT.UTF-8", "Italiano"},  {"LANG", "es_ES.UTF-8", "Español"}, {"LANG", "de_DE", "Deutsche"},
        {"LANG", "fr_CA.UTF-8", "Française"}, {"LANG", "pt_BR.UTF-8", "English"}, {"LANG", "C", "English"},
        {"LC_ALL", "DE_at", "Deutsche"},      {"LANGUAGE", "fr:en", "Française"}, {"LC_MESSAGES", "it", "Italiano"},
    };
    for (const Case& c : cases) {
        setenv(c.var, c.value, 1);
        EXPECT_EQ(Localization::systemLanguage(), c.expected) << c.var << "=" << c.value;
        // Cleared after each case; otherwise a leftover LC_ALL could decide the result of a later
        // one.
        unsetenv(c.var);
    }
    EXPECT_EQ(Localization::systemLanguage(), "English");
}

TEST_F(SystemLanguageTest, FirstSetVariableWins) {
    setenv("LANG", "it_IT.UTF-8", 1);
    setenv("LC_ALL", "es_ES.UTF-8", 1);
    // LC_ALL wins over LANG although LANG was set first: the order is that of the variables, not
    // of the calls.
    EXPECT_EQ(Localization::systemLanguage(), "Español");
    setenv("LANGUAGE", "", 1);  // empty counts as not set
    EXPECT_EQ(Localization::systemLanguage(), "Español");
}

// Damaged sheets merge what they hold or are refused naming the file; never a crash.
TEST_F(LocalizationTest, MutatedSheetsLoadOrAreRefusedNamingTheFile) {
    const std::string valid = "Chiave,English,Italiano\nMenu.Gioca,Play,\"Gioca, ora\"\nMenu.Esci,Quit,Esci\n";
    test::TempFolder dir;
    const auto file = dir.path() / "Foglio.csv";
    test::Mutator mutate(2718);
    for (int i = 0; i < 400; ++i) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before loadFolder opens it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << mutate(valid);
        // Starts each round empty, so keys from an earlier round cannot hide what this sheet does.
        Localization::resetInstance();
        Log::Capture log;
        if (!loc().loadFolder(dir.path())) {
            EXPECT_TRUE(log.contains(LogLevel::Error, file.string()));
        }
        // The language may be gone from the mutated sheet, so neither this result nor the lookup's
        // is checked; the calls just have to return.
        loc().setCurrentLanguage("Italiano");
        (void)loc().get("Menu.Gioca");
    }
}

// A sheet that links out of its folder is not read, whatever it points at.
TEST_F(LocalizationTest, ASheetLinkingOutOfTheFolderIsRefused) {
    test::TempFolder dir, outside;
    std::ofstream(outside.path() / "Segreto.csv") << "Chiave,English\nSegreto,svelato\n";
    std::ofstream(dir.path() / "Menu.csv") << "Chiave,English\nMenu.Gioca,Play\n";
    std::filesystem::create_symlink(outside.path() / "Segreto.csv", dir.path() / "Segreto.csv");
    Log::Capture log;
    // One refused sheet does not fail the folder: Menu.csv still loads, so the result is true.
    ASSERT_TRUE(loc().loadFolder(dir.path()));
    EXPECT_TRUE(log.contains(LogLevel::Error, (dir.path() / "Segreto.csv").string() + " refused"));
    EXPECT_EQ(loc().get("Menu.Gioca"), "Play");
    // The key is in no sheet that was read, so get falls back to the key's own name; the test
    // rules out just the linked file's value.
    EXPECT_NE(loc().get("Segreto"), "svelato");
}

}  // namespace
}  // namespace zv
