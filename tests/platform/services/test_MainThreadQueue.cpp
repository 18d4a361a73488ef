/*
 * Tests that tasks posted to MainThreadQueue wait for pump(), run in posting order and cannot stop
 * one another by throwing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/services/MainThreadQueue.hpp"

namespace zv {

TEST(MainThreadQueue, RunsInOrderOnlyWhenPumped) {
    MainThreadQueue q;
    std::vector<int> seen;
    q.post([&] { seen.push_back(1); });
    q.post([&] { seen.push_back(2); });
    q.post({});  // an empty task is dropped
    EXPECT_TRUE(seen.empty());
    // The empty task is not counted, so neither pending() nor the result of pump() includes it.
    EXPECT_EQ(q.pending(), 2u);
    EXPECT_EQ(q.pump(), 2u);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(q.pump(), 0u);
}

TEST(MainThreadQueue, TaskPostedWhilePumpingWaitsForNextPump) {
    MainThreadQueue q;
    int inner = 0;
    // The inner task is posted while the outer one runs. If the same pump ran it too, a task that
    // posts itself again would keep pump() from ever returning.
    q.post([&] { q.post([&] { ++inner; }); });
    q.pump();
    EXPECT_EQ(inner, 0);
    q.pump();
    EXPECT_EQ(inner, 1);
}

TEST(MainThreadQueue, ThrowingTaskIsLoggedAndOthersStillRun) {
    Log::Capture capture;
    MainThreadQueue q;
    bool after = false;
    q.post([] { throw std::runtime_error("boom"); });
    q.post([&] { after = true; });
    q.pump();
    EXPECT_TRUE(after);
    EXPECT_TRUE(capture.contains(LogLevel::Error, "boom"));
}

TEST(MainThreadQueue, ClearDropsWaitingTasks) {
    MainThreadQueue q;
    bool ran = false;
    q.post([&] { ran = true; });
    q.clear();
    q.pump();
    EXPECT_FALSE(ran);
}

}  // namespace zv
