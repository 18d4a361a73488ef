/*
 * Tests which links and files are handed to the desktop's opener, and how programs are started.
 * The LinkOpener fixtures plug in a spawner that records argument lists, so no program runs there;
 * a test looks at the recorded call, or at its absence together with the log. The PosixSpawner
 * tests start real small programs instead and poll until these have been reaped.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/LinkOpener.hpp"

namespace zv {
namespace {

// Records each argument list and then answers with the outcome set in succeed, writing an error
// text only if the caller gave a place for it.
class FakeSpawner : public ProcessSpawner {
public:
    bool start(const std::vector<std::string>& argv, std::string* error) override {
        calls.push_back(argv);
        if (!succeed && error) *error = "fake failure";
        return succeed;
    }
    std::vector<std::vector<std::string>> calls;
    bool succeed = true;
};

class LinkOpenerTest : public ::testing::Test {
protected:
    LinkOpenerTest() {
        auto fake = std::make_unique<FakeSpawner>();
        // The raw pointer is taken before ownership moves into the opener, so it may be used only
        // while the opener keeps the spawner alive.
        spawner = fake.get();
        opener = std::make_unique<LinkOpener>(std::move(fake));
        Log::setEcho(false);
    }
    // The echo setting is static and outlives the fixture, so it is switched back on for the tests
    // that follow.
    ~LinkOpenerTest() override { Log::setEcho(true); }

    FakeSpawner* spawner;
    std::unique_ptr<LinkOpener> opener;
};

TEST_F(LinkOpenerTest, AcceptedLinksStartTheOpenerWithTheLinkAsOneArgument) {
    const char* links[] = {
        "https://forum.zelvane.example.org/",
        "http://example.org",
        "HTTPS://Example.org/Path?a=1&b=2#top",
        "mailto:feedback@zelvane.example.org?subject=Zelvane",
        "https://example.org/a%20b",
    };
    for (const char* link : links) {
        SCOPED_TRACE(link);
        spawner->calls.clear();
        EXPECT_TRUE(opener->openUrl(link));
        ASSERT_EQ(spawner->calls.size(), 1u);
        // The link arrives unchanged, capitals and '&' included, as a single element of the
        // argument list.
        EXPECT_EQ(spawner->calls[0], (std::vector<std::string>{"xdg-open", link}));
    }
}

TEST_F(LinkOpenerTest, RefusedLinksStartNothingAndAreLogged) {
    const std::string refused[] = {
        "",
        "file:///etc/passwd",
        "FILE:///home/x/.ssh/id_rsa",
        "javascript:alert(1)",
        "data:text/html,hello",
        "ftp://example.org/",
        "example.org",
        "https:",
        "https:example.org",
        "https:///path",
        "mailto:",
        "mailto:?subject=x",
        "https://example.org/;rm -rf ~",
        "https://example.org/`id`",
        "https://example.org/$(id)",
        "https://example.org/a|b",
        "https://example.org/a>b",
        "https://example.org/a<b",
        "https://example.org/a'b",
        "https://example.org/a\"b",
        "https://example.org/a\\b",
        "https://example.org/a b",
        "https://example.org/\nid",
        std::string("https://example.org/\0x", 22),
        "https://example.org/%zz",
        "https://example.org/%4",
        "https://example.org/\xc3\xa8",
        "https://example.org/" + std::string(3000, 'a'),
    };
    for (const auto& link : refused) {
        SCOPED_TRACE(link);
        Log::Capture capture;
        EXPECT_FALSE(opener->openUrl(link));
        EXPECT_TRUE(capture.contains(LogLevel::Warning, "Link refused"));
    }
    // Nothing clears the list inside the loop, so one check covers every refused link.
    EXPECT_TRUE(spawner->calls.empty());
}

TEST_F(LinkOpenerTest, RefusedLinkIsLoggedWithoutRawControlCharacters) {
    Log::Capture capture;
    opener->openUrl("javascript:x\n\x1b[2J");
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].text.find('\n'), std::string::npos);
    EXPECT_EQ(capture.lines()[0].text.find('\x1b'), std::string::npos);
}

TEST_F(LinkOpenerTest, FailedStartIsReportedAsFailure) {
    // The link itself is acceptable, so the failure comes from the spawner, whose error text must
    // reach the log.
    spawner->succeed = false;
    Log::Capture capture;
    EXPECT_FALSE(opener->openUrl("https://example.org/"));
    EXPECT_TRUE(capture.contains(LogLevel::Error, "fake failure"));
}

class OpenFileTest : public LinkOpenerTest {
protected:
    OpenFileTest() {
        // The folder sits one level below the temporary root, which gives names with ".." a real
        // place to climb to.
        std::filesystem::create_directories(folder() / "sub");
        std::ofstream(folder() / "census.csv") << "a,b\n";
        std::ofstream(folder() / "sub" / "deep file;x.csv") << "x\n";
        std::ofstream(outside.path() / "secret.txt") << "s\n";
        // By its name the link lies inside the folder, but its target does not, so comparing path
        // text alone would accept it.
        std::filesystem::create_symlink(outside.path() / "secret.txt", folder() / "link.txt");
    }
    std::filesystem::path folder() const { return root.path() / "tool"; }

    testing::TempFolder root;
    testing::TempFolder outside;
};

TEST_F(OpenFileTest, FileInsideTheFolderOpensByItsAbsolutePath) {
    struct Case {
        std::filesystem::path name, expected;
    };
    const Case cases[] = {
        {"census.csv", "census.csv"},
        {"sub/deep file;x.csv", "sub/deep file;x.csv"},
        {"sub/../census.csv", "census.csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.string());
        spawner->calls.clear();
        EXPECT_TRUE(opener->openFile(folder(), c.name));
        ASSERT_EQ(spawner->calls.size(), 1u);
        // canonical resolves ".." and links, including any in the temporary folder's own path:
        // "sub/../census.csv" must be opened as the plain path of census.csv.
        const auto expected = std::filesystem::canonical(folder() / c.expected).string();
        EXPECT_EQ(spawner->calls[0], (std::vector<std::string>{"xdg-open", expected}));
    }
}

TEST_F(OpenFileTest, NamesThatLeaveTheFolderOrNameNoFileAreRefused) {
    // Joining the folder with an absolute path yields just the absolute path, so that entry would
    // leave the folder without any "..". "sub" does exist but is a folder, not a file.
    const std::filesystem::path refused[] = {
        "",
        "../tool/../../secret.txt",
        "..",
        (outside.path() / "secret.txt"),
        "link.txt",  // a link that points out of the folder
        "missing.csv",
        "sub",
        "census.csv\nx",
    };
    for (const auto& name : refused) {
        SCOPED_TRACE(name.string());
        Log::Capture capture;
        EXPECT_FALSE(opener->openFile(folder(), name));
        EXPECT_TRUE(capture.contains(LogLevel::Warning, "File not opened"));
    }
    EXPECT_FALSE(opener->openFile(root.path() / "nowhere", "census.csv"));
    EXPECT_TRUE(spawner->calls.empty());
}

TEST(PosixSpawner, StartsAProgramWithoutWaitingAndReapsItLater) {
    PosixSpawner spawner;
    std::string error;
    ASSERT_TRUE(spawner.start({"true"}, &error)) << error;
    // Taken before any call to reapFinished: a started program is expected to count as running
    // until it is reaped, however quickly it ends.
    EXPECT_EQ(spawner.running(), 1u);
    // At most 200 rounds of 10 ms, so a program that never finishes fails the test after about two
    // seconds.
    for (int i = 0; i < 200 && spawner.running() > 0; ++i) {
        spawner.reapFinished();
        if (spawner.running() > 0) ::usleep(10000);
    }
    EXPECT_EQ(spawner.running(), 0u);
}

TEST(PosixSpawner, ArgumentsReachTheProgramUninterpreted) {
    testing::TempFolder tmp;
    // A shell would split this name at the semicolon, and touch would then make a file called just
    // "made", leaving the marker missing.
    const auto marker = tmp.path() / "made; echo hacked > x";
    PosixSpawner spawner;
    std::string error;
    ASSERT_TRUE(spawner.start({"touch", marker.string()}, &error)) << error;
    for (int i = 0; i < 200 && spawner.running() > 0; ++i) {
        spawner.reapFinished();
        if (spawner.running() > 0) ::usleep(10000);
    }
    EXPECT_TRUE(std::filesystem::exists(marker));
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "x"));
}

TEST(PosixSpawner, MissingProgramIsAnError) {
    PosixSpawner spawner;
    std::string error;
    EXPECT_FALSE(spawner.start({"zv-no-such-program-here"}, &error));
    EXPECT_NE(error.find("zv-no-such-program-here"), std::string::npos);
    // An empty argument list names no program, so it must fail as well.
    EXPECT_FALSE(spawner.start({}, &error));
}

}  // namespace
}  // namespace zv
