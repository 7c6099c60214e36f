/*
 * Passes tasks from any thread to the one that drains them, guarding the deque with a single
 * mutex.
 */
#include "platform/engine/MainThreadQueue.h"

namespace dg {

void MainThreadQueue::Post(Task task) {
    std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
}

int MainThreadQueue::Drain() {
    std::deque<Task> batch;
    {
        std::lock_guard lock(m_mutex);
        // The swap keeps the lock short: tasks run after it is released, so one may call Post
        // without deadlocking.
        batch.swap(m_tasks);
    }
    int ran = 0;
    for (auto& task : batch) {
        if (task) {
            task();
        }
        // Empty tasks are counted too, though nothing is called.
        ++ran;
    }
    return ran;
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(m_mutex);
    return m_tasks.empty();
}

std::size_t MainThreadQueue::Size() const {
    std::lock_guard lock(m_mutex);
    return m_tasks.size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(m_mutex);
    m_tasks.clear();
}

}  // namespace dg
