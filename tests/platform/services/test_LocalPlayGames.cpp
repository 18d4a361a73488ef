/*
 * Tests a games client that keeps sign-in, achievements and best scores in a local profile file.
 * Answers travel through a MainThreadQueue: result() makes a call, checks that its callback has
 * not run yet, pumps the queue and returns what arrived. Each client() call builds a new object on
 * the same profile path, so a second client shows what was really saved. Reports are refused while
 * signed out, so a test that expects one to succeed calls signIn first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <optional>

#include "TempFolder.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/LocalPlayGames.hpp"

namespace zv {
namespace {

// The order matters: tests address rows by index, with 0 for combo5 and board_medium and 1 for
// boss1 and board_endless. Scores are reported by a board's id, not by its key.
PlayGamesSettings testSettings() {
    PlayGamesSettings s;
    s.achievements = {{"combo5", "Combo of 5"}, {"boss1", "First boss"}};
    s.leaderboards = {{"medium", "board_medium", "Medium"}, {"endless", "board_endless", "Endless"}};
    return s;
}

class LocalPlayGamesTest : public ::testing::Test {
protected:
    LocalPlayGamesTest() { Log::setEcho(false); }
    ~LocalPlayGamesTest() override { Log::setEcho(true); }

    // The "data" folder is not created by the fixture, so saving has to make it. One test blocks
    // that by putting a file there.
    std::filesystem::path profile() const { return tmp.path() / "data" / LocalPlayGames::profileFileName; }
    std::unique_ptr<LocalPlayGames> client(PlayGamesSettings s = testSettings()) {
        return std::make_unique<LocalPlayGames>(std::move(s), profile(), queue);
    }
    // Runs a call whose result arrives through the queue and returns that result.
    template <typename Call>
    std::optional<bool> result(Call call) {
        // Empty means that no answer came, which differs from an answer of false. The callback
        // refers to this local variable, so it must run during the pump below and not after the
        // return.
        std::optional<bool> got;
        call([&](bool ok) { got = ok; });
        EXPECT_FALSE(got.has_value()) << "the callback ran before the queue was pumped";
        queue.pump();
        return got;
    }
    void signIn(PlayGamesClient& c) {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(result([&](auto cb) { c.authenticate(cb); }), true);
    }

    testing::TempFolder tmp;
    MainThreadQueue queue;
};

TEST_F(LocalPlayGamesTest, SignInAnswersLaterAndIsRemembered) {
    auto c = client();
    c->configure();
    c->activate();
    EXPECT_TRUE(c->isActive());
    EXPECT_FALSE(c->isAuthenticated());
    signIn(*c);
    EXPECT_TRUE(c->isAuthenticated());
    EXPECT_TRUE(client()->isAuthenticated());  // the next run finds the player signed in
    c->signOut();
    EXPECT_FALSE(c->isAuthenticated());
    EXPECT_FALSE(client()->isAuthenticated());
}

TEST_F(LocalPlayGamesTest, FailingSettingRefusesSignInAndSignsOut) {
    // A successful sign-in is saved first, so the failing one has something to undo in the
    // profile.
    signIn(*client());
    auto s = testSettings();
    s.signInFails = true;
    auto c = client(s);
    EXPECT_EQ(result([&](auto cb) { c->authenticate(cb); }), false);
    EXPECT_FALSE(c->isAuthenticated());
    EXPECT_FALSE(client()->isAuthenticated());
}

TEST_F(LocalPlayGamesTest, LeaderboardKeepsTheBestScore) {
    auto c = client();
    signIn(*c);
    struct Step {
        std::int64_t score, best;
    };
    // A lower score, even a negative one, is accepted with true but leaves the best alone: after
    // 500, a 300 keeps 500. Nine billion does not fit in 32 bits, so it shows that scores keep
    // their full 64-bit width.
    const Step steps[] = {{500, 500}, {300, 500}, {9000000000LL, 9000000000LL}, {-1, 9000000000LL}};
    for (const auto& s : steps) {
        EXPECT_EQ(result([&](auto cb) { c->reportScore("board_medium", s.score, cb); }), true);
        EXPECT_EQ(c->leaderboards()[0].best, s.best);
    }
    // A board without a score has no best at all, which is not the same as a best of 0.
    EXPECT_FALSE(c->leaderboards()[1].best.has_value());
    EXPECT_EQ(client()->leaderboards()[0].best, 9000000000LL);  // kept in the profile
}

TEST_F(LocalPlayGamesTest, AchievementProgressOnlyGoesUpAndUnlocksAt100) {
    auto c = client();
    signIn(*c);
    struct Step {
        double report, progress;
        bool unlocked;
    };
    // Progress is the highest value reported: 40, then 20, stays at 40. Reaching 100 unlocks, and
    // a later 0 takes back neither the progress nor the unlocking.
    const Step steps[] = {{40, 40, false}, {20, 40, false}, {100, 100, true}, {0, 100, true}};
    for (const auto& s : steps) {
        EXPECT_EQ(result([&](auto cb) { c->reportProgress("combo5", s.report, cb); }), true);
        EXPECT_DOUBLE_EQ(c->achievements()[0].progress, s.progress);
        EXPECT_EQ(c->achievements()[0].unlocked, s.unlocked);
    }
    EXPECT_TRUE(client()->achievements()[0].unlocked);
    EXPECT_FALSE(client()->achievements()[1].unlocked);
}

TEST_F(LocalPlayGamesTest, ReportsFailWhenSignedOutUnknownOrNotANumber) {
    auto c = client();
    Log::Capture capture;
    EXPECT_EQ(result([&](auto cb) { c->reportScore("board_medium", 10, cb); }), false);
    EXPECT_EQ(result([&](auto cb) { c->reportProgress("combo5", 100, cb); }), false);
    signIn(*c);
    EXPECT_EQ(result([&](auto cb) { c->reportScore("no_such_board", 10, cb); }), false);
    EXPECT_EQ(result([&](auto cb) { c->reportProgress("no_such_achievement", 100, cb); }), false);
    // NaN compares false with every number, so a plain range check could let it through into the
    // profile.
    EXPECT_EQ(result([&](auto cb) { c->reportProgress("combo5", NAN, cb); }), false);
    EXPECT_TRUE(capture.contains(LogLevel::Error, "no_such_board"));
    EXPECT_FALSE(c->leaderboards()[0].best.has_value());
    EXPECT_DOUBLE_EQ(c->achievements()[0].progress, 0.0);
    c->reportScore("board_medium", 1, {});  // a caller may ignore the result
    queue.pump();
}

TEST_F(LocalPlayGamesTest, ScreensAreRequestedOnlyWhenSignedIn) {
    auto c = client();
    c->showAchievements();
    EXPECT_EQ(c->requestedScreen(), PlayGamesScreen::None);
    signIn(*c);
    c->showAchievements();
    EXPECT_EQ(c->requestedScreen(), PlayGamesScreen::Achievements);
    c->showLeaderboards();
    EXPECT_EQ(c->requestedScreen(), PlayGamesScreen::Leaderboards);
    c->closeScreen();
    EXPECT_EQ(c->requestedScreen(), PlayGamesScreen::None);
    // A screen is left requested on purpose, so that signing out has one to withdraw.
    c->showLeaderboards();
    c->signOut();
    EXPECT_EQ(c->requestedScreen(), PlayGamesScreen::None);
}

TEST_F(LocalPlayGamesTest, ScreenRowsFollowTheSettingsOrder) {
    auto rows = client()->leaderboards();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].key, "medium");
    EXPECT_EQ(rows[1].id, "board_endless");
    EXPECT_EQ(rows[1].title, "Endless");
    auto achievements = client()->achievements();
    ASSERT_EQ(achievements.size(), 2u);
    EXPECT_EQ(achievements[1].title, "First boss");
}

TEST_F(LocalPlayGamesTest, BrokenProfileIsLoggedAndReplaced) {
    // In order: text that does not parse, valid JSON that is not an object, an object with a wrong
    // type in each field, and a score above the signed 64-bit maximum of 9223372036854775807.
    const char* broken[] = {
        "{not json",
        "[1, 2]",
        R"({"signedIn": "yes", "achievements": {"combo5": "lots"}, "bestScores": {"board_medium": 1.5}})",
        R"({"signedIn": true, "bestScores": {"board_medium": 18446744073709551615}})",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        std::filesystem::create_directories(profile().parent_path());
        // Opening the stream truncates the file, which discards the good profile saved by the
        // previous round.
        std::ofstream(profile()) << text;
        // The capture starts before the client is built, so it also catches messages logged while
        // the profile loads.
        Log::Capture capture;
        auto c = client();
        EXPECT_FALSE(c->leaderboards()[0].best.has_value());
        EXPECT_DOUBLE_EQ(c->achievements()[0].progress, 0.0);
        EXPECT_FALSE(capture.lines().empty());
        signIn(*c);
        EXPECT_EQ(result([&](auto cb) { c->reportScore("board_medium", 7, cb); }), true);
        EXPECT_EQ(client()->leaderboards()[0].best, 7);
    }
}

TEST_F(LocalPlayGamesTest, UnsavableProfileReportsFailure) {
    // A plain file named "data" makes it impossible to create the profile's folder. The sign-in
    // must then answer false and leave the player signed out, so memory does not claim what was
    // never saved.
    std::ofstream(tmp.path() / "data") << "a file where the folder should be";
    auto c = client();
    Log::Capture capture;
    EXPECT_EQ(result([&](auto cb) { c->authenticate(cb); }), false);
    EXPECT_FALSE(c->isAuthenticated());
    EXPECT_TRUE(capture.contains(LogLevel::Error, "profile not saved"));
}

}  // namespace
}  // namespace zv
