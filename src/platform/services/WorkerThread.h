#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace dg {

// A background thread of its own for the stand-ins whose real counterparts report from a thread
// that is not ours (the advertising and analytics libraries). Jobs run one after another in the order
// they were handed over; whatever they want the game to see they post to the main-thread queue.
class WorkerThread {
public:
    using Job = std::function<void()>;

    WorkerThread();
    // Jobs not started yet are dropped: their owner is going away and nobody waits for them.
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // Thread-safe.
    void Run(Job job);

    // Blocks until every job handed over so far has finished. Tests use it to know that everything
    // the worker was going to post is in the queue, without sleeping.
    void WaitIdle();

    [[nodiscard]] std::thread::id Id() const { return m_thread.get_id(); }

private:
    void Loop(std::stop_token stop);

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::condition_variable m_idle;
    std::deque<Job> m_jobs;
    bool m_busy = false;
    // Last, so the thread starts after everything it touches exists and is joined before it goes.
    std::jthread m_thread;
};

}  // namespace dg
