/*
 * Pins the easing function at its ends, outside the range and halfway, then checks through a
 * running engine that a tween lands exactly on its end value and which curve it takes when none is
 * set. The curve tests share one table of cases, so a new ease is covered by adding a row there.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/engine/Engine.h"

namespace dg {
namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    float atHalf;
};

// Test names carry the case name; print that rather than the bytes.
void PrintTo(const EaseCase& c, std::ostream* os) {
    *os << c.name;
}

class EaseCurves : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurves, PinnedEndsAndTheirShape) {
    const EaseCase& c = GetParam();
    EXPECT_EQ(EvaluateEase(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(EvaluateEase(c.ease, 1.0f), 1.0f);
    EXPECT_EQ(EvaluateEase(c.ease, -0.5f), 0.0f) << "progress is clamped";
    EXPECT_EQ(EvaluateEase(c.ease, 1.5f), 1.0f);
    EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f);
}

TEST_P(EaseCurves, AFinishedTweenSitsExactlyOnItsEnd) {
    Engine engine;
    // From 0.1 to 0.7, start plus difference can miss 0.7 by a rounding error, so the exact
    // comparison below needs the end value itself.
    float value = 0.1f;
    engine.Tweens()
        .To<float>(
            nullptr, [&] { return value; }, [&](float v) { value = v; }, 0.7f, 1.0, Clock::Real)
        .SetEase(GetParam().ease);
    engine.RunFor(1.0);
    EXPECT_EQ(value, 0.7f);
}

INSTANTIATE_TEST_SUITE_P(
    All, EaseCurves,
    ::testing::Values(EaseCase{Ease::Linear, "Linear", 0.5f}, EaseCase{Ease::InQuad, "InQuad", 0.25f},
                      EaseCase{Ease::OutQuad, "OutQuad", 0.75f}, EaseCase{Ease::InOutQuad, "InOutQuad", 0.5f},
                      EaseCase{Ease::OutBack, "OutBack", 1.0876975f},
                      EaseCase{Ease::InOutSine, "InOutSine", 0.5f}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

TEST(Ease, TheDefaultIsOutQuadAndATweenUsesItUnlessTold) {
    EXPECT_EQ(DEFAULT_EASE, Ease::OutQuad);
    Engine engine;
    float value = 0.0f;
    engine.Tweens().To<float>(
        nullptr, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0, Clock::Real);
    engine.Step(0.5);
    // OutQuad gives 1 - 0.5 * 0.5 = 0.75 halfway, where Linear would give 0.5.
    EXPECT_FLOAT_EQ(value, 0.75f);
}

}  // namespace
}  // namespace dg
