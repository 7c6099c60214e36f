/*
 * Tests the tween system through an engine stepped by hand: timing, loops, delays, kills, clocks,
 * object lifetime and the order of completion callbacks. The shared fixture gives each test one
 * object with a float component, helpers that start tweens on it, and a log that callbacks append
 * to. Tests start tweens, step the engine by chosen frame lengths, then compare the driven value,
 * the log and the active count. The handles returned at the start tell whether a tween has
 * finished, been killed or lost its target.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace dg {
namespace {

// A component holding one number a tween can drive.
class FloatProp : public Component {
public:
    float value = 0.0f;
};

class TweenSystemTest : public ::testing::Test {
protected:
    // Declaration order matters: the members below are initialised from engine, and prop from
    // object.
    Engine engine;
    TweenSystem& tweens = engine.Tweens();
    GameObject* object = engine.CreateObject("Target");
    FloatProp* prop = object->AddComponent<FloatProp>();
    std::vector<std::string> log;

    // p is both the target and what the two lambdas read and write through a raw pointer, so the
    // tween must not be sampled after p is destroyed; the destroy test below relies on the system
    // dropping it.
    Tween TweenOf(FloatProp* p, float end, double duration, Clock clock) {
        return tweens.To<float>(
            p, [p] { return p->value; }, [p](float v) { p->value = v; }, end, duration, clock);
    }
    Tween FloatTween(float end, double duration, Clock clock = Clock::Scaled) {
        return TweenOf(prop, end, duration, clock);
    }
    auto Note(std::string s) {
        return [this, s = std::move(s)] { log.push_back(s); };
    }
};

// --- timing, loops, delay and zero duration, sampled on quarter-second frames (exact in binary) ---

struct Sample {
    double time;
    float value;
};

// Tween settings with the values expected on chosen frames. Times count from the tween's creation,
// so the delay is included.
struct TimingCase {
    const char* name;
    double delay;
    double duration;
    // Total number of passes, not extra repeats; -1 is endless.
    int loops;
    LoopType type;
    std::vector<Sample> samples;  // value right after the frame that ends at `time`
    double completesAt;           // < 0: never within the run
};

// Test names carry the case name; print that rather than the bytes.
void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenTiming : public TweenSystemTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(TweenTiming, ValuesAndCompletionFrame) {
    const TimingCase& c = GetParam();
    int completions = 0;
    // Stays -1 unless the callback runs; the scaled clock is read inside the callback, so it holds
    // the end of the completing frame.
    double completedAt = -1.0;
    prop->value = 0.0f;
    Tween t = FloatTween(1.0f, c.duration)
                  .SetEase(Ease::Linear)
                  .SetDelay(c.delay)
                  .SetLoops(c.loops, c.type)
                  .OnComplete([&] {
                      ++completions;
                      completedAt = engine.GetTime().ScaledTime();
                  });
    std::size_t next = 0;
    for (int frame = 1; frame <= 24; ++frame) {
        engine.Step(0.25);
        const double now = frame * 0.25;
        // Samples must be in ascending order: only the next one is looked at, and one that is
        // passed over blocks those after it.
        if (next < c.samples.size() && c.samples[next].time == now) {
            EXPECT_FLOAT_EQ(prop->value, c.samples[next].value) << "at " << now << " s";
            ++next;
        }
    }
    EXPECT_EQ(next, c.samples.size()) << "every sample time must be on the quarter-second grid";
    if (c.completesAt < 0.0) {
        EXPECT_EQ(completions, 0);
        EXPECT_TRUE(t.IsActive());
    } else {
        EXPECT_EQ(completions, 1);
        EXPECT_DOUBLE_EQ(completedAt, c.completesAt);
        EXPECT_FALSE(t.IsActive());
    }
}

// At a loop boundary a running tween already shows the next loop: InfiniteRestart reads 0 at 6.0 s
// and the delayed Restart reads 0 at 1.5 s. A last loop rests on its own end instead, so
// RestartTwice reads 1 at 2.0 s. Yoyo runs odd loops backwards, counting from 0: 5.25 s is 0.25 s
// into loop 5, hence 0.75, while two loops finish at 0 and three at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenTiming,
    ::testing::Values(
        TimingCase{"Once", 0.0, 1.0, 1, LoopType::Restart, {{0.25, 0.25f}, {0.75, 0.75f}, {1.0, 1.0f}}, 1.0},
        TimingCase{"Delay", 0.5, 1.0, 1, LoopType::Restart, {{0.5, 0.0f}, {1.0, 0.5f}, {1.5, 1.0f}}, 1.5},
        TimingCase{"ZeroDuration", 0.0, 0.0, 1, LoopType::Restart, {{0.25, 1.0f}}, 0.25},
        TimingCase{
            "ZeroDurationAfterDelay", 0.5, 0.0, 1, LoopType::Restart, {{0.25, 0.0f}, {0.5, 1.0f}}, 0.5},
        TimingCase{
            "RestartTwice", 0.0, 1.0, 2, LoopType::Restart, {{0.75, 0.75f}, {1.25, 0.25f}, {2.0, 1.0f}}, 2.0},
        TimingCase{"YoyoTwiceEndsAtStart",
                   0.0,
                   1.0,
                   2,
                   LoopType::Yoyo,
                   {{0.5, 0.5f}, {1.0, 1.0f}, {1.25, 0.75f}, {1.75, 0.25f}, {2.0, 0.0f}},
                   2.0},
        TimingCase{"YoyoThriceEndsAtEnd",
                   0.0,
                   1.0,
                   3,
                   LoopType::Yoyo,
                   {{1.5, 0.5f}, {2.25, 0.25f}, {3.0, 1.0f}},
                   3.0},
        TimingCase{"DelayCountsOncePerTweenNotPerLoop",
                   0.5,
                   1.0,
                   2,
                   LoopType::Restart,
                   {{1.5, 0.0f}, {1.75, 0.25f}, {2.5, 1.0f}},
                   2.5},
        TimingCase{"InfiniteRestart", 0.0, 1.0, -1, LoopType::Restart, {{5.25, 0.25f}, {6.0, 0.0f}}, -1.0},
        TimingCase{"InfiniteYoyo", 0.0, 1.0, -1, LoopType::Yoyo, {{4.25, 0.25f}, {5.25, 0.75f}}, -1.0}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

TEST_F(TweenSystemTest, HalfSecondFinishesOnTheThirtiethFrameWithADelayedCallOfEqualLength) {
    int tweenFrame = 0;
    int callFrame = 0;
    // RunFor uses 1/60 s frames by default, so 0.5 s falls due on frame 30. Summed frame times are
    // inexact, and both the tween and the scheduler must still agree on that frame.
    FloatTween(1.0f, 0.5).OnComplete([&] { tweenFrame = static_cast<int>(engine.GetTime().FrameCount()); });
    engine.GetScheduler().Schedule(object, 0.5, Clock::Scaled,
                                   [&] { callFrame = static_cast<int>(engine.GetTime().FrameCount()); });
    engine.RunFor(1.0);
    EXPECT_EQ(tweenFrame, 30);
    EXPECT_EQ(callFrame, 30);
    EXPECT_EQ(prop->value, 1.0f);
}

TEST_F(TweenSystemTest, DelayedTweenReadsItsStartWhenItBeginsNotWhenCreated) {
    // Two scale steps on one badge: the second, after a delay, must go on from where the first ended.
    prop->value = 0.0f;
    FloatTween(4.0f, 0.5).SetEase(Ease::Linear);
    // Created while the value is 0: a start read at this point would make it run from 0 to 2
    // instead of from 4 to 2.
    FloatTween(2.0f, 0.5).SetEase(Ease::Linear).SetDelay(0.5);
    engine.Step(0.25);
    EXPECT_FLOAT_EQ(prop->value, 2.0f);
    engine.Step(0.25);  // the first lands on 4; the second begins in the same pass, from 4
    EXPECT_FLOAT_EQ(prop->value, 4.0f);
    engine.Step(0.25);
    EXPECT_FLOAT_EQ(prop->value, 3.0f);
    engine.Step(0.25);
    EXPECT_FLOAT_EQ(prop->value, 2.0f);
}

TEST_F(TweenSystemTest, RelativeEndIsAnOffsetFromTheStart) {
    prop->value = 5.0f;
    FloatTween(10.0f, 1.0).SetRelative().SetEase(Ease::Linear);
    engine.Step(0.5);
    // The end is 5 + 10 = 15, so halfway is 10; an absolute end of 10 would read 7.5 here.
    EXPECT_FLOAT_EQ(prop->value, 10.0f);
    engine.Step(0.5);
    EXPECT_FLOAT_EQ(prop->value, 15.0f);
}

// --- kill rules ---

struct KillCase {
    const char* name;
    bool complete;
    int loops;
    LoopType type;
    // Counted from creation, delay included: 1.0 is 0.5 s into the movement after the 0.5 s delay.
    double killAt;        // seconds into the tween
    float expectedValue;  // right after the kill
    bool callbackRuns;
};

// Test names carry the case name; print that rather than the bytes.
void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.name;
}

class TweenKill : public TweenSystemTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKill, StopsWhereItStandsOrJumpsToItsFinalValue) {
    const KillCase& c = GetParam();
    prop->value = 2.0f;
    // Relative with a delay: a completing kill during the delay still needs the start to find the end.
    Tween t = FloatTween(4.0f, 1.0)
                  .SetRelative()
                  .SetDelay(0.5)
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.type)
                  .OnComplete(Note("done"));
    engine.RunFor(c.killAt, 0.25);
    // Without completion the value stays where the last step left it, for example 2 + 0.5 * 4 = 4
    // at 1.0 s. With completion a single loop jumps to 2 + 4 = 6 and the callback runs inside this
    // call, so the log is checked before the next step.
    EXPECT_TRUE(t.Kill(c.complete));
    EXPECT_FLOAT_EQ(prop->value, c.expectedValue);
    EXPECT_EQ(log.size(), c.callbackRuns ? 1u : 0u);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.Kill(true)) << "a killed tween cannot be killed (or completed) again";
    engine.RunFor(3.0, 0.25);
    EXPECT_FLOAT_EQ(prop->value, c.expectedValue) << "nothing writes after the kill";
    EXPECT_EQ(log.size(), c.callbackRuns ? 1u : 0u);
}

// Completion goes to where the loops would end: a two-loop Yoyo ends at its start, 2. An endless
// one has no last loop and takes the end value, 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenKill,
    ::testing::Values(KillCase{"SilentMidway", false, 1, LoopType::Restart, 1.0, 4.0f, false},
                      KillCase{"SilentInDelay", false, 1, LoopType::Restart, 0.25, 2.0f, false},
                      KillCase{"CompleteMidway", true, 1, LoopType::Restart, 1.0, 6.0f, true},
                      KillCase{"CompleteInDelay", true, 1, LoopType::Restart, 0.25, 6.0f, true},
                      KillCase{"CompleteYoyoTwiceGoesHome", true, 2, LoopType::Yoyo, 1.0, 2.0f, true},
                      KillCase{"CompleteInfiniteGoesToEnd", true, -1, LoopType::Yoyo, 2.0, 6.0f, true}),
    [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

TEST_F(TweenSystemTest, KillAllOfATargetOrOwnerLeavesOthersRunning) {
    FloatProp* other = object->AddComponent<FloatProp>();
    GameObject* controller = engine.CreateObject("Controller");
    TweenOf(prop, 1.0f, 1.0, Clock::Scaled).OnComplete(Note("a"));
    TweenOf(prop, 1.0f, 1.0, Clock::Real).SetDelay(5.0).OnComplete(Note("a in delay"));
    // Its target is other, so KillAll(controller) can find it only through the binding.
    TweenOf(other, 1.0f, 1.0, Clock::Scaled).BindTo(controller).OnComplete(Note("bound to controller"));
    Tween survivor = TweenOf(other, 1.0f, 1.0, Clock::Scaled).OnComplete(Note("survivor"));

    engine.Step(0.25);
    // Counts the running tween and the one still in its delay.
    EXPECT_EQ(tweens.KillAll(prop), 2);
    EXPECT_EQ(tweens.KillAll(controller), 1);
    EXPECT_EQ(tweens.KillAll(prop), 0);
    EXPECT_TRUE(survivor.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 1u);
    // Long enough for the 5 s delay plus 1 s of movement, so a tween left alive would show up in
    // the log.
    engine.RunFor(6.0, 0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"survivor"}));
}

TEST_F(TweenSystemTest, KillAllWithCompletionRunsTheCallbacksInCreationOrder) {
    // Due at 3 s, 2 s and 2 s, so creation order differs from order of due time.
    TweenOf(prop, 1.0f, 3.0, Clock::Scaled).OnComplete(Note("first"));
    TweenOf(prop, 2.0f, 1.0, Clock::Real).SetDelay(1.0).OnComplete(Note("second"));
    TweenOf(prop, 3.0f, 2.0, Clock::Scaled).OnComplete(Note("third"));
    engine.Step(0.25);
    EXPECT_EQ(tweens.KillAll(prop, /*complete=*/true), 3);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_FLOAT_EQ(prop->value, 3.0f) << "each jumps to its end in order; the last one's stands";
}

