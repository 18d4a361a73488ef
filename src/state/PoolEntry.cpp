/*
 * Runs one IPoolable call over the entry's components in list order, logging whatever a component
 * throws so that the ones after it still get their call.
 */
#include "state/PoolEntry.hpp"

#include <exception>

#include "platform/core/Log.hpp"

namespace zv {

void PoolEntry::notify(void (IPoolable::*call)()) const {
    for (const Poolable& p : poolables) {
        if (!p.component) continue;
        try {
            (p.poolable->*call)();
        } catch (const std::exception& e) {
            Log::error("Pooled object " + instance->name() + ": a poolable component threw: " + e.what());
        } catch (...) {
            Log::error("Pooled object " + instance->name() + ": a poolable component threw");
        }
    }
}

}  // namespace zv
