/*
 * Holds named reset callbacks in one process-wide list and runs them after the core's own resets.
 * Callers register through addProcessReset, and resetProcessState walks the same list by index,
 * leaving it filled for the next reset.
 */
#include "platform/core/ProcessState.hpp"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/data/Resources.hpp"

namespace zv {
namespace {

struct Entry {
    std::string name;
    std::function<void()> reset;
};

std::vector<Entry>& entries() {
    // Built on first use, so another source file's static initializer can register before main
    // starts.
    static std::vector<Entry> e;
    return e;
}

}  // namespace

bool addProcessReset(std::string name, std::function<void()> reset) {
    auto& e = entries();
    auto it = std::find_if(e.begin(), e.end(), [&](const Entry& x) { return x.name == name; });
    if (it != e.end())
        it->reset = std::move(reset);
    else
        e.push_back({std::move(name), std::move(reset)});
    return true;
}

void resetProcessState() {
    if (Engine::instance()) Log::warning("Process state reset while an engine runs; its scene may point at what goes");
    Log::setEcho(true);
    Resources::clearCache();
    Random::initState(Random::kStartSeed);
    // A reset that adds another (state made while resetting) must not invalidate the walk.
    for (std::size_t i = 0; i < entries().size(); ++i) {
        // Run from a copy: a reset that registers another can reallocate the vector and move the
        // stored function while it executes.
        auto reset = entries()[i].reset;
        if (reset) reset();
    }
}

std::vector<std::string> processResetNames() {
    std::vector<std::string> names;
    for (const Entry& e : entries()) names.push_back(e.name);
    return names;
}

}  // namespace zv