TEST_F(TweenSystemTest, KillingThousandsOneByOneLeavesTheRestExactlyAsTheyWere) {
    std::vector<FloatProp*> props;
    std::vector<Tween> started;
    for (int i = 0; i < 3000; ++i) {
        props.push_back(object->AddComponent<FloatProp>());
        started.push_back(TweenOf(props.back(), 1.0f, 1.0, Clock::Scaled).OnComplete([this, i] {
            log.push_back(std::to_string(i));
        }));
    }
    // Gives each tween a part-way value, so a killed one can be told from one that never started
    // or one that finished.
    engine.Step(0.25);
    // Every other one, then a few of those again, with completion on some of them.
    for (std::size_t i = 0; i < started.size(); i += 2) {
        // True for 0, 1000 and 2000; the other even ones are killed silently.
        EXPECT_TRUE(started[i].Kill(/*complete=*/i % 1000 == 0));
    }
    for (std::size_t i = 0; i < started.size(); i += 500) {
        // Multiples of 500 are even and thus already killed, while i + 1 is odd and must still run
        // even though its neighbours are gone.
        EXPECT_FALSE(started[i].Kill()) << "already killed";
        EXPECT_TRUE(started[i + 1].IsActive());
    }
    EXPECT_EQ(tweens.ActiveCount(), 1500u);
    EXPECT_EQ(log, (std::vector<std::string>{"0", "1000", "2000"}));
    engine.RunFor(1.0, 0.25);
    EXPECT_EQ(log.size(), 1503u);
    EXPECT_FLOAT_EQ(props[1]->value, 1.0f);
    EXPECT_FLOAT_EQ(props[1000]->value, 1.0f) << "killed with completion";
    EXPECT_FLOAT_EQ(props[2]->value, props[4]->value) << "killed ones stay where they stood";
    EXPECT_GT(props[2]->value, 0.0f);
    EXPECT_LT(props[2]->value, 1.0f);
}

