// Results that the services deliver "later, on the main thread".
// A service posts its callback here instead of calling it at once; the engine's frame loop calls
// `pump()` once per frame (through `Services::pump`), so a callback never runs inside the call
// that asked for it and always runs on the thread that pumps.
#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace zv {

class MainThreadQueue {
public:
    using Task = std::function<void()>;

    // May be called from any thread. An empty task is dropped.
    void post(Task task);

    // Runs, in posting order, the tasks that were waiting when the call began; tasks posted while
    // it runs wait for the next pump. A task that throws is logged and the others still run.
    // Returns the number of tasks run.
    std::size_t pump();

    std::size_t pending() const;
    // Drops every waiting task without running it (used when the services are reset).
    void clear();

private:
    mutable std::mutex mutex_;
    std::deque<Task> tasks_;
};

}  // namespace zv
