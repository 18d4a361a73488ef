// zelvane: the command line, then one run of the game (app/Run).
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.hpp"
#include "app/Run.hpp"
#include "platform/core/ProcessState.hpp"
#include "platform/render/SdlLog.hpp"

int main(int argc, char** argv) {
    using namespace zv;
    routeSdlLog();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::parseCommandLine(args, error);
    if (!options) {
        std::fprintf(stderr, "zelvane: %s\n%s", error.c_str(), app::usage());
        return app::kExitBadUsage;
    }
    if (options->help) {
        std::fputs(app::usage(), stdout);
        return app::kExitOk;
    }
    const int code = app::runGame(*options, std::cout, std::cerr);
    // The engine is gone: the services, caches and the game's shared state go now, in one known
    // order, rather than in whatever order the program's statics happen to die.
    resetProcessState();
    return code;
}
