/*
 * Checks the static Services facade with its default services and with a replaced one. Each test
 * starts from a reset facade whose data folder is temporary, makes a call, and has to pump before
 * an answer reaches its callback. This state is shared by the whole process, so the fixture resets
 * it on both sides of a test.
 */
#include <gtest/gtest.h>

#include <optional>

#include "TempFolder.hpp"
#include "platform/core/Log.hpp"
#include "platform/services/LocalReviewService.hpp"
#include "platform/services/Services.hpp"

namespace zv {
namespace {

class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() {
        // The reset comes first because it also drops a data folder override; the other order
        // would lose the temporary folder.
        Services::reset();
        Services::device().setDataFolder(tmp.path());
    }
    // This body runs before tmp is destroyed, so the services are reset while their folder still
    // exists.
    ~ServicesTest() override { Services::reset(); }

    testing::TempFolder tmp;
};

TEST_F(ServicesTest, DefaultsUseTheDataFolderAndAnswerOnPump) {
    std::optional<bool> signedIn;
    Services::playGames().authenticate([&](bool ok) { signedIn = ok; });
    EXPECT_FALSE(signedIn.has_value());
    Services::pump(0.016);
    EXPECT_EQ(signedIn, true);
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "play-games.json"));
    auto id = Services::settings().playGames.leaderboardId("endless");
    ASSERT_TRUE(id.has_value());
    std::optional<bool> reported;
    Services::playGames().reportScore(*id, 1234, [&](bool ok) { reported = ok; });
    Services::pump(0.016);
    EXPECT_EQ(reported, true);
}

TEST_F(ServicesTest, PumpAdvancesTheReviewNotice) {
    ReviewInfo flow;
    Services::review().requestReviewFlow([&](bool, ReviewInfo info) { flow = info; });
    Services::pump(0.016);
    Services::review().launchReviewFlow(flow, {});
    Services::pump(0.016);
    EXPECT_TRUE(Services::review().noticeShowing());
    Services::pump(Services::settings().review.noticeSeconds);
    EXPECT_FALSE(Services::review().noticeShowing());
}

TEST_F(ServicesTest, ReplacementIsUsedUntilReset) {
    auto own = std::make_unique<LocalReviewService>(ReviewSettings{"own", 1.0}, Services::mainThread());
    // Taken before the move, since own is null afterwards and the address is needed for the
    // comparison.
    auto* raw = own.get();
    Services::replaceReview(std::move(own));
    EXPECT_EQ(&Services::review(), raw);
    Services::reset();
    EXPECT_NE(dynamic_cast<LocalReviewService*>(&Services::review()), nullptr);
}

TEST_F(ServicesTest, ResetDropsQueuedCallbacksAndTheDataFolderOverride) {
    bool ran = false;
    Services::mainThread().post([&] { ran = true; });
    Services::reset();
    Services::pump(0.016);
    EXPECT_FALSE(ran);
    EXPECT_NE(Services::device().dataFolder(), tmp.path());
}

TEST_F(ServicesTest, SettingsFileCanBeReplaced) {
    Log::Capture capture;
    Services::setSettingsFile(tmp.path() / "missing.json");
    EXPECT_TRUE(Services::settings().playGames.leaderboards.empty());
    EXPECT_TRUE(capture.contains(LogLevel::Error, "missing.json"));
}

}  // namespace
}  // namespace zv
