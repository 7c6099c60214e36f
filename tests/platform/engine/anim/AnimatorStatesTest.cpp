/*
 * Checks how an animator moves between states: by reaching a clip's end or exit time, by
 * conditions on its parameters, by Play and by a change of controller. The tests set parameters,
 * step the engine and read back the state's name and normalized time, with the event log as a
 * second witness. Setters just store values; transitions are tested when the animator advances, so
 * a step must come between setting a parameter and expecting a new state. Play and SetController
 * take effect at once, and a refused call leaves the state as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/anim/AnimTestSupport.h"
#include "platform/engine/anim/AnimatorControllerRegistry.h"

namespace dg {
namespace {

using namespace animtest;

// Loads the unit controller that several tests here depend on. They need an int ST that leads to
// Idle at 0, Walk at 1 and Attack at 2, a float SPD with default 1.0, and a looping Attack of one
// second with ANM_Atk at its middle; editing the fixture can break them.
std::shared_ptr<const AnimatorController> UnitController() {
    AnimatorControllerLoader::Result r =
        AnimatorControllerLoader::LoadFile((Fixtures() / "good" / "unit_std.json").string());
    EXPECT_TRUE(r.errors.empty());
    return r.controller;
}

// ------------------------------------------------------------------------------ non-looping states

const char* HIT_JSON = R"({
  "defaultState": "Idle",
  "parameters": [ { "name": "Imp", "type": "bool" } ],
  "states": [
    { "name": "Idle", "length": 1.0, "loop": true, "events": [ { "time": 0.0, "function": "IdleStart" } ] },
    { "name": "Hit", "length": 0.5, "events": [ { "time": 1.0, "function": "HitEnd" } ] },
    { "name": "Death", "length": 0.5, "events": [ { "time": 1.0, "function": "ANM_DeathDestroy" } ] },
    { "name": "Land", "length": 0.5 },
    { "name": "Charge", "length": 1.0, "loop": true },
    { "name": "Fire", "length": 1.0 }
  ],
  "transitions": [
    { "from": "Hit", "to": "Idle", "hasExitTime": true },
    { "from": "Land", "to": "Idle", "exitTime": 1.0,
      "conditions": [ { "parameter": "Imp", "mode": "true" } ] },
    { "from": "Charge", "to": "Fire", "exitTime": 0.5,
      "conditions": [ { "parameter": "Imp", "mode": "true" } ] }
  ]
})";

// Names the recorder listens for; an event left out here would not show up in the sequences.
const std::vector<std::string> HIT_EVENTS = {"IdleStart", "HitEnd", "ANM_DeathDestroy"};

// Event times are fractions of the clip: time 1.0 in a clip of 0.5 s is reached after four steps
// of 0.125 s. The other 36 steps prove that the end event does not repeat and that the playhead
// rests at 1.0 instead of wrapping to 0. No transition leaves Death, so the state stays.
TEST(AnimatorStates, NonLoopingClipStopsAtItsEndAndFiresItsLastEventOnce) {
    Engine engine;
    Animated a = MakeAnimated(engine, Controller(HIT_JSON), HIT_EVENTS);
    ASSERT_TRUE(a.animator->Play("Death"));
    for (int i = 0; i < 40; ++i) {
        engine.Step(0.125);
    }
    EXPECT_EQ(Sequence(*a.recorder->log, true), "ANM_DeathDestroy@4");
    EXPECT_EQ(a.animator->CurrentStateName(), "Death");
    EXPECT_EQ(a.animator->NormalizedTime(), 1.0);
}

// The transition has hasExitTime without a time or a condition and is taken at the end of the
// clip. The old state's end event comes before the new state's start event, both in the same
// frame.
TEST(AnimatorStates, ExitTimeTransitionAtTheClipsEndCarriesTheRestOfTheFrame) {
    Engine engine;
    Animated a = MakeAnimated(engine, Controller(HIT_JSON), HIT_EVENTS);
    ASSERT_TRUE(a.animator->Play("Hit"));
    engine.Step(0.375);
    EXPECT_EQ(a.animator->CurrentStateName(), "Hit");
    engine.Step(0.375);  // the clip ends 0.125 s into this frame; 0.25 s play on in Idle
    EXPECT_EQ(Sequence(*a.recorder->log, true), "HitEnd@2 IdleStart@2");
    EXPECT_EQ(a.animator->CurrentStateName(), "Idle");
    EXPECT_DOUBLE_EQ(a.animator->NormalizedTime(), 0.25);
}

// A passed exit time is treated differently by the two kinds of clip: one that has stopped keeps
// the transition open, a loop offers it afresh in each round.
TEST(AnimatorStates, ExitTimeWithConditionsWaitsForThem) {
    Engine engine;
    Animated a = MakeAnimated(engine, Controller(HIT_JSON), HIT_EVENTS);
    // Non-looping: once past the exit time, the transition goes as soon as the condition holds.
    ASSERT_TRUE(a.animator->Play("Land"));
    // Twice the clip's length, so Land is past its exit time and waits at its end with Imp still
    // false.
    engine.Step(1.0);
    EXPECT_EQ(a.animator->CurrentStateName(), "Land");
    a.animator->SetBool("Imp", true);
    engine.Step(0.125);
    EXPECT_EQ(a.animator->CurrentStateName(), "Idle");
    // The whole frame plays in Idle, since Land had no time of its own left to use up.
    EXPECT_DOUBLE_EQ(a.animator->NormalizedTime(), 0.125);

    // Looping: only when the playhead crosses the exit time again.
    a.animator->SetBool("Imp", false);
    ASSERT_TRUE(a.animator->Play("Charge"));
    // Passes the exit time at 0.5 while Imp is false, so this round's chance is gone. The
    // following 0.625 s reach 1.25, short of the next exit time at 1.5, and Charge stays although
    // Imp now holds.
    engine.Step(0.625);
    a.animator->SetBool("Imp", true);
    engine.Step(0.625);
    EXPECT_EQ(a.animator->CurrentStateName(), "Charge");
    engine.Step(0.25);  // crosses 1.5
    EXPECT_EQ(a.animator->CurrentStateName(), "Fire");
}

// ------------------------------------------------------------------------------- transitions on ST

struct StCase {
    const char* name;
    std::vector<int> st;  // one value set before each frame
    // State expected after each frame, paired by index with `st`; the test asserts equal lengths
    // first so that neither list is read past its end.
    std::vector<const char*> states;
};

class TransitionsOnSt : public ::testing::TestWithParam<StCase> {};

// Checks the state twice a round, after the setter and after the step, to show that the change
// comes from the advance. A repeated value, such as the second 2 in idleStraightToAttack, leaves
// the state in place.
TEST_P(TransitionsOnSt, StatesFollowTheIntParameterAtTheNextAdvance) {
    const StCase& c = GetParam();
    Engine engine;
    Animated a = MakeAnimated(engine, UnitController(), {"ANM_Atk"});
    ASSERT_EQ(c.st.size(), c.states.size());
    for (std::size_t i = 0; i < c.st.size(); ++i) {
        // Copied into a string of its own, so that the name before the setter can be compared with
        // the one after it.
        const std::string before(a.animator->CurrentStateName());
        ASSERT_TRUE(a.animator->SetInteger("ST", c.st[i]));
        EXPECT_EQ(a.animator->CurrentStateName(), before) << "a setter never switches state by itself";
        engine.Step(0.125);
        EXPECT_EQ(a.animator->CurrentStateName(), c.states[i]) << "frame " << i + 1;
    }
}

// In unknownValueStays the 7 matches no transition out of Walk, so the unit walks on until 0
// arrives.
INSTANTIATE_TEST_SUITE_P(
    Sequences, TransitionsOnSt,
    ::testing::Values(StCase{"walkAttackIdle", {1, 2, 0}, {"Walk", "Attack", "Idle"}},
                      StCase{"idleStraightToAttack", {2, 2, 1}, {"Attack", "Attack", "Walk"}},
                      StCase{"unknownValueStays", {1, 7, 0}, {"Walk", "Walk", "Idle"}},
                      StCase{"backAndForthEveryFrame", {2, 0, 2, 0}, {"Attack", "Idle", "Attack", "Idle"}}),
    [](const ::testing::TestParamInfo<StCase>& info) { return std::string(info.param.name); });

// Transitions on ST are not tested again in the middle of a long frame. Attack plays 2.25 s with
// hits at 0.5 and 1.5, although the handler has asked for Idle at the first one; the next step
// makes the change.
TEST(AnimatorTransitions, AParameterSetInAHandlerIsSeenAtTheNextFrame) {
    Engine engine;
    Animated a = MakeAnimated(engine, UnitController(), {"ANM_Atk"});
    a.animator->SetInteger("ST", 2);
    a.recorder->action = [&](const std::string&, const MessageArg&) { a.animator->SetInteger("ST", 0); };
    engine.Step(2.25);  // enters Attack; the first hit's handler sets ST 0, the loop plays on this frame
    EXPECT_EQ(Count(*a.recorder->log, "ANM_Atk"), 2);
    EXPECT_EQ(a.animator->CurrentStateName(), "Attack");
    engine.Step(0.125);
    EXPECT_EQ(a.animator->CurrentStateName(), "Idle");
}

// `expected` is the state after one step: the transition's target if its condition holds, or Idle
// if it does not.
struct ConditionCase {
    const char* name;
    const char* parameter;
    float value;  // written as int, float or bool by the parameter's type
    const char* expected;
};

class ConditionModes : public ::testing::TestWithParam<ConditionCase> {};

// Every case starts in Idle with one parameter written and the others at their defaults, so the
// state reached tells which condition held.
TEST_P(ConditionModes, EachTestReadsItsParameter) {
    const ConditionCase& c = GetParam();
    Engine engine;
    // The defaults are chosen so that no condition holds untouched: unset numbers do not equal 3
    // or differ from 0, health_rate 1.0 is not below 0.5, and Calm starts true. Without that, an
    // earlier transition could win over the one being tested.
    auto controller = Controller(R"({
      "parameters": [
        { "name": "A", "type": "int" }, { "name": "B", "type": "int" }, { "name": "C", "type": "int" },
        { "name": "D", "type": "int" }, { "name": "health_rate", "type": "float", "default": 1.0 },
        { "name": "F", "type": "float" }, { "name": "Imp", "type": "bool" },
        { "name": "Calm", "type": "bool", "default": true }, { "name": "Hit", "type": "trigger" }
      ],
      "states": [ { "name": "Idle", "length": 1.0, "loop": true }, { "name": "Eq", "length": 1.0 },
                  { "name": "Ne", "length": 1.0 }, { "name": "Gt", "length": 1.0 }, { "name": "Lt", "length": 1.0 },
                  { "name": "Low", "length": 1.0 }, { "name": "FHigh", "length": 1.0 },
                  { "name": "Impact", "length": 1.0 }, { "name": "Angry", "length": 1.0 },
                  { "name": "Hurt", "length": 1.0 } ],
      "transitions": [
        { "from": "Idle", "to": "Eq", "conditions": [ { "parameter": "A", "mode": "equals", "value": 3 } ] },
        { "from": "Idle", "to": "Ne", "conditions": [ { "parameter": "B", "mode": "notEquals", "value": 0 } ] },
        { "from": "Idle", "to": "Gt", "conditions": [ { "parameter": "C", "mode": "greater", "value": 2 } ] },
        { "from": "Idle", "to": "Lt", "conditions": [ { "parameter": "D", "mode": "less", "value": -1 } ] },
        { "from": "Idle", "to": "Low",
          "conditions": [ { "parameter": "health_rate", "mode": "less", "value": 0.5 } ] },
        { "from": "Idle", "to": "FHigh", "conditions": [ { "parameter": "F", "mode": "greater", "value": 1.5 } ] },
        { "from": "Idle", "to": "Impact", "conditions": [ { "parameter": "Imp", "mode": "true" } ] },
        { "from": "Idle", "to": "Angry", "conditions": [ { "parameter": "Calm", "mode": "false" } ] },
        { "from": "*", "to": "Hurt", "conditions": [ { "parameter": "Hit", "mode": "true" } ] }
      ]
    })");
    Animated a = MakeAnimated(engine, controller, {});
    const std::string p = c.parameter;
    // Tries the setters in turn and stops at the first that accepts the parameter, which works
    // because a setter refuses a parameter of another type. SetTrigger takes no value, so it is
    // tried just for a value other than 0.
    const bool set = a.animator->SetInteger(p, static_cast<int>(c.value)) ||
                     a.animator->SetFloat(p, c.value) || a.animator->SetBool(p, c.value != 0.0f) ||
                     (c.value != 0.0f && a.animator->SetTrigger(p));
    ASSERT_TRUE(set);
    engine.Step(0.125);
    EXPECT_EQ(a.animator->CurrentStateName(), c.expected);
    if (p == "Hit") {
        EXPECT_FALSE(a.animator->GetBool("Hit")) << "the transition uses the trigger up";
        // A second step with the trigger used up: the time of 0.25 is two full frames in Hurt, so
        // it was entered at the start of the first frame and not restarted in the second.
        engine.Step(0.125);
        EXPECT_EQ(a.animator->CurrentStateName(), "Hurt")
            << "an any-state transition never re-enters its target";
        EXPECT_DOUBLE_EQ(a.animator->NormalizedTime(), 0.25);
    }
}

// The IsStrict cases sit right on the threshold, 2 against "greater than 2" and 0.5 against "less
// than 0.5", and must stay in Idle.
INSTANTIATE_TEST_SUITE_P(
    Modes, ConditionModes,
    ::testing::Values(
        ConditionCase{"intEquals", "A", 3, "Eq"}, ConditionCase{"intEqualsNot", "A", 4, "Idle"},
        ConditionCase{"intNotEquals", "B", -5, "Ne"}, ConditionCase{"intGreater", "C", 3, "Gt"},
        ConditionCase{"intGreaterIsStrict", "C", 2, "Idle"}, ConditionCase{"intLess", "D", -2, "Lt"},
        ConditionCase{"floatLess", "health_rate", 0.25f, "Low"},
        ConditionCase{"floatLessIsStrict", "health_rate", 0.5f, "Idle"},
        ConditionCase{"floatGreater", "F", 1.75f, "FHigh"}, ConditionCase{"boolTrue", "Imp", 1, "Impact"},
        ConditionCase{"boolFalse", "Calm", 0, "Angry"}, ConditionCase{"trigger", "Hit", 1, "Hurt"}),
    [](const ::testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.name); });

// --------------------------------------------------------------------------------------------- Play

TEST(AnimatorPlay, RestartsTheStateFromItsStartOrAGivenTime) {
    // Play on the running state has to start it over and not be ignored as a change to the same
    // state.
    Engine engine;
    Animated a = MakeAnimated(engine, UnitController(), {"ANM_Atk"});
    a.animator->SetInteger("ST", 2);
    engine.Step(0.375);
    ASSERT_TRUE(a.animator->Play("Attack"));
    EXPECT_EQ(a.animator->NormalizedTime(), 0.0);
    // Without the restart the playhead would stand at 0.75 by now and the hit at 0.5 would have
    // fired.
    engine.Step(0.375);
    EXPECT_EQ(Count(*a.recorder->log, "ANM_Atk"), 0) << "restarted at 0.375, the hit at 0.5 is not reached";
    engine.Step(0.125);
    EXPECT_EQ(Count(*a.recorder->log, "ANM_Atk"), 1);

    // Enters exactly on the hit. Play itself fires nothing; the step that follows plays the entry
    // event and moves on to 0.625.
    ASSERT_TRUE(a.animator->Play("Attack", 0.5f));
    engine.Step(0.125);
    EXPECT_EQ(Count(*a.recorder->log, "ANM_Atk"), 2) << "an event at the entry time fires on entry";

    // A state name the controller lacks is refused, and both the state and the playhead stay as
    // they were.
    EXPECT_FALSE(a.animator->Play("Atack"));
    EXPECT_EQ(a.animator->CurrentStateName(), "Attack");
    EXPECT_DOUBLE_EQ(a.animator->NormalizedTime(), 0.625);
}

// --------------------------------------------------------------------------------- controller swap

TEST(AnimatorSwap, KeepsSharedParametersAndRestartsInTheNewDefaultState) {
    // Declared before the engine and therefore destroyed after it, so the registry outlives the
    // animators that look up controllers in it.
    AnimatorControllerRegistry registry;
    Engine engine;
    engine.Animators().UseControllers(registry);
    ASSERT_TRUE(registry.Register("anim/form2", Controller(R"({
      "defaultState": "Idle",
      "parameters": [ { "name": "ST", "type": "int" }, { "name": "SPD", "type": "int", "default": 9 },
                      { "name": "X", "type": "float", "default": 2.5 } ],
      "states": [ { "name": "Attack", "length": 1.0, "loop": true }, { "name": "Idle", "length": 1.0 } ]
    })")));
    Animated a = MakeAnimated(engine, UnitController(), {"ANM_Atk"});
    a.animator->SetInteger("ST", 2);
    a.animator->SetFloat("SPD", 3.0f);
    engine.Step(0.25);
    ASSERT_EQ(a.animator->CurrentStateName(), "Attack");

    // An unregistered key is refused before anything changes.
    EXPECT_FALSE(a.animator->SetController("anim/unknown"));
    EXPECT_EQ(a.animator->CurrentStateName(), "Attack");

    ASSERT_TRUE(a.animator->SetController("anim/form2"));
    // The new controller lists Attack first and the unit was in Attack with ST at 2, but a swap
    // goes to the defaultState and not to the state of the same name.
    EXPECT_EQ(a.animator->CurrentStateName(), "Idle");
    EXPECT_EQ(a.animator->NormalizedTime(), 0.0);
    EXPECT_EQ(a.animator->GetInteger("ST"), 2) << "same name and type: kept";
    EXPECT_EQ(a.animator->GetInteger("SPD"), 9) << "another type: the new default";
    EXPECT_FLOAT_EQ(a.animator->GetFloat("X"), 2.5f);
    EXPECT_FALSE(a.animator->SetFloat("SPD", 1.0f));

    // Swapping back turns SPD from int to float again, so it gets the fixture's default 1.0;
    // neither the 9 nor the earlier 3.0 comes back. ST is an int in both and still holds 2.
    ASSERT_TRUE(a.animator->SetController(UnitController(), "Attack", 0.25f));
    EXPECT_EQ(a.animator->CurrentStateName(), "Attack");
    EXPECT_EQ(a.animator->NormalizedTime(), 0.25);
    EXPECT_EQ(a.animator->GetInteger("ST"), 2);
    EXPECT_FLOAT_EQ(a.animator->GetFloat("SPD"), 1.0f);
    // An unknown start state refuses the whole swap; the playhead stays at 0.25.
    EXPECT_FALSE(a.animator->SetController(UnitController(), "Nowhere"));
    EXPECT_EQ(a.animator->NormalizedTime(), 0.25);
}

}  // namespace
}  // namespace dg
