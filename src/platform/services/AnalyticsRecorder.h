#pragma once

#include "platform/services/IAnalytics.h"
#include "platform/services/WorkerThread.h"

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace dg {

class MainThreadQueue;

// The headless analytics: the dependency check answers with a scripted status from a worker thread
// of its own, through the main-thread queue; logged events are recorded in order.
class AnalyticsRecorder final : public IAnalytics {
public:
    // Answers go through this queue, which must outlive the recorder.
    explicit AnalyticsRecorder(MainThreadQueue& queue);
    ~AnalyticsRecorder() override;
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    // The status the coming checks report (Available until set).
    void SetDependencyStatus(AnalyticsDependencyStatus status) { m_status = status; }

    void CheckDependencies(Checked onChecked) override;
    void LogEvent(std::string_view name) override;

    [[nodiscard]] int CheckCalls() const { return m_checkCalls; }
    [[nodiscard]] const std::vector<std::string>& Events() const { return m_events; }

    // Blocks until the worker has posted every answer asked of it so far.
    void WaitIdle() { m_worker.WaitIdle(); }
    [[nodiscard]] std::thread::id WorkerThreadId() const { return m_worker.Id(); }
    // The thread each answer was posted from, in order.
    [[nodiscard]] std::vector<std::thread::id> AnswerThreads() const;

private:
    // Keeps the callbacks on the main-thread side; a task left in the queue after the recorder is
    // gone finds it expired and does nothing.
    struct Pending;

    MainThreadQueue& m_queue;
    std::shared_ptr<Pending> m_pending;
    AnalyticsDependencyStatus m_status = AnalyticsDependencyStatus::Available;
    int m_checkCalls = 0;
    std::vector<std::string> m_events;
    mutable std::mutex m_threadsMutex;
    std::vector<std::thread::id> m_answerThreads;
    // Last: joined before anything its jobs touch goes away.
    WorkerThread m_worker;
};

}  // namespace dg
