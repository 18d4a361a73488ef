/*
 * Collects callbacks from any thread under a mutex and runs them on the thread that calls pump.
 */
#include "platform/services/MainThreadQueue.hpp"

#include <exception>
#include <string>
#include <utility>

#include "platform/core/Log.hpp"

namespace zv {

void MainThreadQueue::post(Task task) {
    if (!task) return;
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

std::size_t MainThreadQueue::pump() {
    std::deque<Task> batch;
    {
        std::lock_guard lock(mutex_);
        // The swap lets tasks run with the mutex released, so a task can itself call post without
        // deadlocking on it. A clear made meanwhile does not reach this batch.
        batch.swap(tasks_);
    }
    for (auto& task : batch) {
        try {
            task();
        } catch (const std::exception& e) {
            Log::error(std::string("A service callback failed: ") + e.what());
        } catch (...) {
            Log::error("A service callback failed with an unknown exception");
        }
    }
    return batch.size();
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

void MainThreadQueue::clear() {
    std::lock_guard lock(mutex_);
    tasks_.clear();
}

}  // namespace zv
