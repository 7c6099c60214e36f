/*
 * Pins down when scheduled calls run, in what order, and what cancels them. A test queues calls
 * that append to a log or raise a counter, then steps the engine with chosen frame lengths and
 * compares the result with exact expectations. Delays count on either the scaled or the real
 * clock, and a time scale set on the engine is followed by a step before tests rely on it. Long
 * frames are used on purpose, to make many calls fall due in a single pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace dg {
namespace {

// Members initialise in declaration order: the engine must come before the owner and the scheduler
// reference, which are both taken from it. The log comes first so that it outlives the engine and
// the closures queued there.
class SchedulerTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    Engine engine;
    GameObject* owner = engine.CreateObject("Owner");
    Scheduler& scheduler = engine.GetScheduler();

    // The closure owns its text but reaches the log through the fixture pointer, so it must not
    // run after the fixture is gone.
    auto Note(std::string s) {
        return [this, s = std::move(s)] { log.push_back(s); };
    }
};

TEST_F(SchedulerTest, DelayZeroRunsAtTheNextPassNeverInsideTheCall) {
    // The inner call is due as soon as it is queued, yet it waits for the next pass. Otherwise a
    // call that reschedules itself with zero delay could keep one frame busy forever.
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
    // At scale 4, 0.125 s of real time is 0.5 s of scaled time, the full delay of the waiting
    // call.
    engine.RunFor(0.125);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(SchedulerTest, HalfSecondAtSixtyFramesFiresOnTheThirtiethFrame) {
    scheduler.Schedule(owner, 0.5, Clock::Scaled, Note("due"));
    int frames = 0;
    // 1/60 has no exact binary form, so thirty added steps may miss 0.5 by a rounding error, and
    // that must not push the call to frame 31. The limit of 100 makes a call that never fires a
    // failure instead of a hang.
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
    // The destroyed owner's call must be gone from the queue, not merely skipped.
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
    // Runs fall due at 0.1, 0.2, 0.3, 0.4 and 0.5 s. Stopping at 0.55 s, midway to the sixth,
    // keeps rounding from changing the count.
    engine.RunFor(0.55, 0.05);
    EXPECT_EQ(log, (std::vector<std::string>{"other"}));
    EXPECT_EQ(ticks, 5);
    scheduler.Cancel(id);
    engine.RunFor(0.5, 0.05);
    EXPECT_EQ(ticks, 5);
}

// A repeating call runs once per interval its clock covered, however short the interval.
struct RepeatCase {
    double interval;
    float scale;
    Clock clock;
    int expectedRuns;  // in one second of 1/60 s frames
};

class RepeatingCatchesUp : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatingCatchesUp, RunsAsOftenAsItsIntervalFitsInTheElapsedTime) {
    const RepeatCase c = GetParam();
    Engine engine;
    GameObject* owner = engine.CreateObject("Owner");
    engine.SetTimeScale(c.scale);
    engine.Step(0.0);  // applies the scale
    int runs = 0;
    // Queued after the zero-length step, so the whole measured second passes at the new scale. The
    // interval also serves as the first delay.
    engine.GetScheduler().ScheduleRepeating(owner, c.interval, c.interval, c.clock, [&] { ++runs; });
    for (int i = 0; i < 60; ++i) {
        engine.Step(1.0 / 60.0);
    }
    EXPECT_EQ(runs, c.expectedRuns);
}

// Expected runs are the clock's elapsed time divided by the interval: at scale 4, 4 s / 0.05 s
// gives 80, while the real clock ignores the scale and gives 1 s / 0.01 s = 100. An interval of
// zero runs once per frame, hence 60.
INSTANTIATE_TEST_SUITE_P(
    Intervals, RepeatingCatchesUp,
    ::testing::Values(RepeatCase{0.01, 1.0f, Clock::Scaled, 100}, RepeatCase{0.05, 4.0f, Clock::Scaled, 80},
                      RepeatCase{0.1, 4.0f, Clock::Scaled, 40}, RepeatCase{0.01, 4.0f, Clock::Real, 100},
                      RepeatCase{0.25, 1.0f, Clock::Scaled, 4}, RepeatCase{0.0, 1.0f, Clock::Scaled, 60}));

TEST_F(SchedulerTest, CatchingUpRunsEachRepeatInItsTurnAmongTheOtherCalls) {
    scheduler.ScheduleRepeating(owner, 0.01, 0.01, Clock::Scaled, Note("a"));
    scheduler.ScheduleRepeating(owner, 0.013, 0.013, Clock::Scaled, Note("b"));
    scheduler.Schedule(owner, 0.035, Clock::Scaled, Note("once"));
    // One frame covers a at 10, 20, 30 and 40 ms, b at 13, 26 and 39 ms, and the single call at 35
    // ms. Merging those times gives the expected order; finishing all of a first would not.
    engine.Step(0.045);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "b", "a", "once", "b", "a"}));
}

TEST_F(SchedulerTest, CallsOnBothClocksRunInTheOrderTheyFallDueWithinTheFrame) {
    // Four seconds of game time in one of the wall clock: the scaled clock now reads far ahead.
    engine.SetTimeScale(4.0f);
    engine.RunFor(1.0);
    // The scaled clock is now about 3 s ahead of the real one, so comparing raw due times would
    // wrongly put both real calls first. Position within the frame has to decide.
    engine.SetTimeScale(2.0f);
    engine.Step(0.0);
    // In the next frame of 0.1 s (0.2 s of game time): the scaled call falls due a quarter in, the real
    // call three quarters in, the second scaled call at the very end.
    scheduler.Schedule(owner, 0.075, Clock::Real, Note("real at 3/4"));
    scheduler.Schedule(owner, 0.2, Clock::Scaled, Note("scaled at the end"));
    scheduler.Schedule(owner, 0.05, Clock::Scaled, Note("scaled at 1/4"));
    scheduler.Schedule(owner, 0.05, Clock::Real, Note("real at 1/2"));
    engine.Step(0.1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"scaled at 1/4", "real at 1/2", "real at 3/4", "scaled at the end"}));
}

TEST_F(SchedulerTest, CancellingThousandsOneByOneLeavesTheRestRunning) {
    std::vector<Scheduler::Id> ids;
    int ran = 0;
    for (int i = 0; i < 3000; ++i) {
        ids.push_back(scheduler.Schedule(owner, 0.1, Clock::Scaled, [&] { ++ran; }));
    }
    // Cancels indices 0, 3, 6 up to 2997, which is 1000 of the 3000 calls, so 2000 must still run.
    // Index 1 is among those kept.
    for (std::size_t i = 0; i < ids.size(); i += 3) {
        EXPECT_TRUE(scheduler.Cancel(ids[i]));
        EXPECT_FALSE(scheduler.IsPending(ids[i]));
        EXPECT_FALSE(scheduler.Cancel(ids[i])) << "only once";
    }
    EXPECT_TRUE(scheduler.IsPending(ids[1]));
    engine.RunFor(0.2);
    EXPECT_EQ(ran, 2000);
}

}  // namespace
}  // namespace dg
