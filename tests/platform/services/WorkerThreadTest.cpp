#include "platform/services/WorkerThread.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace dg {
namespace {

TEST(WorkerThread, RunsJobsInOrderOnItsOwnThreadAndWaitIdleSeesThemAllDone) {
    WorkerThread worker;
    EXPECT_NE(worker.Id(), std::this_thread::get_id());
    std::vector<int> done;
    std::vector<std::thread::id> threads;
    for (int i = 0; i < 100; ++i) {
        // Each job hands over the next one too, so WaitIdle must also wait for work queued meanwhile.
        worker.Run([&, i] {
            done.push_back(i);
            threads.push_back(std::this_thread::get_id());
            worker.Run([&done] { done.push_back(-1); });
        });
    }
    worker.WaitIdle();
    ASSERT_EQ(done.size(), 200u);
    int next = 0;
    for (int value : done) {
        if (value >= 0) {
            EXPECT_EQ(value, next++);
        }
    }
    EXPECT_EQ(next, 100);
    for (const auto& thread : threads) {
        EXPECT_EQ(thread, worker.Id());
    }
}

}  // namespace
}  // namespace dg
