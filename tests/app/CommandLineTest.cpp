// The command line that tests and CI drive: options as parsed, and whole headless runs as
// `zelvane --headless ...` makes them (the summary line, the expected scene, input files, seeds).
#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Run.hpp"
#include "support/Harness.hpp"

namespace zv::app {
namespace {

// Checks a table of lines for the exact error text, then looks at the parsed values of a few good
// lines.
TEST(CommandLine, OptionsAndTheirFaults) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // "" when the line is good
    };
    // 4294967295 is the largest 32-bit unsigned value and the row after it is one more, so the
    // pair pins both sides of the upper limit.
    const std::vector<Case> cases{
        {{"--headless", "--seed", "42", "--input", "in.json", "--expect-scene", "Start"}, ""},
        {{"--help"}, ""},
        {{"--bot-no-dodge"}, ""},
        {{"--seed", "4294967295"}, ""},
        {{"--seed", "4294967296"}, "--seed needs a whole number from 0 to 4294967295"},
        {{"--seed", "-1"}, "--seed needs a whole number from 0 to 4294967295"},
        {{"--seed", "x"}, "--seed needs a whole number from 0 to 4294967295"},
        {{"--input"}, "--input needs a value"},
        {{"--expect-scene"}, "--expect-scene needs a value"},
        {{"--bogus"}, "unknown argument: --bogus"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message from an earlier row cannot be mistaken for
        // this one's.
        std::string error;
        auto o = parseCommandLine(c.args, error);
        // The first character of an empty string is its terminator, so !*c.error is true just for
        // the good lines: options must come back exactly when no error is expected.
        EXPECT_EQ(o.has_value(), !*c.error) << c.args.front();
        EXPECT_EQ(error, c.error) << c.args.front();
    }
    std::string error;
    auto o = parseCommandLine({"--headless", "--seed", "42", "--input", "in.json", "--expect-scene", "Start"}, error);
    // Fatal, because the next lines dereference the result.
    ASSERT_TRUE(o);
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->input, "in.json");
    EXPECT_EQ(o->expectScene, "Start");
    EXPECT_TRUE(parseCommandLine({"--help"}, error)->help);
    auto careless = parseCommandLine({"--bot-no-dodge"}, error);
    EXPECT_TRUE(careless->bot && careless->botNoDodge) << "the careless pilot is the pilot too";
    EXPECT_NE(std::string(usage()).find("--expect-scene NAME"), std::string::npos);
}

// Whole runs, each with its own data folder.
class Runs : public ::testing::Test {
protected:
    struct Result {
        int status;
        std::string out, err;
    };
    // Parses the arguments and plays one run, capturing both streams. The counter names the data
    // folder and then rises, giving "0", "1", "2", so nothing saved by one run reaches the next
    // within a test.
    Result run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--headless", "--data-dir", (data.path() / std::to_string(runs++)).string()});
        std::string error;
        auto o = parseCommandLine(args, error);
        EXPECT_TRUE(o) << error;
        std::ostringstream out, err;
        // A line that does not parse is not run; -1 marks that case, next to the failure already
        // recorded above.
        const int status = o ? runGame(*o, out, err) : -1;
        return {status, out.str(), err.str()};
    }
    std::string write(const std::string& name, const std::string& text) {
        auto file = data.path() / name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before its path is handed out.
        std::ofstream(file) << text;
        return file.string();
    }
    // Without a newline, find() gives npos and substr() returns the whole text.
    static std::string summaryOf(const std::string& out) { return out.substr(0, out.find('\n')); }

    // GoogleTest makes a new fixture object for each test, so the folder is new and the counter
    // starts at 0 each time.
    test::TempFolder data;
    int runs = 0;
};

// The cover waits 2 s before it moves on by itself; a tap moves it within 1 s.
constexpr const char* kTap = R"([{"frame": 3, "kind": "pointerDown", "at": [0.5, 0.5]},
                                {"frame": 5, "kind": "pointerUp", "at": [0.5, 0.5]}])";

