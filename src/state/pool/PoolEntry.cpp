/*
 * Runs a pooled object's callbacks one poolable at a time, each guarded on its own so that one
 * that throws does not keep the rest from hearing the call.
 */
#include "state/pool/PoolEntry.hpp"

#include <exception>
#include <string>

#include "platform/core/Log.hpp"

namespace zv {

void PoolEntry::notify(void (IPoolable::*call)()) const {
    for (const Poolable& p : poolables) {
        // Checked on each turn, as an earlier callback may have destroyed this component.
        if (!p.component) continue;
        try {
            (p.poolable->*call)();
        } catch (const std::exception& e) {
            Log::error("Pooled object " + name() + ": a poolable component threw: " + e.what());
        } catch (...) {
            Log::error("Pooled object " + name() + ": a poolable component threw");
        }
    }
}

std::string PoolEntry::name() const {
    return instance ? instance->name() : std::string("null");
}

}  // namespace zv
