// The one logging funnel: engine, libraries and game all write here.
// Lines go to stderr with their level; tests capture them and assert on the game's own texts.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zv {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void log(std::string_view text) { write(LogLevel::Info, text); }
    static void info(std::string_view text) { write(LogLevel::Info, text); }
    static void warning(std::string_view text) { write(LogLevel::Warning, text); }
    static void error(std::string_view text) { write(LogLevel::Error, text); }
    static void write(LogLevel level, std::string_view text);

    // Turns the stderr echo off or on (tests that expect many errors keep the output short).
    static void setEcho(bool on);

    // While a Capture lives, every line is also recorded in it. Captures nest.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        const std::vector<LogLine>& lines() const { return lines_; }
        // True when some line contains the text (at the given level, or any level).
        bool contains(std::string_view text) const;
        bool contains(LogLevel level, std::string_view text) const;
        int count(std::string_view text) const;
        void clear() { lines_.clear(); }

    private:
        friend class Log;
        std::vector<LogLine> lines_;
    };
};

}  // namespace zv
