// The zelvane command line.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zv::app {

struct Options {
    bool headless = false;
    bool help = false;
    int frames = -1;    // < 0: run until quit
    std::string scene;  // empty: the first scene of the build list
    std::string dataDir;
    std::string assets;
    std::string screenshot;
    std::optional<std::uint32_t> seed;  // the generator's seed and the headless clock's start
    std::string input;                  // a file of timed input events
    std::string expectScene;            // stop with success once this scene is active
    bool bot = false;                   // the pilot plays (Pilota)
    bool botNoDodge = false;            // ... and never dodges
};

// nullopt with `error` set for a bad command line.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* usage();

}  // namespace zv::app
