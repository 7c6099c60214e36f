/*
 * Runs the motion helpers frame by frame and compares position, alpha and scale with the values
 * expected at chosen moments. For the fades and moves, the fields are set after AddComponent but
 * before the first step, because the helper starts in that step; StartFrame spends that frame and
 * RunFor counts from there. The cases cover one-shot motions, some ending in destruction, endless
 * loops, a scroll of three strips, and a scale shake that must not draw from the game's random
 * stream.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/helpers/FadeUp.h"
#include "core/helpers/LoadCharAnim.h"
#include "core/helpers/LoopFade.h"
#include "core/helpers/Moooove.h"
#include "core/helpers/RepeatMove.h"
#include "core/helpers/ShakeScaleTrack.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/util/Random.h"

namespace dg {
namespace {

// Frames of 1/64 s: sums of them are exact, so a motion lands on its frame without a float's doubt.
constexpr double FRAME = 1.0 / 64.0;

// Times below count from the frame in which the helper starts (its object's first frame).
class MotionHelpersTest : public ::testing::Test {
protected:
    void StartFrame() { engine.Step(FRAME); }
    void RunFor(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame instead of cutting down: 0.5 s gives 32
        // frames, 0.25 - FRAME gives 15.
        const auto frames = static_cast<long>(seconds / FRAME + 0.5);
        for (long i = 0; i < frames; ++i) {
            engine.Step(FRAME);
        }
    }

    Engine engine;
};

TEST_F(MotionHelpersTest, FadeUpRisesFadesInAndOutAndIsGoneAtOneAndAHalfSeconds) {
    // The alpha has to be full at 0.5 s from either start, transparent or already opaque.
    for (float startAlpha : {0.0f, 1.0f}) {
        GameObject* pop = engine.CreateObject("Damage");
        pop->GetTransform().SetPosition({3.0f, 2.0f, 0.0f});
        auto* sprite = pop->AddComponent<SpriteRenderer>();
        sprite->SetColor({1.0f, 0.5f, 0.5f, startAlpha});
        auto* fade = pop->AddComponent<FadeUp>();
        fade->m_Obj = sprite;
        fade->m_Tra = pop;
        Ref<GameObject> ref = pop;
        StartFrame();

        RunFor(0.5);
        EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.0f);
        EXPECT_GT(pop->GetTransform().Position().y, 2.0f);
        RunFor(0.5);
        EXPECT_FLOAT_EQ(pop->GetTransform().Position().y, 3.0f);
        EXPECT_FLOAT_EQ(pop->GetTransform().Position().x, 3.0f);
        EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.0f);
        RunFor(0.25);
        EXPECT_GT(sprite->GetColor().a, 0.0f);
        EXPECT_LT(sprite->GetColor().a, 1.0f);
        EXPECT_EQ(sprite->GetColor().r, 1.0f) << "only the alpha fades";
        // These 15 frames bring the time to one frame short of 1.5 s, so the next single frame
        // decides the moment of destruction.
        RunFor(0.25 - FRAME);
        ASSERT_TRUE(ref) << startAlpha;
        RunFor(FRAME);
        EXPECT_FALSE(ref) << startAlpha;
    }
}

TEST_F(MotionHelpersTest, FadeUpHoldsStillWhileTheGameIsPaused) {
    engine.SetTimeScale(0.0f);
    GameObject* pop = engine.CreateObject("Damage");
    auto* sprite = pop->AddComponent<SpriteRenderer>();
    sprite->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    auto* fade = pop->AddComponent<FadeUp>();
    fade->m_Obj = sprite;
    fade->m_Tra = pop;
    Ref<GameObject> ref = pop;
    StartFrame();
    // RunFor counts engine steps whatever the time scale, so 192 frames pass here, twice what the
    // effect needs to finish, and none of them may move it on.
    RunFor(3.0);
    ASSERT_TRUE(ref);
    EXPECT_EQ(sprite->GetColor().a, 0.0f);
    EXPECT_EQ(pop->GetTransform().Position().y, 0.0f);
    engine.SetTimeScale(1.0f);
    RunFor(1.5);
    EXPECT_FALSE(ref);
}

TEST_F(MotionHelpersTest, LoopFadeGoesToItsAlphaAndBackForever) {
    GameObject* badge = engine.CreateObject("Badge");
    auto* group = badge->AddComponent<CanvasGroup>();
    auto* loop = badge->AddComponent<LoopFade>();
    loop->m_Can = group;
    loop->m_Alpa = 0.25f;
    loop->m_Speed = 0.5f;
    StartFrame();
    // m_Speed is the time of one leg in seconds. Odd halves end at m_Alpa, even ones back at 1,
    // and the last, 21, must still be on the beat after 10.5 s.
    for (int half = 1; half <= 21; ++half) {
        RunFor(0.5);
        EXPECT_FLOAT_EQ(group->Alpha(), half % 2 == 1 ? 0.25f : 1.0f) << half;
    }
}

TEST_F(MotionHelpersTest, MooooveMovesLinearlyOnceOrBackAndForth) {
    struct Case {
        bool moveY, loop;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        Engine fresh;
        GameObject* cloud = fresh.CreateObject("Cloud");
        cloud->GetTransform().SetLocalPosition({10.0f, 20.0f, 5.0f});
        auto* move = cloud->AddComponent<Moooove>();
        // m_MoveX is the coordinate to reach, not a distance, and it serves the Y mode too. From x
        // = 10 the midpoint is (10 - 30) / 2 = -10, from y = 20 it is -5.
        move->m_MoveX = -30.0f;
        move->m_Speed = 2.0f;
        move->m_Tra = cloud;
        move->m_MoveModeY = c.moveY;
        move->m_Loop = c.loop;
        auto along = [&] {
            const Vec3 p = cloud->GetTransform().LocalPosition();
            return c.moveY ? p.y : p.x;
        };
        auto across = [&] {
            const Vec3 p = cloud->GetTransform().LocalPosition();
            return c.moveY ? p.x : p.y;
        };
        const float start = c.moveY ? 20.0f : 10.0f;
        const float acrossStart = across();
        auto run = [&](double s) {
            for (long i = 0; i < static_cast<long>(s / FRAME + 0.5); ++i) {
                fresh.Step(FRAME);
            }
        };
        run(FRAME);
        run(1.0);
        EXPECT_FLOAT_EQ(along(), (start - 30.0f) / 2.0f) << "halfway at half time: linear";
        run(1.0);
        EXPECT_FLOAT_EQ(along(), -30.0f);
        run(2.0);
        // A leg takes 2 s, so at 4 s the loop is back at its start while the one-shot move stays
        // at the target.
        EXPECT_FLOAT_EQ(along(), c.loop ? start : -30.0f);
        run(4.0);  // two whole back-and-forth cycles later
        EXPECT_FLOAT_EQ(along(), c.loop ? start : -30.0f);
        EXPECT_EQ(across(), acrossStart);
        EXPECT_EQ(cloud->GetTransform().LocalPosition().z, 5.0f);
    }
}

TEST_F(MotionHelpersTest, RepeatMoveKeepsTheThreeStripsOneLengthApartCycleAfterCycle) {
    GameObject* bg = engine.CreateObject("Scroll");
    std::array<GameObject*, 3> strips{};  // left, centre, right
    const char* names[] = {"Left", "Center", "Right"};
    for (int i = 0; i < 3; ++i) {
        strips[static_cast<std::size_t>(i)] = engine.CreateObject(names[i], bg);
        strips[static_cast<std::size_t>(i)]->GetTransform().SetLocalPosition(
            {10.0f * static_cast<float>(i), 4.0f, 1.0f});
    }
    auto* repeat = bg->AddComponent<RepeatMove>();
    // A strip travels left to -10 and comes in again at the right strip's starting place, 20.
    // Those 30 units take 3 s at 10 units a second, which makes 90 s 30 cycles.
    repeat->m_MoveX = -10.0f;
    repeat->m_Speed = 1.0f;
    repeat->m_LeftMoveTra = strips[0];
    repeat->m_CenterMoveTra = strips[1];
    repeat->m_RightMoveTra = strips[2];

    engine.Step(FRAME);
    EXPECT_EQ(repeat->m_InitPos, (Vec3{20.0f, 4.0f, 1.0f}));
    // 30 cycles of every strip, checked at every frame.
    for (int frame = 0; frame < 64 * 90; ++frame) {
        engine.Step(FRAME);
        std::array<float, 3> x{};
        for (std::size_t i = 0; i < 3; ++i) {
            const Vec3 p = strips[i]->GetTransform().LocalPosition();
            ASSERT_GE(p.x, -10.0f);
            ASSERT_LE(p.x, 20.0f);
            ASSERT_EQ(p.y, 4.0f);
            x[i] = p.x;
        }
        std::array<float, 3> sorted = x;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_NEAR(sorted[1] - sorted[0], 10.0f, 1e-3f) << "frame " << frame;
        ASSERT_NEAR(sorted[2] - sorted[1], 10.0f, 1e-3f) << "frame " << frame;
        // In scroll order: after the left strip comes the centre, then the right, round and round.
        const float gapLeftCentre = x[1] - x[0];
        const float gapCentreRight = x[2] - x[1];
        // Exactly two of the three differences are positive when the order is a rotation of left,
        // centre, right. At 0, 10, 20 they are 10, 10, -20; once the left strip has wrapped, 20,
        // 0, 10 gives -20, 10, 10. The reverse order 20, 10, 0 has only one.
        ASSERT_TRUE((gapLeftCentre > 0.0f) + (gapCentreRight > 0.0f) + (x[0] - x[2] > 0.0f) == 2)
            << "frame " << frame;
    }
}

TEST_F(MotionHelpersTest, LoadCharAnimShakesTheScaleAndComesBackWithoutTouchingTheGameStream) {
    GameObject* portrait = engine.CreateObject("CharImg");
    portrait->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    auto* anim = portrait->AddComponent<LoadCharAnim>();
    anim->m_Tra = portrait;

    Random::Game().Seed(77);
    // A separate generator with the same seed tells what the game stream's first draw must be,
    // without drawing from it.
    const float expectedDraw = [] {
        Random probe(77);
        return probe.Value();
    }();
    ShakeScaleTrack::Stream().Seed(5);
    EXPECT_EQ(portrait->SendMessage("ANM_Start"), 1);
    bool moved = false;
    for (int frame = 0; frame < 19; ++frame) {  // to just under 0.3 s
        engine.Step(FRAME);
        const Vec3 s = portrait->GetTransform().LocalScale();
        EXPECT_LE(std::abs(s.x - 2.0f), 0.5f);
        EXPECT_LE(std::abs(s.y - 2.0f), 0.5f);
        EXPECT_LE(std::abs(s.z - 1.0f), 0.5f);
        moved = moved || !(s == Vec3{2.0f, 2.0f, 1.0f});
    }
    EXPECT_TRUE(moved);
    RunFor(2 * FRAME);
    EXPECT_EQ(portrait->GetTransform().LocalScale(), (Vec3{2.0f, 2.0f, 1.0f}));
    // The values match only if the shake left the game stream where the seed put it.
    EXPECT_EQ(Random::Game().Value(), expectedDraw);

    // A jolt in the middle of another still ends on the scale the first one found.
    portrait->SendMessage("ANM_Start");
    RunFor(4 * FRAME);
    // The first shake is only 0.0625 s old, so the scale may be off its rest value. Taking that as
    // the new base would leave the portrait distorted for good.
    portrait->SendMessage("ANM_Start");
    RunFor(0.5);
    EXPECT_EQ(portrait->GetTransform().LocalScale(), (Vec3{2.0f, 2.0f, 1.0f}));
}

}  // namespace
}  // namespace dg
