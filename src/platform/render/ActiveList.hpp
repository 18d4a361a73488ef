// The live, enabled instances of one component type, kept by their onEnable / onDisable, so that the
// renderer walks them without searching the scene. Each entry gets a rising serial when it joins:
// the draw order of otherwise equal entries is the order in which they were enabled.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"

namespace zv {

template <class T>
class ActiveList {
public:
    struct Entry {
        T* item;
        std::uint64_t serial;
    };
    void add(T* item) {
        if (std::none_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.item == item; }))
            entries_.push_back({item, next_++});
    }
    // Keeps the others in their order.
    void remove(T* item) {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.item == item; }),
                       entries_.end());
    }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    std::uint64_t next_ = 1;
};

// The one list per type, and the join/leave rules its components share: only objects of the live
// scene join (templates never draw), and a component leaves on disable and on destruction (a scene
// torn down without callbacks must not leave a dangling entry).
template <class T>
struct LiveInstances {
    static ActiveList<T>& list() {
        static ActiveList<T> l;
        return l;
    }
    static void join(T* c) {
        if (c->gameObject().scene().isLive()) list().add(c);
    }
    static void leave(T* c) { list().remove(c); }
};

}  // namespace zv