// --- several tweens, clocks, life ---

TEST_F(TweenSystemTest, TwoTweensOnOneTargetBothRunAndTheLaterStartedWinsASharedProperty) {
    // Two properties of one target (position and scale of one object, say).
    float scale = 0.0f;
    Tween onFirst = FloatTween(8.0f, 1.0).SetEase(Ease::Linear).OnComplete(Note("first"));
    Tween onSecond = tweens.To<float>(
        prop, [&] { return scale; }, [&](float v) { scale = v; }, 4.0f, 0.5, Clock::Scaled);
    onSecond.SetEase(Ease::Linear).OnComplete(Note("second"));
    EXPECT_TRUE(onFirst.IsActive()) << "starting a tween on the same target must not kill another";
    engine.Step(0.5);
    EXPECT_FLOAT_EQ(prop->value, 4.0f);
    EXPECT_FLOAT_EQ(scale, 4.0f);
    engine.Step(0.5);
    EXPECT_FLOAT_EQ(prop->value, 8.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));

    // Two tweens over one alpha: both sample every pass, the later-started one writes last.
    prop->value = 0.0f;
    TweenOf(prop, 1.0f, 1.0, Clock::Real).SetEase(Ease::Linear);
    TweenOf(prop, 0.3f, 0.0, Clock::Real);
    engine.Step(0.5);
    // The first tween writes 0.5 in this pass, then the zero-duration one writes 0.3 over it.
    EXPECT_FLOAT_EQ(prop->value, 0.3f);
}