TEST_F(Runs, AScriptedTapMovesTheCoverToTheMenu) {
    const std::string tap = write("tap.json", kTap);
    Result r = run({"--scene", "Cover", "--frames", "30", "--input", tap, "--expect-scene", "Start"});
    EXPECT_EQ(r.status, kExitOk) << r.err;
    EXPECT_NE(r.out.find("in scene \"Start\""), std::string::npos) << r.out;
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(r.out.rfind("zelvane: ran ", 0), 0u) << r.out;
    EXPECT_EQ(r.out.find("ran 30 frames"), std::string::npos) << "stops as soon as the scene is active";

    // The control run: with the same frame limit but no tap it stays in "Cover", so the change
    // above came from the tap.
    Result untouched = run({"--scene", "Cover", "--frames", "30", "--expect-scene", "Start"});
    EXPECT_EQ(untouched.status, kExitFailed);
    EXPECT_NE(untouched.err.find("the run ended in scene \"Cover\""), std::string::npos) << untouched.err;
}

// The results screen stores a planet's result as it starts: a run that stopped the moment the
// scene became active would end before that, and the next run would find no result.
TEST_F(Runs, TheExpectedSceneRunsItsFirstFrameBeforeTheRunStops) {
    // Read before run() raises the counter, so it names the folder that the next run will use.
    const auto folder = data.path() / std::to_string(runs);
    Result r = run({"--scene", "Start", "--frames", "30", "--expect-scene", "Start"});
    EXPECT_EQ(r.status, kExitOk) << r.err;
    // The expected scene is the starting scene here, yet one full frame is still counted before
    // the stop.
    EXPECT_NE(r.out.find("ran 1 frames"), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(folder / "dati.data")) << "the scene's holder saved as it started";
}

// Within 400 frames the cover moves on to "Start" by itself, so the error has to name the scene at
// the end, not the one the run began in.
TEST_F(Runs, ASceneNeverReachedNamesTheSceneTheRunEndedIn) {
    Result r = run({"--scene", "Cover", "--frames", "400", "--expect-scene", "Livelli"});
    EXPECT_EQ(r.status, kExitFailed);
    EXPECT_NE(r.out.find("ran 400 frames"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("scene \"Livelli\" was not reached; the run ended in scene \"Start\""), std::string::npos)
        << r.err;
    // The same run with the reachable scene expected succeeds, so the failure above depends on the
    // expected name alone.
    EXPECT_EQ(run({"--scene", "Cover", "--frames", "400", "--expect-scene", "Start"}).status, kExitOk);
}

TEST_F(Runs, ABadInputFileIsRefusedWithOneLineAndStatus2) {
    const std::string bad = write("bad.json", R"([{"time": 0, "kind": "pointerDown", "at": [0.5, 0.5]},
                                                  {"time": 1, "kind": "swipe", "at": [0.5, 0.5]}])");
    Result r = run({"--scene", "Cover", "--frames", "10", "--input", bad});
    EXPECT_EQ(r.status, kExitBadUsage);
    // The whole text is compared, so extra output would fail. Events are counted from 1: the
    // faulty "swipe" is the second entry.
    EXPECT_EQ(r.err, "zelvane: " + bad +
                         ": event 2: unknown kind \"swipe\" (pointerDown, pointerMove, pointerUp, "
                         "keyDown, keyUp)\n");
    // No summary line either: the file is refused before a run is reported.
    EXPECT_EQ(r.out, "");
    Result missing = run({"--scene", "Cover", "--input", (data.path() / "none.json").string()});
    EXPECT_EQ(missing.status, kExitBadUsage);
    EXPECT_NE(missing.err.find("none.json: cannot be read"), std::string::npos) << missing.err;
}

TEST_F(Runs, TheSameSeedAndInputPrintTheSameSummary) {
    const std::string tap = write("tap.json", kTap);
    const std::vector<std::string> args{"--scene", "Start", "--frames", "300", "--seed", "7", "--input", tap};
    // Each call gets its own data folder, so the second run cannot pick up what the first one
    // saved.
    Result a = run(args), b = run(args);
    EXPECT_EQ(a.status, kExitOk);
    EXPECT_EQ(summaryOf(a.out), summaryOf(b.out));
}

TEST_F(Runs, AScreenshotRunWritesItsLastFrame) {
    const std::string png = (data.path() / "cover.png").string();
    Result r = run({"--scene", "Cover", "--frames", "20", "--screenshot", png});
    EXPECT_EQ(r.status, kExitOk) << r.err;
    EXPECT_NE(r.out.find("zelvane: wrote " + png), std::string::npos) << r.out;
    // A floor on the size, not a check of the picture: it rules out an empty or stub file.
    // file_size() throws if the file does not exist, which also fails the test.
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

}  // namespace
}  // namespace zv::app
