/*
 * Tests a review flow that shows a timed notice instead of a store dialog. A request delivers a
 * ReviewInfo through the queue, a launch uses that value up and starts the notice, and update()
 * counts its time down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "platform/core/Log.hpp"
#include "platform/services/LocalReviewService.hpp"

namespace zv {
namespace {

class LocalReviewTest : public ::testing::Test {
protected:
    LocalReviewTest() : review({"Thanks!", 2.0}, queue) { Log::setEcho(false); }
    ~LocalReviewTest() override { Log::setEcho(true); }

    ReviewInfo request() {
        std::optional<ReviewInfo> got;
        review.requestReviewFlow([&](bool ok, ReviewInfo info) {
            EXPECT_TRUE(ok);
            got = info;
        });
        // Nothing may arrive before the pump, so a caller never gets its answer inside the request
        // itself.
        EXPECT_FALSE(got.has_value());
        queue.pump();
        EXPECT_TRUE(got.has_value());
        return got.value_or(ReviewInfo{});
    }
    std::optional<bool> launch(ReviewInfo info) {
        std::optional<bool> got;
        review.launchReviewFlow(info, [&](bool ok) { got = ok; });
        queue.pump();
        return got;
    }

    // Declared before review, whose constructor takes it, so it is built first and destroyed last.
    MainThreadQueue queue;
    LocalReviewService review;
};

TEST_F(LocalReviewTest, RequestThenLaunchShowsTheNoticeForItsTime) {
    ReviewInfo info = request();
    EXPECT_EQ(review.requestCount(), 1);
    EXPECT_FALSE(review.noticeShowing());
    EXPECT_EQ(launch(info), true);
    EXPECT_TRUE(review.noticeShowing());
    EXPECT_EQ(review.noticeText(), "Thanks!");
    review.update(1.5);
    EXPECT_TRUE(review.noticeShowing());
    // 1.5 and 0.6 add up to 2.1 seconds, just past the 2.0 given to the service.
    review.update(0.6);
    EXPECT_FALSE(review.noticeShowing());
    EXPECT_EQ(review.noticeText(), "");
}

TEST_F(LocalReviewTest, LaunchNeedsAFreshRequest) {
    EXPECT_EQ(launch(ReviewInfo{}), false);
    // A made-up value that no request handed out is refused like the default one.
    EXPECT_EQ(launch(ReviewInfo{12345}), false);
    ReviewInfo info = request();
    EXPECT_EQ(launch(info), true);
    EXPECT_EQ(launch(info), false);  // each flow launches once
    EXPECT_EQ(review.launchCount(), 1);
}

TEST_F(LocalReviewTest, BadFrameTimesDoNotEndOrStretchTheNotice) {
    EXPECT_EQ(launch(request()), true);
    review.update(-5.0);
    review.update(NAN);
    EXPECT_TRUE(review.noticeShowing());
}

}  // namespace
}  // namespace zv
