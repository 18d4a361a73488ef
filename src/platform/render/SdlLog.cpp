/*
 * Hands SDL a callback that turns each message into one Log line, its priority mapped to a level.
 */
#include "platform/render/SdlLog.hpp"

#include <SDL.h>

#include <string>

#include "platform/core/Log.hpp"

namespace zv {
namespace {

LogLevel levelOf(SDL_LogPriority priority) {
    // Takes in critical as well, which SDL ranks above error.
    if (priority >= SDL_LOG_PRIORITY_ERROR) return LogLevel::Error;
    if (priority == SDL_LOG_PRIORITY_WARN) return LogLevel::Warning;
    return LogLevel::Info;
}

void toLog(void*, int, SDL_LogPriority priority, const char* message) {
    Log::write(levelOf(priority), std::string("SDL: ") + (message ? message : ""));
}

}  // namespace

void routeSdlLog() {
    SDL_LogSetOutputFunction(toLog, nullptr);
}

}  // namespace zv
