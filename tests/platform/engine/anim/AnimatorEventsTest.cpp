/*
 * Steps an engine by chosen frame lengths and checks which animation events reach a listener, in
 * what order and in which frame. A test builds an animated object from a JSON controller, lets
 * Engine::Step move time on, then compares the recorder's log with a sequence written out by hand.
 * The parameterized suites cover plain frames, loop wraps, speed and handlers that act in
 * mid-frame; the single tests cover freezing, listeners and activation. Entering a state logs
 * nothing by itself: its start event waits for the next step that moves time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/anim/AnimTestSupport.h"

namespace dg {
namespace {

using namespace animtest;

// A one-second loop with events at its start, middle and end, and a second state to switch to.
const char* LOOP_JSON = R"({
  "states": [
    { "name": "Loop", "length": 1.0, "loop": true,
      "events": [ { "time": 0.5, "function": "Mid" }, { "time": 1.0, "function": "End" },
                  { "time": 0.0, "function": "Start" } ] },
    { "name": "Other", "length": 1.0, "loop": true, "events": [ { "time": 0.0, "function": "OtherStart" } ] }
  ]
})";

// One list serves several tests, so it also holds a name LOOP_JSON does not define: BStart comes
// from the controller that HandlerActsMidAdvance swaps in.
const std::vector<std::string> LOOP_EVENTS = {"Start", "Mid", "End", "OtherStart", "BStart"};

// ------------------------------------------------------------------------------------ normal frames

struct FrameCase {
    // Becomes the test's suffix through the lambda at the instantiation, so it must be unique in
    // its suite and made of letters, digits or underscores.
    const char* name;
    // Seconds of real time in one step; with `frames` it sets how far the clip plays, e.g. 0.125 *
    // 12 = 1.5 loops.
    double frame;
    int frames;
    const char* expected;  // event@frame in firing order
};

class EventsInNormalFrames : public ::testing::TestWithParam<FrameCase> {};

// The steps are all alike, so the frame number of an event shows when the playhead reached it. At
// 0.3 s the playhead stands at 0.3, 0.6, 0.9 and 1.2, which puts Mid in frame 2 and both End and
// the next Start in frame 4.
TEST_P(EventsInNormalFrames, FireInTheFrameThatCrossesThem) {
    const FrameCase& c = GetParam();
    Engine engine;
    Animated a = MakeAnimated(engine, Controller(LOOP_JSON), LOOP_EVENTS);
    for (int i = 0; i < c.frames; ++i) {
        engine.Step(c.frame);
    }
    // The second argument adds "@frame" to the names; frames count from 1.
    EXPECT_EQ(Sequence(*a.recorder->log, true), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, EventsInNormalFrames,
    ::testing::Values(
        // The start event fires on entry and again at each wrap, after the previous loop's end event.
        FrameCase{"eighth", 0.125, 12, "Start@1 Mid@4 End@8 Start@8 Mid@12"},
        // Sixtieths never sum to exactly 0.5 or 1; the events still fire in the frame that reaches them.
        FrameCase{"sixtieth", 1.0 / 60.0, 90, "Start@1 Mid@30 End@60 Start@60 Mid@90"},
        FrameCase{"uneven", 0.3, 4, "Start@1 Mid@2 End@4 Start@4"}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------- loop wraps, one frame

struct WrapCase {
    const char* name;
    // Real seconds, one entry for each step; timeScale multiplies them before the clip sees them.
    std::vector<double> frames;
    float timeScale;
    const char* expected;
    // Wraps completed since the state was entered, not loops begun: 3.5 loops count as 3.
    std::int64_t loops;
    // Position inside the current loop. Landing exactly on a loop's end counts as the start of the
    // next, so 3.0 loops give 0.0 and not 1.0.
    double normalized;
};

class EventsAcrossLoopWraps : public ::testing::TestWithParam<WrapCase> {};

// A long frame must play through its loops one after another instead of jumping to the final
// position. With frames of 0.75 and 2.75 the first fires Start and Mid, and the second goes on
// from 0.75 to 3.5, beginning with the End at 1.0 and repeating nothing already fired.
TEST_P(EventsAcrossLoopWraps, EveryCrossingFiresOnceInTimeOrder) {
    const WrapCase& c = GetParam();
    Engine engine;
    engine.SetTimeScale(c.timeScale);
    Animated a = MakeAnimated(engine, Controller(LOOP_JSON), LOOP_EVENTS);
    for (double f : c.frames) {
        engine.Step(f);
    }
    EXPECT_EQ(Sequence(*a.recorder->log), c.expected);
    EXPECT_EQ(a.animator->LoopCount(), c.loops);
    EXPECT_NEAR(a.animator->NormalizedTime(), c.normalized, 1e-9);
}

// The first, third and fourth cases cover the same 3.5 seconds of clip time (3.5, 0.75 + 2.75,
// 0.875 * 4), so they must give one and the same sequence.
INSTANTIATE_TEST_SUITE_P(
    Wraps, EventsAcrossLoopWraps,
    ::testing::Values(
        WrapCase{
            "threeAndAHalfLoops", {3.5}, 1.0f, "Start Mid End Start Mid End Start Mid End Start Mid", 3, 0.5},
        WrapCase{"exactlyThreeLoops", {3.0}, 1.0f, "Start Mid End Start Mid End Start Mid End Start", 3, 0.0},
        WrapCase{"afterAShortFrame",
                 {0.75, 2.75},
                 1.0f,
                 "Start Mid End Start Mid End Start Mid End Start Mid",
                 3,
                 0.5},
        WrapCase{
            "atTimeScale4", {0.875}, 4.0f, "Start Mid End Start Mid End Start Mid End Start Mid", 3, 0.5}),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------------------------- speed and SPD

const char* ATTACK_JSON = R"({
  "parameters": [ { "name": "SPD", "type": "float", "default": 1.0 } ],
  "states": [ { "name": "Attack", "length": 1.0, "loop": true, "speedParameter": "SPD",
                "events": [ { "time": 0.5, "function": "ANM_Atk" } ] } ]
})";

// The three factors multiply: spd4Scale4 plays 4 * 1 * 4 = 16 loops in a real second, and a loop
// holds one hit.
struct SpeedCase {
    const char* name;
    float spd;
    float animatorSpeed;
    float timeScale;
    int frames;  // of 0.125 s real
    int expectedHits;
};

class AttackSpeed : public ::testing::TestWithParam<SpeedCase> {};

// Whatever the number of steps, one real second passes, so the hits depend on the speeds and not
// on how the second is cut into frames.
TEST_P(AttackSpeed, HitsFollowTheSpeedParameterAndScaledTime) {
    const SpeedCase& c = GetParam();
    Engine engine;
    engine.SetTimeScale(c.timeScale);
    Animated a = MakeAnimated(engine, Controller(ATTACK_JSON), {"ANM_Atk"});
    // The setter returns false for a parameter of another type, so the assertion stops a case that
    // would otherwise run at the default speed.
    ASSERT_TRUE(a.animator->SetFloat("SPD", c.spd));
    a.animator->SetSpeed(c.animatorSpeed);
    // One frame means a single step of the whole second, the same span as eight steps of 0.125 s.
    if (c.frames == 1) {
        engine.Step(1.0);
    } else {
        for (int i = 0; i < c.frames; ++i) {
            engine.Step(0.125);
        }
    }
    EXPECT_EQ(Count(*a.recorder->log, "ANM_Atk"), c.expectedHits);
}

// Zero and negative SPD both hold the clip still; -2 does not play it backwards past the hit. Half
// animator speed gives 4 * 0.5 = 2 hits.
INSTANTIATE_TEST_SUITE_P(
    Speeds, AttackSpeed,
    ::testing::Values(SpeedCase{"spd1", 1.0f, 1.0f, 1.0f, 8, 1}, SpeedCase{"spd4", 4.0f, 1.0f, 1.0f, 8, 4},
                      SpeedCase{"spd4OneFrame", 4.0f, 1.0f, 1.0f, 1, 4},
                      SpeedCase{"spd4Scale4", 4.0f, 1.0f, 4.0f, 8, 16},
                      SpeedCase{"spd4Scale4OneFrame", 4.0f, 1.0f, 4.0f, 1, 16},
                      SpeedCase{"spd4HalfAnimatorSpeed", 4.0f, 0.5f, 1.0f, 8, 2},
                      SpeedCase{"spd0Holds", 0.0f, 1.0f, 1.0f, 8, 0},
                      SpeedCase{"negativeSpdHolds", -2.0f, 1.0f, 1.0f, 8, 0},
                      // 100,000 loops in one frame: the cap plays 65,536 of them
                      SpeedCase{"wildSpeedStopsAtTheLoopCap", 100000.0f, 1.0f, 1.0f, 1, 65536}),
    [](const ::testing::TestParamInfo<SpeedCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------------------------------ frozen

TEST(AnimatorTime, TimeScaleZeroFreezesMovementEventsAndTransitions) {
    // Freezes twice: before the entry event has fired, and again in the middle of a loop, where
    // the playhead has to keep its place.
    Engine engine;
    Animated a = MakeAnimated(engine, Controller(LOOP_JSON), LOOP_EVENTS);
    engine.SetTimeScale(0.0f);
    for (int i = 0; i < 20; ++i) {
        engine.Step(0.125);
    }
    EXPECT_TRUE(a.recorder->log->empty()) << "not even the entry event fires while frozen";
    EXPECT_EQ(a.animator->NormalizedTime(), 0.0);

    engine.SetTimeScale(1.0f);
    engine.Step(0.25);
    engine.Step(0.25);
    engine.SetTimeScale(0.0f);
    for (int i = 0; i < 20; ++i) {
        engine.Step(0.125);
    }
    // Frozen frames still count, so the first moving frame is number 21. Two steps of 0.25 s reach
    // Mid in frame 22, and the last twenty frames add neither time nor events.
    EXPECT_EQ(Sequence(*a.recorder->log, true), "Start@21 Mid@22");
    EXPECT_DOUBLE_EQ(a.animator->NormalizedTime(), 0.5);
}

// --------------------------------------------------------------------- handlers acting mid-advance

struct StopCase {
    const char* name;
    // Gets the engine, the animated object and the controller whose state is "B"; it runs inside
    // the handler of the first Mid, while the animator is still advancing.
    std::function<void(Engine&, Animated&, const std::shared_ptr<const AnimatorController>&)> action;
    // 1 means that nothing of the old state fired after the Mid that triggered the action.
    int mids;  // in the one long frame of 3.5 loops
    int ends;
    const char* next;  // what the next frame fires
};

class HandlerActsMidAdvance : public ::testing::TestWithParam<StopCase> {};

// The animator must notice after an event that its object, its state or its controller has changed
// under it, and give up the rest of the frame. The log is cleared between steps so that what is
// left of the long frame and what the following frame fires are checked apart.
TEST_P(HandlerActsMidAdvance, StopsTheOldStatesRemainingEvents) {
    const StopCase& c = GetParam();
    Engine engine;
    auto other = Controller(R"({ "states": [ { "name": "B", "length": 1.0, "loop": true,
                                             "events": [ { "time": 0.0, "function": "BStart" } ] } ] })");
    GameObject* parent = engine.CreateObject("Parent");
    Animated a = MakeAnimated(engine, Controller(LOOP_JSON), LOOP_EVENTS, parent);
    // Holds the log by its own shared pointer: several actions destroy the object, after which
    // a.recorder must not be touched.
    std::shared_ptr<Log> log = a.recorder->log;
    // Plays the entry event in a frame of its own and leaves the playhead at 0.25.
    engine.Step(0.25);  // entry: Start
    log->clear();
    // Only the first Mid acts; in setParameterOnly later ones arrive too, and they must not run
    // the action again.
    bool acted = false;
    a.recorder->action = [&](const std::string& f, const MessageArg&) {
        if (f == "Mid" && !acted) {
            acted = true;
            c.action(engine, a, other);
        }
    };
    // Undisturbed, the playhead goes from 0.25 to 3.75 and passes Mid at 0.5, 1.5, 2.5 and 3.5 and
    // End at 1, 2 and 3. That is the 4 and 3 of setParameterOnly.
    engine.Step(3.5);
    EXPECT_EQ(Count(*log, "Mid"), c.mids);
    EXPECT_EQ(Count(*log, "End"), c.ends);
    log->clear();
    engine.Step(0.125);
    EXPECT_EQ(Sequence(*log), c.next);
}

// After Play or a controller swap the new state's start event belongs to the next frame, so the
// rest of the 3.5 s is dropped and not carried into the new state. The destroyed, inactive or
// disabled cases stay silent in that frame as well.
INSTANTIATE_TEST_SUITE_P(
    Actions, HandlerActsMidAdvance,
    ::testing::Values(
        StopCase{"destroyObject", [](Engine& e, Animated& a, auto&) { e.Destroy(a.object); }, 1, 0, ""},
        StopCase{"destroyParent", [](Engine& e, Animated& a, auto&) { e.Destroy(a.object->Parent()); }, 1, 0,
                 ""},
        StopCase{"deactivate", [](Engine&, Animated& a, auto&) { a.object->SetActive(false); }, 1, 0, ""},
        StopCase{"deactivateParent",
                 [](Engine&, Animated& a, auto&) { a.object->Parent()->SetActive(false); }, 1, 0, ""},
        StopCase{"disableAnimator", [](Engine&, Animated& a, auto&) { a.animator->SetEnabled(false); }, 1, 0,
                 ""},
        StopCase{"play", [](Engine&, Animated& a, auto&) { a.animator->Play("Other"); }, 1, 0, "OtherStart"},
        StopCase{"swapController",
                 [](Engine&, Animated& a, auto& other) { a.animator->SetController(other); }, 1, 0, "BStart"},
        StopCase{"tearDownScene", [](Engine& e, Animated&, auto&) { e.DestroyScene(); }, 1, 0, ""},
        // Setting a parameter is not a reason to stop.
        StopCase{"setParameterOnly", [](Engine&, Animated& a, auto&) { a.animator->SetSpeed(1.0f); }, 4, 3,
                 ""}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// Update runs before the animators advance, so an object destroyed there is already out of the
// pass. The 0.75 s step would otherwise have fired Start and Mid.
TEST(AnimatorEvents, AnObjectDestroyedInUpdateDoesNotAnimateThatFrame) {
    Engine engine;
    Animated a = MakeAnimated(engine, Controller(LOOP_JSON), LOOP_EVENTS);
    struct Killer : Component {
        void Update() override { GetEngine().Destroy(&GetGameObject()); }
    };
    a.object->AddComponent<Killer>();
    // Log and Ref are taken before the step because a.object and its components may not be used
    // once Killer has run; the Ref can still tell that the object is gone.
    std::shared_ptr<Log> log = a.recorder->log;
    Ref<GameObject> ref(a.object);
    engine.Step(0.75);
    EXPECT_TRUE(log->empty());
    EXPECT_FALSE(ref.IsAlive());
}

// ------------------------------------------------------------------------------ who hears an event

TEST(AnimatorEvents, GoToActiveEnabledComponentsWithTheirArgument) {
    // Three recorders sit on one object and listen for the same name, one of them disabled, so a
    // single event shows who is reached and whether its int, float and string values arrive
    // unchanged.
    Engine engine;
    auto controller = Controller(R"({ "states": [ { "name": "Cast", "length": 1.0, "events": [
        { "time": 0.5, "function": "ANM_Imp", "int": 3, "float": 1.5, "string": "火" } ] } ] })");
    Animated a = MakeAnimated(engine, controller, {"ANM_Imp"});
    auto* second = a.object->AddComponent<Recorder>();
    second->Listen({"ANM_Imp"});
    auto* off = a.object->AddComponent<Recorder>();
    off->Listen({"ANM_Imp"});
    off->SetEnabled(false);

    engine.Step(0.5);
    ASSERT_EQ(a.recorder->log->size(), 1u);
    const MessageArg& arg = a.recorder->log->front().arg;
    EXPECT_EQ(arg.intValue, 3);
    EXPECT_FLOAT_EQ(arg.floatValue, 1.5f);
    EXPECT_EQ(arg.stringValue, "火");
    EXPECT_EQ(second->log->size(), 1u);
    EXPECT_TRUE(off->log->empty());

    // Fired directly, the same rule holds; on an inactive object nobody hears it.
    EXPECT_EQ(a.animator->FireEvent("ANM_Imp", MessageArg{7, 0.0f, ""}), 2);
    // The 2 returned above counts the first recorder and `second`, not the disabled `off`. A name
    // without listeners gives 0.
    EXPECT_EQ(a.recorder->log->back().arg.intValue, 7);
    EXPECT_EQ(a.animator->FireEvent("Nobody"), 0);
    a.object->SetActive(false);
    EXPECT_EQ(a.animator->FireEvent("ANM_Imp"), 0);
}

// ----------------------------------------------------------------------------- active and enabled

TEST(AnimatorActivation, InactiveOrDisabledAnimatorsDoNotAdvance) {
    // Object `a` is held back by an inactive parent and `b` by its own disabled animator; the two
    // ways must have the same effect.
    Engine engine;
    GameObject* parent = engine.CreateObject("Parent");
    parent->SetActive(false);
    Animated a = MakeAnimated(engine, Controller(LOOP_JSON), LOOP_EVENTS, parent);
    Animated b = MakeAnimated(engine, Controller(LOOP_JSON), LOOP_EVENTS);
    b.animator->SetEnabled(false);
    for (int i = 0; i < 8; ++i) {
        engine.Step(0.125);
    }
    EXPECT_TRUE(a.recorder->log->empty());
    EXPECT_TRUE(b.recorder->log->empty());
    EXPECT_EQ(a.animator->NormalizedTime(), 0.0);
    // Such animators are not merely skipped in the pass: they are not registered at all.
    EXPECT_EQ(engine.Animators().Count(), 0u);

    parent->SetActive(true);
    b.animator->SetEnabled(true);
    engine.Step(0.5);
    // The eight idle frames count towards the number but not towards the playhead, so one step of
    // 0.5 s, in frame 9, fires both Start and Mid.
    EXPECT_EQ(Sequence(*a.recorder->log, true), "Start@9 Mid@9");
    EXPECT_EQ(Sequence(*b.recorder->log, true), "Start@9 Mid@9");
}

// Activation resets the animator to its default state at time 0, and a state chosen with Play
// before the object went inactive is forgotten. A Play made while it is inactive counts as a
// choice for the coming activation and survives it, entry time included.
TEST(AnimatorActivation, SwitchedOnAgainRestartsInTheDefaultStateUnlessAStateWasChosen) {
    Engine engine;
    Animated a = MakeAnimated(engine, Controller(LOOP_JSON), LOOP_EVENTS);
    ASSERT_TRUE(a.animator->Play("Other"));
    engine.Step(0.25);
    a.object->SetActive(false);
    a.object->SetActive(true);
    EXPECT_EQ(a.animator->CurrentStateName(), "Loop");
    EXPECT_EQ(a.animator->NormalizedTime(), 0.0);
    // Drops the OtherStart of the first step, so that just the events after reactivation are
    // compared.
    a.recorder->log->clear();
    engine.Step(0.125);
    EXPECT_EQ(Sequence(*a.recorder->log), "Start") << "the effect replays from its start";

    a.object->SetActive(false);
    ASSERT_TRUE(a.animator->Play("Other", 0.5f));
    a.object->SetActive(true);
    EXPECT_EQ(a.animator->CurrentStateName(), "Other");
    EXPECT_EQ(a.animator->NormalizedTime(), 0.5);
}

// Registration order and creation order are made to differ here: `first` is created under an
// inactive parent and so registers after `second`, yet has to advance before it.
TEST(AnimatorActivation, AnimatorsAdvanceInCreationOrder) {
    Engine engine;
    auto controller = Controller(LOOP_JSON);
    GameObject* parent = engine.CreateObject("Parent");
    parent->SetActive(false);
    auto log = std::make_shared<Log>();
    Animated first = MakeAnimated(engine, controller, {"Mid"}, parent);
    Animated second = MakeAnimated(engine, controller, {"Mid"});
    // Both recorders write to one log; with two logs the order between the objects could not be
    // seen.
    first.recorder->log = log;
    second.recorder->log = log;
    first.object->SetName("first");
    second.object->SetName("second");
    // Renames the entry just logged from "Mid" to the object's own label. This relies on the
    // recorder adding its entry before it calls the action, otherwise back() would be the wrong
    // entry or none.
    first.recorder->action = [&](const std::string&, const MessageArg&) { log->back().function = "first"; };
    second.recorder->action = [&](const std::string&, const MessageArg&) { log->back().function = "second"; };
    parent->SetActive(true);  // registered after `second`, created before it
    engine.Step(0.5);
    EXPECT_EQ(Sequence(*log), "first second");
}

// The effect was created after the trigger, so its turn in creation order is still to come when
// the handler switches it on. It has to sit out that pass all the same, and its Start arrives in
// frame 2.
TEST(AnimatorActivation, AnAnimatorSwitchedOnDuringThePassStartsNextFrame) {
    Engine engine;
    auto controller = Controller(LOOP_JSON);
    Animated trigger = MakeAnimated(engine, controller, {"Mid"});
    Animated effect = MakeAnimated(engine, controller, {"Start"});
    effect.object->SetActive(false);
    trigger.recorder->action = [&](const std::string&, const MessageArg&) { effect.object->SetActive(true); };
    engine.Step(0.5);
    EXPECT_TRUE(effect.recorder->log->empty());
    engine.Step(0.125);
    EXPECT_EQ(Sequence(*effect.recorder->log, true), "Start@2");
}

}  // namespace
}  // namespace dg
