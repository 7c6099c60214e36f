#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace dg {

// The one door from other threads (advertising callbacks, analytics) and from asynchronous services
// (backend answers, asset loads) into game code. Anything posted runs at the start of the next frame,
// on the main thread, in the order it arrived.
class MainThreadQueue {
public:
    using Task = std::function<void()>;

    // Thread-safe.
    void Post(Task task);

    // Main thread only. Runs the tasks that were queued when the call began; tasks they post wait
    // for the next drain, so a chain of posts cannot starve the frame.
    // Returns how many tasks ran.
    int Drain();

    // Thread-safe.
    [[nodiscard]] bool Empty() const;
    [[nodiscard]] std::size_t Size() const;

    // Drops everything still queued (scene tear-down in tests).
    void Clear();

private:
    mutable std::mutex m_mutex;
    std::deque<Task> m_tasks;
};

}  // namespace dg
