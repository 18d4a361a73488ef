/*
 * Checks the registry of named callbacks that resetProcessState runs, and the core state it
 * restores. The registry outlives a single test, so tests that register a lambda over a local
 * replace it with an empty callback before they return.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ProcessState.hpp"
#include "platform/core/Random.hpp"
#include "support/Harness.hpp"

namespace zv {
namespace {

// Adding a name again swaps its callback but keeps its slot, so primo, secondo, primo runs as
// "primo di nuovo", "secondo".
TEST(ProcessState, ResetsRunInTheOrderAddedAndANameAddedAgainKeepsItsPlace) {
    std::vector<std::string> ran;
    addProcessReset("prova.primo", [&] { ran.push_back("primo"); });
    addProcessReset("prova.secondo", [&] { ran.push_back("secondo"); });
    addProcessReset("prova.primo", [&] { ran.push_back("primo di nuovo"); });
    resetProcessState();
    EXPECT_EQ(ran, (std::vector<std::string>{"primo di nuovo", "secondo"}));

    const auto names = processResetNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "prova.primo"), 1);
    // Later tests in this program must not write into `ran`.
    addProcessReset("prova.primo", {});
    addProcessReset("prova.secondo", {});
}

TEST(ProcessState, TheCoresOwnStateComesBack) {
    // Seeding and drawing move the shared generator off its start, so the reset has something to
    // undo.
    Random::initState(7);
    const float drawnAfterSeven = Random::value();
    Log::setEcho(false);
    resetProcessState();

    // Echo was off before the reset, so text on stderr proves that the reset turned it on again.
    testing::internal::CaptureStderr();
    Log::info("echoed again");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("echoed again"), std::string::npos);

    RandomGenerator fromStart(Random::kStartSeed);
    EXPECT_EQ(Random::value(), fromStart.value());
    EXPECT_NE(drawnAfterSeven, RandomGenerator(Random::kStartSeed).value());
}

TEST(ProcessState, AHarnessResetsAsItGoesAndWarnsNobody) {
    std::vector<std::string> ran;
    addProcessReset("prova.harness", [&] { ran.push_back("reset"); });
    Log::Capture log;
    {
        test::Harness h;
        h.frames(1);
        // Still empty after a frame: the single reset comes when the harness is destroyed at the
        // closing brace.
        EXPECT_TRUE(ran.empty());
    }
    EXPECT_EQ(ran, std::vector<std::string>{"reset"});
    EXPECT_FALSE(log.contains(LogLevel::Warning, "Process state reset"));
    addProcessReset("prova.harness", {});
}

TEST(ProcessState, AResetWithALiveEngineIsLogged) {
    Log::Capture log;
    Log::setEcho(false);
    {
        Engine engine;
        resetProcessState();
    }
    EXPECT_TRUE(log.contains(LogLevel::Warning, "Process state reset while an engine runs"));
    Log::setEcho(true);
}

}  // namespace
}  // namespace zv
