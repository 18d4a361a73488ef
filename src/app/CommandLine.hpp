// The zelvane command line.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace zv::app {

struct Options {
    bool headless = false;
    int frames = -1;    // < 0: run until quit
    std::string scene;  // empty: the first scene of the build list
    std::string dataDir;
    std::string assets;
    std::string screenshot;
    bool bot = false;  // the pilot plays (Pilota)
};

// nullopt with `error` set for a bad command line.
std::optional<Options> parseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* usage();

}  // namespace zv::app
