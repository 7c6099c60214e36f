#include "platform/services/WorkerThread.h"

namespace dg {

WorkerThread::WorkerThread() : m_thread([this](std::stop_token stop) { Loop(stop); }) {}

WorkerThread::~WorkerThread() {
    m_thread.request_stop();
    m_thread.join();
}

void WorkerThread::Run(Job job) {
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void WorkerThread::WaitIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
}

void WorkerThread::Loop(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    while (true) {
        if (!m_wake.wait(lock, stop, [this] { return !m_jobs.empty(); }) || stop.stop_requested()) {
            break;
        }
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_busy = true;
        lock.unlock();
        if (job) {
            job();
        }
        // Captures are released outside the lock, in case one of them hands over more work.
        job = nullptr;
        lock.lock();
        m_busy = false;
        if (m_jobs.empty()) {
            m_idle.notify_all();
        }
    }
    // Anyone still waiting must not hang on a thread that is leaving. The dropped jobs are destroyed
    // outside the lock, for the same reason as above.
    std::deque<Job> dropped;
    dropped.swap(m_jobs);
    lock.unlock();
    m_idle.notify_all();
}

}  // namespace dg
