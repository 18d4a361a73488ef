// One run of the game as the command line asks for it: the engine, its systems, the start scene,
// then a window run on the real clock or a headless run of fixed frames, and the summary line
// "zelvane: ran N frames (T s of game time) in scene "S" with K objects".
#pragma once
#include <ostream>

#include "app/CommandLine.hpp"

namespace zv::app {

// Exit statuses of a run.
enum ExitStatus : int { kExitOk = 0, kExitFailed = 1, kExitBadUsage = 2 };

// Runs the game; the summary and the written picture go to `out`, faults to `err`. Returns kExitOk;
// kExitFailed when the start scene cannot load, the picture cannot be written or the expected scene
// was not reached; kExitBadUsage when the input file is refused.
int runGame(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace zv::app
