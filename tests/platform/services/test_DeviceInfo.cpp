/*
 * Checks how DeviceInfo chooses the data folder, keeps a device identifier, reads the system
 * language and reports basic facts. Environment variables come from a map wrapped in a lookup
 * function, and files live in temporary folders. In the identifier tests each device() call builds
 * a new object over the same folder, which plays the part of a new run, so what one object
 * generated reaches the next through the identifier file. A test therefore prepares that file, or
 * lets the first call create it, then compares the value returned with the text on disk.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <map>

#include "TempFolder.hpp"
#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/DeviceInfo.hpp"

namespace zv {
namespace {

namespace stdfs = std::filesystem;
using Env = std::map<std::string, std::string>;

// The first field ends up as the last part of the folder's path; the second names the variable
// that replaces the whole path.
const AppIdentity kIdentity{"somegame", "SOMEGAME_DATA_DIR"};

// The map is moved into the closure, so the returned function owns its values and can outlive the
// caller's temporaries. A name missing from the map gives nullopt, while one set to "" gives an
// empty string, so the tests can tell unset from empty.
DeviceInfo::Environment fakeEnv(Env env) {
    return [env = std::move(env)](const char* name) -> std::optional<std::string> {
        auto it = env.find(name);
        if (it == env.end()) return std::nullopt;
        return it->second;
    };
}

TEST(DeviceInfoDataFolder, ChosenFromEnvironmentInOrder) {
    struct Case {
        const char* what;
        Env env;
        stdfs::path expected;
    };
    // The application's own variable is taken as it stands, so /games/zv gets nothing appended.
    // XDG_DATA_HOME gets the application's name (/xdg becomes /xdg/somegame), and HOME gets
    // .local/share before it. An empty variable, or a relative XDG_DATA_HOME, falls through to the
    // next choice.
    const Case cases[] = {
        {"home only", {{"HOME", "/home/pia"}}, "/home/pia/.local/share/somegame"},
        {"xdg over home", {{"HOME", "/home/pia"}, {"XDG_DATA_HOME", "/xdg"}}, "/xdg/somegame"},
        {"relative xdg ignored", {{"HOME", "/home/pia"}, {"XDG_DATA_HOME", "rel"}}, "/home/pia/.local/share/somegame"},
        {"empty xdg ignored", {{"HOME", "/home/pia"}, {"XDG_DATA_HOME", ""}}, "/home/pia/.local/share/somegame"},
        {"variable over all",
         {{"HOME", "/home/pia"}, {"XDG_DATA_HOME", "/xdg"}, {"SOMEGAME_DATA_DIR", "/games/zv"}},
         "/games/zv"},
        {"empty variable ignored",
         {{"HOME", "/home/pia"}, {"SOMEGAME_DATA_DIR", ""}},
         "/home/pia/.local/share/somegame"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DeviceInfo(fakeEnv(c.env), kIdentity).dataFolder(), c.expected);
    }
}

TEST(DeviceInfoDataFolder, WithoutAnApplicationsNamesNoVariableCounts) {
    // No identity is passed, so SOMEGAME_DATA_DIR is just an unrelated variable and the folder's
    // name falls back to zv-app.
    const DeviceInfo device(fakeEnv({{"HOME", "/home/pia"}, {"SOMEGAME_DATA_DIR", "/games/zv"}}));
    EXPECT_EQ(device.dataFolder(), "/home/pia/.local/share/zv-app");
}

TEST(DeviceInfoDataFolder, CommandLineFolderWinsAndIsMadeAbsolute) {
    DeviceInfo device(fakeEnv({{"HOME", "/home/pia"}, {"SOMEGAME_DATA_DIR", "/games/zv"}}), kIdentity);
    device.setDataFolder("/cli/dir");
    EXPECT_EQ(device.dataFolder(), "/cli/dir");
    device.setDataFolder("relative/dir");
    EXPECT_TRUE(device.dataFolder().is_absolute());
    EXPECT_EQ(device.dataFolder(), stdfs::current_path() / "relative/dir");
    // An empty path takes the command line's choice away again, and the environment decides as
    // before.
    device.setDataFolder({});
    EXPECT_EQ(device.dataFolder(), "/games/zv");
}

TEST(DeviceInfoDataFolder, MadeOwnerOnlyWhenCreated) {
    testing::TempFolder tmp;
    // Neither a nor b exists yet, so both levels have to be created.
    DeviceInfo device(fakeEnv({{"SOMEGAME_DATA_DIR", (tmp.path() / "a/b").string()}}), kIdentity);
    ASSERT_TRUE(device.ensureDataFolder());
    auto perms = stdfs::status(tmp.path() / "a/b").permissions();
    // The mask leaves only the read, write and execute bits, which must equal 0700 whatever
    // special bits the folder carries.
    EXPECT_EQ(perms & stdfs::perms::all, stdfs::perms::owner_all);
}

class DeviceIdTest : public ::testing::Test {
protected:
    DeviceInfo device() const { return DeviceInfo(fakeEnv({{"SOMEGAME_DATA_DIR", tmp.path().string()}}), kIdentity); }
    stdfs::path idFile() const { return tmp.path() / DeviceInfo::identifierFileName; }
    // Binary mode keeps "\r\n" and the other bytes as given. The temporary stream closes at the
    // end of the statement, so the text is on disk before a DeviceInfo reads it.
    void writeId(const std::string& text) const { std::ofstream(idFile(), std::ios::binary) << text; }

    testing::TempFolder tmp;
};

TEST_F(DeviceIdTest, GeneratedOnceAndStableAcrossRuns) {
    const std::string first = device().uniqueIdentifier();
    EXPECT_TRUE(DeviceInfo::isValidIdentifier(first)) << "not 32 lowercase hex digits";
    // The file holds the bare identifier with no line end. If it is missing, value_or("") turns
    // that into a failed comparison.
    EXPECT_EQ(fs::readText(idFile()).value_or(""), first);
    EXPECT_EQ(device().uniqueIdentifier(), first);  // a new run reads the same file
    auto perms = stdfs::status(idFile()).permissions() & stdfs::perms::all;
    EXPECT_EQ(perms, stdfs::perms::owner_read | stdfs::perms::owner_write);
}

TEST_F(DeviceIdTest, KeptIdentifierIsRead) {
    writeId("0123456789abcdef0123456789abcdef");
    EXPECT_EQ(device().uniqueIdentifier(), "0123456789abcdef0123456789abcdef");
    writeId("fedcba9876543210fedcba9876543210\n");
    EXPECT_EQ(device().uniqueIdentifier(), "fedcba9876543210fedcba9876543210");
}

TEST_F(DeviceIdTest, MalformedFileIsReplacedByANewIdentifier) {
    // A length off by one in either direction, a single wrong digit or a blank in the middle is
    // enough to reject the text. The three-byte prefix alone is malformed too, although the same
    // prefix before a full identifier is accepted in the next test.
    const std::string malformed[] = {
        "",
        "0123456789abcdef0123456789abcde",    // 31 digits
        "0123456789abcdef0123456789abcdef0",  // 33 digits
        "0123456789abcdef0123456789abcdeg",   // not hexadecimal
        "0123456789abcdef 0123456789abcdef",  // a blank inside
        "\xEF\xBB\xBF",
    };
    for (const auto& text : malformed) {
        SCOPED_TRACE(text);
        writeId(text);
        // A new capture in each round means that a warning from an earlier text cannot satisfy the
        // check for this one.
        Log::Capture capture;
        const std::string id = device().uniqueIdentifier();
        EXPECT_TRUE(DeviceInfo::isValidIdentifier(id));
        EXPECT_EQ(fs::readText(idFile()).value_or(""), id);
        EXPECT_TRUE(capture.contains(LogLevel::Warning, "malformed"));
    }
}

// A hand-edited or foreign-tool file still holds the key of the player's save.
TEST_F(DeviceIdTest, LenientlyReadIdentifierIsKeptAndWrittenBackTidy) {
    const std::string id = "0123456789abcdef0123456789abcdef";
    const std::string upper = "0123456789ABCDEF0123456789ABCDEF";
    // Blanks, tabs and line ends are dropped at both ends, and capitals become lowercase: "\t" +
    // id + "\t\r\n" gives plain id. Replacing such a file with a new identifier would lose the key
    // mentioned above.
    const std::string texts[] = {
        id + "\n",
        id + "\r\n",
        id + "\n\n",
        " " + id,
        id + "  ",
        "\t" + id + "\t\r\n",
        upper,
        upper + "\r\n",
        "\xEF\xBB\xBF" + id,
        "\xEF\xBB\xBF" + upper + "\r\n",
        "0123456789aBcDeF0123456789AbCdEf",
        "\n" + id,
        "\r\n" + id + "\r\n",
        "\xEF\xBB\xBF " + id + " \n",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        writeId(text);
        Log::Capture capture;
        EXPECT_EQ(device().uniqueIdentifier(), id);
        // This is a second object, which reads the file after the first has tidied it.
        EXPECT_FALSE(device().identifierIsTemporary());
        EXPECT_EQ(fs::readText(idFile()).value_or(""), id);
        EXPECT_FALSE(capture.contains(LogLevel::Warning, "malformed"));
    }
}

// Root reads every file, but not a folder or a pipe in the file's place.
TEST_F(DeviceIdTest, IdentifierThatCannotBeReadIsForThisRunOnlyAndLeftAlone) {
    // The folder takes the identifier file's place, and its child shows afterwards that nothing
    // was cleared away to make room.
    stdfs::create_directories(idFile() / "dentro");
    Log::Capture capture;
    const std::string id = device().uniqueIdentifier();
    EXPECT_TRUE(DeviceInfo::isValidIdentifier(id));
    EXPECT_TRUE(device().identifierIsTemporary());
    EXPECT_TRUE(stdfs::is_directory(idFile() / "dentro"));
    EXPECT_TRUE(capture.contains(LogLevel::Error, "it is a folder"));
}

TEST_F(DeviceIdTest, MissingFileIsMadeAgainWithADifferentValue) {
    const std::string first = device().uniqueIdentifier();
    stdfs::remove(idFile());
    const std::string second = device().uniqueIdentifier();
    EXPECT_TRUE(DeviceInfo::isValidIdentifier(second));
    EXPECT_NE(first, second);  // drawn from a random source, not derived from the machine
    EXPECT_EQ(device().uniqueIdentifier(), second);
}

TEST_F(DeviceIdTest, IdentifierNeverReachesTheLog) {
    Log::Capture capture;
    // Malformed text makes the next call both generate an identifier and log a warning, so there
    // is a message in which the new value could appear.
    writeId("not an id");
    const std::string id = device().uniqueIdentifier();
    for (const auto& line : capture.lines()) EXPECT_EQ(line.text.find(id), std::string::npos) << line.text;
}

TEST_F(DeviceIdTest, UnreadableFileIsLeftAlone) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    writeId("0123456789abcdef0123456789abcdef");
    stdfs::permissions(idFile(), stdfs::perms::none);
    Log::Capture capture;
    const std::string id = device().uniqueIdentifier();
    // Access is restored before the checks, because readText below could not open the file
    // otherwise.
    stdfs::permissions(idFile(), stdfs::perms::owner_read | stdfs::perms::owner_write);
    EXPECT_TRUE(DeviceInfo::isValidIdentifier(id));
    EXPECT_EQ(fs::readText(idFile()).value_or(""), "0123456789abcdef0123456789abcdef");
    EXPECT_TRUE(capture.contains(LogLevel::Error, "cannot be read"));
}

TEST(DeviceInfoLanguage, TakenFromTheFirstLocaleVariableSet) {
    struct Case {
        Env env;
        const char* expected;
    };
    // LC_ALL goes before LC_MESSAGES, which goes before LANG, and an empty one is skipped. The
    // language is the part before the region, encoding or modifier, in lowercase:
    // "FR_fr.utf8@euro" gives "fr". The C and POSIX locales name no language and give an empty
    // string.
    const Case cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "it_IT"}}, "it"},
        {{{"LANG", "FR_fr.utf8@euro"}}, "fr"},
        {{{"LANG", "es"}}, "es"},
        {{{"LANG", "en_GB"}, {"LC_MESSAGES", "it_IT.UTF-8"}}, "it"},
        {{{"LANG", "en_GB"}, {"LC_MESSAGES", "it_IT"}, {"LC_ALL", "de_AT"}}, "de"},
        {{{"LANG", "en_GB"}, {"LC_ALL", ""}}, "en"},
        {{{"LANG", "C"}}, ""},
        {{{"LANG", "POSIX"}}, ""},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(DeviceInfo(fakeEnv(c.env)).systemLanguage(), c.expected);
    }
}

TEST(DeviceInfoFacts, VersionMemoryAndEditor) {
    EXPECT_EQ(DeviceInfo::appVersion(), ZV_VERSION);
    EXPECT_FALSE(DeviceInfo::appVersion().empty());
    EXPECT_GT(DeviceInfo::systemMemoryMB(), 0u);
    EXPECT_FALSE(DeviceInfo::isEditor());
}

}  // namespace
}  // namespace zv
