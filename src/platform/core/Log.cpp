/*
 * Writes each log line to stderr and to every live Capture under one mutex. Captures register
 * themselves on construction and leave the shared list on destruction, while write copies the text
 * into each of them. The query methods then do plain, case-sensitive substring searches over the
 * recorded lines.
 */
#include "platform/core/Log.hpp"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace zv {
namespace {

// Function-local statics are created on first use, so logging also works during the static
// initialisation of other source files. The mutex is not recursive: code holding it must not log.
std::mutex& logMutex() {
    static std::mutex m;
    return m;
}
std::vector<Log::Capture*>& captures() {
    static std::vector<Log::Capture*> c;
    return c;
}
bool& echo() {
    static bool on = true;
    return on;
}
const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

}  // namespace

void Log::write(LogLevel level, std::string_view text) {
    std::lock_guard lock(logMutex());
    for (Capture* c : captures()) c->lines_.push_back({level, std::string(text)});
    // A string_view need not end in a null character, so the length is passed explicitly.
    if (echo()) std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(text.size()), text.data());
}

void Log::setEcho(bool on) {
    std::lock_guard lock(logMutex());
    echo() = on;
}

Log::Capture::Capture() {
    std::lock_guard lock(logMutex());
    captures().push_back(this);
}

Log::Capture::~Capture() {
    std::lock_guard lock(logMutex());
    auto& c = captures();
    // Removal goes by address, so captures may end in any order.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool Log::Capture::contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}

bool Log::Capture::contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const LogLine& l) { return l.level == level && l.text.find(text) != std::string::npos; });
}

// Counts matching lines, not occurrences: a line holding the text twice adds one.
int Log::Capture::count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                          [&](const LogLine& l) { return l.text.find(text) != std::string::npos; }));
}

}  // namespace zv
