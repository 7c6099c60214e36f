/*
 * Checks that tasks posted to the queue, from another thread or from a running task, wait for
 * Drain, run in arrival order and are counted in its result.
 */
#include "platform/engine/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace dg {
namespace {

TEST(MainThreadQueue, RunsPostsFromOtherThreadsInArrivalOrderOnDrain) {
    MainThreadQueue queue;
    std::vector<int> seen;
    std::thread producer([&] {
        for (int i = 0; i < 100; ++i) {
            queue.Post([&seen, i] { seen.push_back(i); });
        }
    });
    // Joining first means the posts are all in and seen is touched by this thread alone.
    producer.join();
    EXPECT_TRUE(seen.empty()) << "nothing runs before the drain";
    EXPECT_EQ(queue.Drain(), 100);
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(seen[static_cast<std::size_t>(i)], i);
    }
}

TEST(MainThreadQueue, TaskPostedDuringDrainWaitsForTheNextDrain) {
    MainThreadQueue queue;
    int runs = 0;
    queue.Post([&] {
        ++runs;
        queue.Post([&] { ++runs; });
    });
    EXPECT_EQ(queue.Drain(), 1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.Drain(), 1);
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace dg
