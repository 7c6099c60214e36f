/*
 * Starts transform tweens through their helper functions, steps the engine and reads the transform
 * back halfway and at the end. A table of cases supplies the preparation, the tween, the reader
 * and the expected numbers, while one test body builds the scene and does the stepping. That scene
 * puts the object under a moved and scaled parent, so a helper that mixed up world and local space
 * would give different numbers. Two further tests cover several tweens on one object and an
 * endless rotation on real time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/tween/TransformTweens.h"

namespace dg {
namespace {

using Floats = std::vector<float>;

// One tween form: setup runs first, start creates the tween, and read turns the property under
// test into floats compared one by one with half and end.
struct FormCase {
    const char* name;
    // May be null when the object's default transform is the wanted start.
    std::function<void(Transform&)> setup;
    std::function<Tween(Transform&)> start;  // 1 s, scaled; the test makes it linear
    std::function<Floats(Transform&)> read;
    // Must have as many entries as read returns; the test stops on a size mismatch before it
    // indexes.
    Floats half;
    Floats end;
};

// Test names carry the case name; print that rather than the bytes.
void PrintTo(const FormCase& c, std::ostream* os) {
    *os << c.name;
}

Floats WorldPos(Transform& t) {
    const Vec3 p = t.Position();
    return {p.x, p.y, p.z};
}
Floats LocalPos(Transform& t) {
    const Vec3 p = t.LocalPosition();
    return {p.x, p.y, p.z};
}
Floats Scale(Transform& t) {
    const Vec3 s = t.LocalScale();
    return {s.x, s.y, s.z};
}
Floats Rotation(Transform& t) {
    // No wrapping is applied here, so a reading of 360 does not match an expected 0.
    return {t.LocalRotation()};
}
Floats Anchored(Transform& t) {
    const Vec2 a = t.AnchoredPosition();
    return {a.x, a.y};
}

class TransformForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(TransformForms, HalfwayAndEnd) {
    const FormCase& c = GetParam();
    Engine engine;
    // A parent that moves and scales, so world and local positions differ.
    GameObject* parent = engine.CreateObject("Parent");
    // With this parent, world x = 10 + 2 * local x, and world y = 2 * local y.
    parent->GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
    parent->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    GameObject* object = engine.CreateObject("Object", parent);
    Transform& t = object->GetTransform();
    if (c.setup) {
        c.setup(t);
    }
    // Set before the first step, because the default ease is not linear and would shift the
    // halfway numbers.
    c.start(t).SetEase(Ease::Linear);
    engine.Step(0.5);
    const Floats half = c.read(t);
    ASSERT_EQ(half.size(), c.half.size());
    for (std::size_t i = 0; i < half.size(); ++i) {
        EXPECT_NEAR(half[i], c.half[i], 1e-4f) << "halfway, component " << i;
    }
    engine.Step(0.5);
    const Floats end = c.read(t);
    ASSERT_EQ(end.size(), c.end.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
        EXPECT_NEAR(end[i], c.end[i], 1e-4f) << "at the end, component " << i;
    }
    // A count of 0 shows that the finished tween is no longer registered for its target.
    EXPECT_EQ(engine.Tweens().KillAll(object), 0) << "finished, and the object was its target";
}

// Worked numbers for the less plain rows. MoveXRelativeLeavesOtherAxes starts at world x 10 and y
// 2 * 0.8 = 1.6, so an offset of -10 passes 5 and ends at 0. RotateShortWayUp goes from 350 by +20
// degrees, reads 360 halfway and settles on 10 rather than 370. RotateShortWayDown is its mirror,
// passing 0 and settling on 350 rather than -10.
INSTANTIATE_TEST_SUITE_P(
    Forms, TransformForms,
    ::testing::Values(
        FormCase{"MoveWorld", nullptr,
                 [](Transform& t) { return TransformTweens::Move(t, {20.0f, 4.0f, 0.0f}, 1.0, Clock::Scaled); },
                 [](Transform& t) {
                     Floats f = WorldPos(t);
                     const Floats l = LocalPos(t);
                     // Both spaces go into one list: halfway, world (15, 2, 0) is local ((15 - 10)
                     // / 2, 2 / 2, 0) = (2.5, 1, 0).
                     f.insert(f.end(), l.begin(), l.end());
                     return f;
                 },
                 {15.0f, 2.0f, 0.0f, 2.5f, 1.0f, 0.0f},
                 {20.0f, 4.0f, 0.0f, 5.0f, 2.0f, 0.0f}},
        FormCase{"MoveXRelativeLeavesOtherAxes", [](Transform& t) { t.SetLocalPosition({0.0f, 0.8f, 0.0f}); },
                 [](Transform& t) { return TransformTweens::MoveX(t, -10.0f, 1.0, Clock::Scaled).SetRelative(); },
                 WorldPos,
                 {5.0f, 1.6f, 0.0f},
                 {0.0f, 1.6f, 0.0f}},
        FormCase{"MoveYWorld", nullptr,
                 [](Transform& t) { return TransformTweens::MoveY(t, 1.0f, 1.0, Clock::Scaled); }, WorldPos,
                 {10.0f, 0.5f, 0.0f}, {10.0f, 1.0f, 0.0f}},
        FormCase{"MoveZWorld", nullptr,
                 [](Transform& t) { return TransformTweens::MoveZ(t, 4.0f, 1.0, Clock::Scaled); }, WorldPos,
                 {10.0f, 0.0f, 2.0f}, {10.0f, 0.0f, 4.0f}},
        FormCase{"LocalMove", nullptr,
                 [](Transform& t) { return TransformTweens::LocalMove(t, {2.0f, 4.0f, 6.0f}, 1.0, Clock::Scaled); },
                 LocalPos,
                 {1.0f, 2.0f, 3.0f},
                 {2.0f, 4.0f, 6.0f}},
        FormCase{"LocalMoveXRelative", [](Transform& t) { t.SetLocalPosition({5.0f, 1.0f, 0.0f}); },
                 [](Transform& t) { return TransformTweens::LocalMoveX(t, 10.0f, 1.0, Clock::Scaled).SetRelative(); },
                 LocalPos,
                 {10.0f, 1.0f, 0.0f},
                 {15.0f, 1.0f, 0.0f}},
        FormCase{"LocalMoveY", [](Transform& t) { t.SetLocalPosition({3.0f, 100.0f, 0.0f}); },
                 [](Transform& t) { return TransformTweens::LocalMoveY(t, 0.0f, 1.0, Clock::Scaled); }, LocalPos,
                 {3.0f, 50.0f, 0.0f}, {3.0f, 0.0f, 0.0f}},
        FormCase{"LocalMoveZ", nullptr,
                 [](Transform& t) { return TransformTweens::LocalMoveZ(t, -2.0f, 1.0, Clock::Scaled); }, LocalPos,
                 {0.0f, 0.0f, -1.0f}, {0.0f, 0.0f, -2.0f}},
        FormCase{"AnchorPos", nullptr,
                 [](Transform& t) { return TransformTweens::AnchorPos(t, {0.0f, -20.0f}, 1.0, Clock::Scaled); },
                 Anchored,
                 {0.0f, -10.0f},
                 {0.0f, -20.0f}},
        FormCase{"AnchorPosX", [](Transform& t) { t.SetAnchoredPosition({0.0f, 7.0f}); },
                 [](Transform& t) { return TransformTweens::AnchorPosX(t, -250.0f, 1.0, Clock::Scaled); }, Anchored,
                 {-125.0f, 7.0f}, {-250.0f, 7.0f}},
        FormCase{"AnchorPosY", [](Transform& t) { t.SetAnchoredPosition({3.0f, 0.0f}); },
                 [](Transform& t) { return TransformTweens::AnchorPosY(t, 120.0f, 1.0, Clock::Scaled); }, Anchored,
                 {3.0f, 60.0f}, {3.0f, 120.0f}},
        FormCase{"ScaleUniform", [](Transform& t) { t.SetLocalScale({0.0f, 0.0f, 0.0f}); },
                 [](Transform& t) { return TransformTweens::Scale(t, 1.5f, 1.0, Clock::Scaled); }, Scale,
                 {0.75f, 0.75f, 0.75f}, {1.5f, 1.5f, 1.5f}},
        FormCase{"ScaleVector", nullptr,
                 [](Transform& t) { return TransformTweens::Scale(t, Vec3{3.0f, 0.0f, 1.0f}, 1.0, Clock::Scaled); },
                 Scale,
                 {2.0f, 0.5f, 1.0f},
                 {3.0f, 0.0f, 1.0f}},
        FormCase{"ScaleX", nullptr,
                 [](Transform& t) { return TransformTweens::ScaleX(t, 0.0f, 1.0, Clock::Scaled); }, Scale,
                 {0.5f, 1.0f, 1.0f}, {0.0f, 1.0f, 1.0f}},
        FormCase{"ScaleY", nullptr,
                 [](Transform& t) { return TransformTweens::ScaleY(t, 3.0f, 1.0, Clock::Scaled); }, Scale,
                 {1.0f, 2.0f, 1.0f}, {1.0f, 3.0f, 1.0f}},
        FormCase{"ScaleZ", nullptr,
                 [](Transform& t) { return TransformTweens::ScaleZ(t, 0.0f, 1.0, Clock::Scaled); }, Scale,
                 {1.0f, 1.0f, 0.5f}, {1.0f, 1.0f, 0.0f}},
        FormCase{"RotateShortWayUp", [](Transform& t) { t.SetLocalRotation(350.0f); },
                 [](Transform& t) { return TransformTweens::LocalRotate(t, 10.0f, 1.0, Clock::Scaled); }, Rotation,
                 {360.0f}, {10.0f}},
        FormCase{"RotateShortWayDown", [](Transform& t) { t.SetLocalRotation(10.0f); },
                 [](Transform& t) { return TransformTweens::LocalRotate(t, 350.0f, 1.0, Clock::Scaled); }, Rotation,
                 {0.0f}, {350.0f}},
        FormCase{"RotateToZero", [](Transform& t) { t.SetLocalRotation(-30.0f); },
                 [](Transform& t) { return TransformTweens::LocalRotate(t, 0.0f, 1.0, Clock::Scaled); }, Rotation,
                 {-15.0f}, {0.0f}},
        FormCase{"RotateBeyond360", nullptr,
                 [](Transform& t) {
                     // Beyond360 keeps the full turn; the short way from 0 to 360 would be no
                     // movement at all.
                     return TransformTweens::LocalRotate(t, 360.0f, 1.0, Clock::Scaled, RotateMode::Beyond360);
                 },
                 Rotation,
                 {180.0f},
                 {360.0f}},
        FormCase{"RotateBeyond360Relative", [](Transform& t) { t.SetLocalRotation(90.0f); },
                 [](Transform& t) {
                     // The offset adds to the start without wrapping: 90 + 720 = 810 at the end
                     // and 90 + 360 = 450 halfway.
                     return TransformTweens::LocalRotate(t, 720.0f, 1.0, Clock::Scaled, RotateMode::Beyond360)
                         .SetRelative();
                 },
                 Rotation,
                 {450.0f},
                 {810.0f}}),
    [](const ::testing::TestParamInfo<FormCase>& info) { return std::string(info.param.name); });

TEST(TransformTweens, PerAxisTweensOfOneObjectRunTogether) {
    Engine engine;
    Transform& t = engine.CreateObject("Letter")->GetTransform();
    t.SetLocalPosition({-5.0f, 40.0f, 0.0f});
    TransformTweens::LocalMoveY(t, 0.0f, 1.0, Clock::Real).SetEase(Ease::Linear);
    // Half the length of the others, so it has finished while the Y tween is still running and
    // must leave x at 5 afterwards.
    TransformTweens::LocalMoveX(t, 5.0f, 0.5, Clock::Real).SetEase(Ease::Linear);
    TransformTweens::ScaleX(t, 2.0f, 1.0, Clock::Real).SetEase(Ease::Linear);
    TransformTweens::ScaleY(t, 0.0f, 1.0, Clock::Real).SetEase(Ease::Linear);
    engine.Step(0.5);
    // Holds only if each axis tween writes its own axis: x has reached 5 while y is halfway from
    // 40, at 20.
    EXPECT_EQ(t.LocalPosition(), (Vec3{5.0f, 20.0f, 0.0f}));
    engine.Step(0.5);
    EXPECT_EQ(t.LocalPosition(), (Vec3{5.0f, 0.0f, 0.0f}));
    EXPECT_EQ(t.LocalScale(), (Vec3{2.0f, 0.0f, 1.0f}));
}

TEST(TransformTweens, EndlessTurnRestartsFromZeroOnRealTime) {
    Engine engine;
    engine.SetTimeScale(0.0f);
    Transform& t = engine.CreateObject("MenuParts")->GetTransform();
    // A loop count of -1 never completes, which is why the handle must still be active at the end.
    Tween turn = TransformTweens::LocalRotate(t, 360.0f, 2.0, Clock::Real, RotateMode::Beyond360)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Restart);
    engine.RunFor(2.5, 0.25);
    // 360 degrees in 2 s is 180 per second; 2.5 s is 0.5 s into the second turn, so 90 and not
    // 450.
    EXPECT_FLOAT_EQ(t.LocalRotation(), 90.0f);
    engine.RunFor(1.0, 0.25);
    // 3.5 s in total is 1.5 s into the second turn: 1.5 * 180 = 270.
    EXPECT_FLOAT_EQ(t.LocalRotation(), 270.0f);
    EXPECT_TRUE(turn.IsActive());
}

}  // namespace
}  // namespace dg
