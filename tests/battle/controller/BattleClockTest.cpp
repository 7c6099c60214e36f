/*
 * Checks the countdown's text, the moment of the endless event and the distance by plain calls,
 * with no scene. Two of the tests also count a float down from 300 in steps of 0.02, since
 * rounding gathers over many steps.
 */
#include "battle/controller/BattleClock.h"

#include <gtest/gtest.h>

namespace dg {
namespace {

TEST(BattleClock, TimerTexts) {
    // Fractions are cut, not rounded: 59.99 shows 00:59. Below zero the text stays at 00:00.
    struct Case {
        float t;
        const char* text;
    } cases[] = {
        {300.0f, "05:00"}, {299.98f, "04:59"}, {61.5f, "01:01"},  {59.99f, "00:59"},
        {0.5f, "00:00"},   {-0.01f, "00:00"},  {540.0f, "09:00"}, {270.0f, "04:30"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BattleClock::TimerText(c.t), c.text) << c.t;
    }
    // 300 less fifty fixed steps in single precision is still above 299.
    float t = 300.0f;
    for (int i = 0; i < 50; ++i) {
        t -= 0.02f;
    }
    EXPECT_EQ(BattleClock::TimerText(t), "04:59");
}

// Holds from 150 up to but not including 151, and not at all once the flag is true.
TEST(BattleClock, EndlessEventAtTheHalf) {
    EXPECT_TRUE(BattleClock::EndlessEvent(150.98f, false));
    EXPECT_TRUE(BattleClock::EndlessEvent(150.0f, false));
    EXPECT_FALSE(BattleClock::EndlessEvent(150.0f, true));
    EXPECT_FALSE(BattleClock::EndlessEvent(151.0f, false));
    EXPECT_FALSE(BattleClock::EndlessEvent(149.99f, false));
    EXPECT_FALSE(BattleClock::EndlessEvent(299.98f, false));
    // Counting down from 300 by fixed steps, it first holds at step 7451.
    float t = 300.0f;
    int step = 0;
    while (!BattleClock::EndlessEvent(t, false) || step == 0) {
        t -= 0.02f;
        ++step;
    }
    // Exactly, 7450 steps take off 149 and leave 151, which is still outside, so one more is
    // needed.
    EXPECT_EQ(step, 7451);
}

TEST(BattleClock, DistanceNeverNegative) {
    EXPECT_EQ(BattleClock::Distance(120, 20), 100);
    EXPECT_EQ(BattleClock::Distance(10, 20), 0);
    // The true difference does not fit an int, yet the result must be 0 and not a wrapped positive
    // number.
    EXPECT_EQ(BattleClock::Distance(-2147483647 - 1, 2147483647), 0);
}

}  // namespace
}  // namespace dg
