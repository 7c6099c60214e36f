/*
 * Walks through the two steps of a review prompt: a request hands out a ReviewInfo, and a launch
 * is refused unless it is given information from a successful request. Both answer through the
 * MainThreadQueue, so a test drains it before looking at a result. ScriptRequest and ScriptLaunch
 * set the error code of a coming call, and the recorder counts requests, launches and dialogs.
 */
#include "platform/services/ReviewPromptRecorder.h"

#include "platform/engine/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <optional>

namespace dg {
namespace {

class ReviewPromptTest : public ::testing::Test {
protected:
    MainThreadQueue queue;
    ReviewPromptRecorder review{queue};
    // Empty until the matching callback has run, so an answer that came too early is seen.
    std::optional<ReviewRequestAnswer> requested;
    std::optional<int> launched;

    void Request() {
        review.RequestReviewFlow([this](const ReviewRequestAnswer& a) { requested = a; });
    }
    void Launch(const ReviewInfo& info) {
        review.LaunchReviewFlow(info, [this](int code) { launched = code; });
    }
};

TEST_F(ReviewPromptTest, RequestThenLaunchAnswersOnTheQueue) {
    Request();
    EXPECT_FALSE(requested) << "never inside the call";
    queue.Drain();
    ASSERT_TRUE(requested);
    EXPECT_TRUE(requested->Ok());

    Launch(requested->info);
    EXPECT_FALSE(launched);
    queue.Drain();
    ASSERT_TRUE(launched);
    EXPECT_EQ(*launched, ReviewPromptRecorder::NO_ERROR);
    EXPECT_EQ(review.RequestCount(), 1);
    EXPECT_EQ(review.Launches().size(), 1u);
    EXPECT_EQ(review.DialogsShown(), 1);
}

TEST_F(ReviewPromptTest, ScriptedFailuresAndMadeUpInformation) {
    review.ScriptRequest(-1);
    Request();
    queue.Drain();
    ASSERT_TRUE(requested);
    EXPECT_FALSE(requested->Ok());
    EXPECT_EQ(requested->errorCode, -1);

    // Information no successful request handed out launches nothing.
    Launch(requested->info);
    queue.Drain();
    EXPECT_EQ(launched, ReviewPromptRecorder::ERROR_INVALID_INFO);
    Launch(ReviewInfo{42});
    queue.Drain();
    EXPECT_EQ(launched, ReviewPromptRecorder::ERROR_INVALID_INFO);

    review.ScriptLaunch(-7);
    Request();
    queue.Drain();
    ASSERT_TRUE(requested->Ok()) << "the script ran out: the next request succeeds";
    Launch(requested->info);
    queue.Drain();
    EXPECT_EQ(launched, -7);
    EXPECT_EQ(review.DialogsShown(), 0);
    // The two launches refused for their information are recorded as well as the scripted failure,
    // but none of them showed a dialog.
    EXPECT_EQ(review.Launches().size(), 3u);
}

}  // namespace
}  // namespace dg