TEST_F(TweenSystemTest, RealTweensRunAtTimeScaleZeroAndScaledOnesWait) {
    FloatProp* scaled = object->AddComponent<FloatProp>();
    engine.SetTimeScale(0.0f);
    TweenOf(prop, 1.0f, 1.0, Clock::Real).OnComplete(Note("real"));
    TweenOf(scaled, 1.0f, 1.0, Clock::Scaled).OnComplete(Note("scaled"));
    engine.RunFor(2.0);
    EXPECT_EQ(prop->value, 1.0f);
    EXPECT_EQ(scaled->value, 0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"real"}));

    engine.SetTimeScale(4.0f);
    engine.RunFor(0.25 + 1.0 / 60.0);  // the first frame applies the scale
    EXPECT_EQ(scaled->value, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(TweenSystemTest, DestroyingTargetOrOwnerDropsSilentlyButDeactivatingDoesNot) {
    GameObject* doomed = engine.CreateObject("Doomed");
    auto* doomedProp = doomed->AddComponent<FloatProp>();
    GameObject* owner = engine.CreateObject("Owner");
    FloatProp* boundProp = object->AddComponent<FloatProp>();
    Tween onDoomed = TweenOf(doomedProp, 1.0f, 1.0, Clock::Scaled).OnComplete(Note("destroyed target"));
    Tween onBound = TweenOf(boundProp, 1.0f, 1.0, Clock::Scaled).SetEase(Ease::Linear).BindTo(owner);
    onBound.OnComplete(Note("destroyed owner"));
    FloatTween(1.0f, 1.0).OnComplete(Note("inactive target"));
    // Only deactivated: the tweens whose targets sit on this object, boundProp's included, keep
    // running.
    object->SetActive(false);

    engine.Step(0.5);
    engine.Destroy(doomed);
    engine.Destroy(owner);
    EXPECT_TRUE(onDoomed.IsActive()) << "destroy is deferred to the end of the frame";
    engine.Step(0.25);
    EXPECT_FALSE(onDoomed.IsActive());
    EXPECT_FALSE(onBound.IsActive());
    EXPECT_FLOAT_EQ(boundProp->value, 0.75f) << "sampled in the frame of the destroy, then left alone";
    EXPECT_FALSE(onDoomed.Kill(true)) << "a tween of a destroyed object cannot be completed";
    // Takes the run past the 1 s duration, so dropped tweens that still lived would have completed
    // by now.
    engine.RunFor(1.0, 0.25);
    EXPECT_FLOAT_EQ(boundProp->value, 0.75f);
    EXPECT_EQ(log, (std::vector<std::string>{"inactive target"}));
    EXPECT_EQ(prop->value, 1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenSystemTest, CompletionsOfOnePassRunInCreationOrderNotByDueTime) {
    FloatTween(1.0f, 1.5).OnComplete(Note("created first, due last"));
    FloatTween(1.0f, 0.5).OnComplete(Note("created second, due first"));
    tweens.DelayedCall(object, 1.0, Clock::Scaled, Note("created third"));
    // One long frame makes all three due in the same pass, at 1.5, 0.5 and 1.0 s.
    engine.Step(2.0);
    EXPECT_EQ(log, (std::vector<std::string>{"created first, due last", "created second, due first",
                                             "created third"}));
}

TEST_F(TweenSystemTest, ATweenStartedInACompletionStartsAdvancingNextFrame) {
    Tween inner;
    FloatTween(1.0f, 0.0).OnComplete([&] {
        log.push_back("outer");
        inner = FloatTween(5.0f, 0.0).OnComplete(Note("inner"));
        tweens.DelayedCall(object, 0.0, Clock::Scaled, Note("inner call"));
    });
    engine.Step(0.25);
    // The inner tween and call have zero duration, so they would already be logged if they were
    // advanced in the pass that created them.
    EXPECT_EQ(log, (std::vector<std::string>{"outer"}));
    EXPECT_TRUE(inner.IsActive());
    EXPECT_FLOAT_EQ(prop->value, 1.0f);
    engine.Step(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner", "inner call"}));
    EXPECT_FLOAT_EQ(prop->value, 5.0f);
}

TEST_F(TweenSystemTest, ACompletionMayKillOrCompleteTweensOfTheSamePass) {
    // Declared first because the callback captures it by reference; the real tween is assigned
    // before any step runs.
    Tween later;
    FloatTween(1.0f, 0.5).OnComplete([&] {
        log.push_back("first");
        // Both are due in the same pass, and the victim is later in creation order, so it must be
        // skipped though it was already due.
        later.Kill();
    });
    later = FloatTween(2.0f, 0.5).OnComplete(Note("killed before its turn"));
    FloatTween(3.0f, 0.5).OnComplete(Note("third"));
    engine.Step(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
}  // namespace dg
