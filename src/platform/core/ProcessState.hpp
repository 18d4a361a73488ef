// Process-wide state that outlives any Engine: the services, the localization, the resource
// caches, the log's echo, the shared random stream, and the game's class-wide fields. One call,
// resetProcessState(), brings all of it back to its start values; the app makes it as it ends and
// the test harness as each harness goes, so no test sees what the one before it left.
//
// The core knows none of that state by name. An engine module adds its reset the first time it
// makes its state; a game subsystem adds the resets of its class-wide fields from its
// registration function. Main thread only.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace zv {

// Adds `reset` under `name`; adding a name again replaces its reset and keeps its place. Returns
// true, so a state accessor can add its reset once:
//   [[maybe_unused]] static const bool resettable = addProcessReset("Services", &Services::reset);
bool addProcessReset(std::string name, std::function<void()> reset);

// Runs the core's own resets (log echo on, resource caches emptied, random stream back to its
// start seed), then every added one in the order added. The list of resets itself stays. Call it
// with no Engine alive: scene objects that a reset drops must already be gone.
void resetProcessState();

// The names added so far, in order.
std::vector<std::string> processResetNames();

}  // namespace zv
