#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace dg {
namespace {

class SchedulerTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    Engine engine;
    GameObject* owner = engine.CreateObject("Owner");
    Scheduler& scheduler = engine.GetScheduler();

    auto Note(std::string s) {
        return [this, s = std::move(s)] { log.push_back(s); };
    }
};

TEST_F(SchedulerTest, DelayZeroRunsAtTheNextPassNeverInsideTheCall) {
    scheduler.Schedule(owner, 0.0, Clock::Scaled, [this] {
        log.push_back("outer");
        scheduler.Schedule(owner, 0.0, Clock::Scaled, Note("inner"));
    });
    EXPECT_TRUE(log.empty());
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"outer"}));
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(SchedulerTest, EqualDueTimesRunInSchedulingOrderAndEarlierDueFirst) {
    scheduler.Schedule(owner, 0.5, Clock::Scaled, Note("b1"));
    scheduler.Schedule(owner, 0.25, Clock::Scaled, Note("a"));
    scheduler.Schedule(owner, 0.5, Clock::Scaled, Note("b2"));
    engine.Step(1.0);  // all due in one pass
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b1", "b2"}));
}

TEST_F(SchedulerTest, ScaledCallsWaitAtScaleZeroWhileRealCallsRun) {
    engine.SetTimeScale(0.0f);
    scheduler.Schedule(owner, 0.5, Clock::Scaled, Note("scaled"));
    scheduler.Schedule(owner, 0.5, Clock::Real, Note("real"));
    engine.RunFor(1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));
    engine.SetTimeScale(4.0f);
    engine.Step(1.0 / 60.0);  // applies the scale
    engine.RunFor(0.125);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(SchedulerTest, HalfSecondAtSixtyFramesFiresOnTheThirtiethFrame) {
    scheduler.Schedule(owner, 0.5, Clock::Scaled, Note("due"));
    int frames = 0;
    while (log.empty() && frames < 100) {
        engine.Step(1.0 / 60.0);
        ++frames;
    }
    EXPECT_EQ(frames, 30);
}

TEST_F(SchedulerTest, DestroyCancelsButDeactivateDoesNot) {
    GameObject* other = engine.CreateObject("Other");
    scheduler.Schedule(owner, 0.1, Clock::Scaled, Note("deactivated owner still runs"));
    scheduler.Schedule(other, 0.1, Clock::Scaled, Note("destroyed owner must not run"));
    owner->SetActive(false);
    engine.Destroy(other);
    engine.RunFor(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"deactivated owner still runs"}));
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

TEST_F(SchedulerTest, NamedInvocationsCancelByNameAndRepeatingCallsRepeat) {
    auto* comp = owner->AddComponent<Component>();
    scheduler.Invoke(comp, "ALL_Walk", 0.5, Clock::Scaled, Note("walk"));
    scheduler.Invoke(comp, "Other", 0.5, Clock::Scaled, Note("other"));
    EXPECT_TRUE(scheduler.IsInvoking(comp, "ALL_Walk"));
    scheduler.CancelInvoke(comp, "ALL_Walk");
    EXPECT_FALSE(scheduler.IsInvoking(comp, "ALL_Walk"));
    int ticks = 0;
    auto id = scheduler.ScheduleRepeating(owner, 0.1, 0.1, Clock::Real, [&] { ++ticks; });
    engine.RunFor(0.55, 0.05);
    EXPECT_EQ(log, (std::vector<std::string>{"other"}));
    EXPECT_EQ(ticks, 5);
    scheduler.Cancel(id);
    engine.RunFor(0.5, 0.05);
    EXPECT_EQ(ticks, 5);
}

}  // namespace
}  // namespace dg
