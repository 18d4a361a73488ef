/*
 * Sends one message at each of several SDL priorities and checks that exactly one line, with the
 * mapped level and an SDL prefix, reaches the project log. The SDL category priority and the log
 * echo outlive the test, so both are changed before the loop and put back after it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/core/Log.hpp"
#include "platform/render/SdlLog.hpp"

namespace zv {
namespace {

TEST(SdlLog, EveryPriorityLandsInTheLogAtItsLevel) {
    struct Case {
        SDL_LogPriority priority;
        LogLevel level;
    };
    const Case cases[] = {
        {SDL_LOG_PRIORITY_INFO, LogLevel::Info},    {SDL_LOG_PRIORITY_WARN, LogLevel::Warning},
        {SDL_LOG_PRIORITY_ERROR, LogLevel::Error},  {SDL_LOG_PRIORITY_CRITICAL, LogLevel::Error},
        {SDL_LOG_PRIORITY_VERBOSE, LogLevel::Info},
    };
    routeSdlLog();
    const SDL_LogPriority before = SDL_LogGetPriority(SDL_LOG_CATEGORY_APPLICATION);
    // SDL drops lines below a category's priority before any output function sees them.
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_VERBOSE);
    Log::setEcho(false);
    for (const Case& c : cases) {
        // A fresh capture per case keeps the count at one; a shared one would still hold the
        // earlier cases' lines.
        Log::Capture log;
        SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, c.priority, "audio device %d lost", 3);
        ASSERT_EQ(log.lines().size(), 1u) << c.priority;
        EXPECT_EQ(log.lines()[0].level, c.level) << c.priority;
        EXPECT_EQ(log.lines()[0].text, "SDL: audio device 3 lost");
    }
    Log::setEcho(true);
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, before);
}

}  // namespace
}  // namespace zv
