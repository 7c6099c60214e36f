/*
 * Answers a dependency check by a round trip: the caller stores its callback under an id, the
 * worker posts a task carrying that id, and the queue runs the task, which takes the callback out
 * and calls it.
 */
#include "platform/services/AnalyticsRecorder.h"

#include "platform/engine/MainThreadQueue.h"

#include <cstdint>
#include <map>
#include <utility>

namespace dg {

struct AnalyticsRecorder::Pending {
    std::uint64_t nextId = 1;
    std::map<std::uint64_t, Checked> checks;
};

AnalyticsRecorder::AnalyticsRecorder(MainThreadQueue& queue)
    : m_queue(queue), m_pending(std::make_shared<Pending>()) {}

AnalyticsRecorder::~AnalyticsRecorder() = default;

void AnalyticsRecorder::CheckDependencies(Checked onChecked) {
    ++m_checkCalls;
    const std::uint64_t id = m_pending->nextId++;
    m_pending->checks.emplace(id, std::move(onChecked));
    // Copied on the calling thread, so a later SetDependencyStatus affects only later checks and
    // the worker never reads m_status.
    const AnalyticsDependencyStatus status = m_status;
    m_worker.Run([this, id, status, weak = std::weak_ptr<Pending>(m_pending)] {
        {
            std::lock_guard lock(m_threadsMutex);
            m_answerThreads.push_back(std::this_thread::get_id());
        }
        m_queue.Post([weak, id, status] {
            const std::shared_ptr<Pending> pending = weak.lock();
            if (!pending) {
                return;
            }
            auto it = pending->checks.find(id);
            if (it == pending->checks.end()) {
                return;
            }
            // Moved out and erased before the call, so the callback can start another check
            // without disturbing this entry.
            Checked done = std::move(it->second);
            pending->checks.erase(it);
            if (done) {
                done(status);
            }
        });
    });
}

std::vector<std::thread::id> AnalyticsRecorder::AnswerThreads() const {
    std::lock_guard lock(m_threadsMutex);
    return m_answerThreads;
}

void AnalyticsRecorder::LogEvent(std::string_view name) {
    m_events.emplace_back(name);
}

}  // namespace dg
