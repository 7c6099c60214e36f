/*
 * Checks that the recorder answers a dependency check across two threads: its worker posts the
 * answer to the MainThreadQueue, and the callback runs on the thread that drains that queue. The
 * tests therefore call WaitIdle first, so that the answer is queued, and Drain after it. Logged
 * events go into a list in call order, and a recorder destroyed before the drain no longer calls
 * back.
 */
#include "platform/services/AnalyticsRecorder.h"

#include "platform/engine/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace dg {
namespace {

TEST(AnalyticsRecorder, DependencyCheckAnswersTheScriptedStatusFromItsWorker) {
    for (const auto status : {AnalyticsDependencyStatus::Available, AnalyticsDependencyStatus::Unavailable}) {
        MainThreadQueue queue;
        AnalyticsRecorder analytics(queue);
        analytics.SetDependencyStatus(status);
        // Empty until the callback runs, which tells no answer apart from either status.
        std::optional<AnalyticsDependencyStatus> answer;
        std::thread::id answeredOn;
        analytics.CheckDependencies([&](AnalyticsDependencyStatus s) {
            answer = s;
            answeredOn = std::this_thread::get_id();
        });
        analytics.WaitIdle();
        EXPECT_FALSE(answer) << "nothing before the drain";
        EXPECT_EQ(queue.Drain(), 1);
        EXPECT_EQ(answer, status);
        EXPECT_EQ(answeredOn, std::this_thread::get_id());
        const auto threads = analytics.AnswerThreads();
        ASSERT_EQ(threads.size(), 1u);
        EXPECT_EQ(threads[0], analytics.WorkerThreadId());
        EXPECT_NE(threads[0], std::this_thread::get_id());
    }
}

TEST(AnalyticsRecorder, LogsEventsInOrderAndTheAppOpenEventByItsName) {
    MainThreadQueue queue;
    AnalyticsRecorder analytics(queue);
    IAnalytics& service = analytics;
    service.LogAppOpen();
    service.LogEvent("stage_clear");
    EXPECT_EQ(analytics.Events(), (std::vector<std::string>{"app_open", "stage_clear"}));
}

TEST(AnalyticsRecorder, AnAnswerQueuedForADestroyedRecorderDoesNothing) {
    MainThreadQueue queue;
    bool called = false;
    auto analytics = std::make_unique<AnalyticsRecorder>(queue);
    analytics->CheckDependencies([&called](AnalyticsDependencyStatus) { called = true; });
    analytics->WaitIdle();
    analytics.reset();
    // The queued entry still counts as drained, although it makes no callback.
    EXPECT_EQ(queue.Drain(), 1);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace dg
