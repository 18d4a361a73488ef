// A list of listeners called in the order they were added. Listeners may add or remove listeners
// (the change applies from the next invoke).
#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace zv {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int add(Listener fn) {
        int id = nextId_++;
        listeners_.push_back({id, std::move(fn)});
        return id;
    }
    void remove(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void clear() { listeners_.clear(); }
    std::size_t size() const { return listeners_.size(); }
    bool empty() const { return listeners_.empty(); }
    void invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& e : copy) e.fn(args...);
    }

private:
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace zv
