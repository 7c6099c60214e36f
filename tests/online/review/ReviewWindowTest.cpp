/*
 * Follows the invitation to review from the accept button to the platform's dialog. Accepting
 * turns the window off within the call, while the request and the dialog come in later frames, so
 * the tests step the engine before counting on the recorder. An error or the end of the scene must
 * stop the flow before the dialog.
 */
#include <gtest/gtest.h>

#include "online/review/ReviewWindow.h"
#include "platform/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/services/ReviewPromptRecorder.h"
#include "platform/services/Services.h"
#include "platform/storage/StorageTestSupport.h"

namespace dg::test {
namespace {

class ReviewWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Install({nullptr, nullptr, nullptr, &services});
        GameObject* o = engine.CreateObject("ReviewWind");
        window = o->AddComponent<UIWindow>();
        invite = o->AddComponent<ReviewWindow>();
        window->TurnOn();
    }
    void TearDown() override {
        // The scene goes first, while the platform is still installed; work left in the queue is
        // dropped before the services are uninstalled.
        engine.DestroyScene();
        engine.Queue().Clear();
        Platform::Uninstall();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Step(1.0 / 60.0);
        }
    }

    // Declared before services, which is built on the engine's queue and the directory and so must
    // be destroyed ahead of both.
    Engine engine;
    TempDir dir;
    Services services{engine.Queue(), dir.Path()};
    UIWindow* window = nullptr;
    ReviewWindow* invite = nullptr;
};

TEST_F(ReviewWindowTest, AcceptingClosesAtOnceAndTheFlowRunsOn) {
    invite->BTN_ReviewOn();
    EXPECT_FALSE(window->IsOn());
    EXPECT_EQ(services.ReviewRecorder().DialogsShown(), 0);
    Frames(5);
    EXPECT_EQ(services.ReviewRecorder().RequestCount(), 1);
    EXPECT_EQ(services.ReviewRecorder().DialogsShown(), 1);
}

TEST_F(ReviewWindowTest, ARequestErrorEndsSilently) {
    services.ReviewRecorder().ScriptRequest(-1);
    invite->BTN_ReviewOn();
    Frames(5);
    EXPECT_EQ(services.ReviewRecorder().DialogsShown(), 0);
}

TEST_F(ReviewWindowTest, TheFlowEndsWithItsComponent) {
    invite->BTN_ReviewOn();
    // Destroyed before any frame has run, so the flow is cut off while still waiting.
    engine.DestroyScene();
    Frames(5);
    EXPECT_EQ(services.ReviewRecorder().DialogsShown(), 0);
}

}  // namespace
}  // namespace dg::test
