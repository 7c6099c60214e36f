/*
 * Drives a toast component on a live scene in 50 ms steps and checks its canvas group's alpha, its
 * text and the sounds it plays. The fixture builds the toast once, sets the time scale to zero and
 * clears the recorded audio calls, so a test starts from a hidden toast under a paused game clock.
 * A test then shows a message, mostly through Toast, which zeroes a local stopwatch, and moves on
 * with At, which steps until that stopwatch reaches the wanted moment.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/audio/SoundTestScene.h"
#include "core/ui/ShortMessage.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"

namespace dg::test {
namespace {

// Frames of 50 ms: every sample below sits at least half a frame away from a fade's edge.
constexpr double FRAME = 0.05;

class ShortMessageTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        BuildScene();
        // The fields are wired inside the construction bracket, unlike those of the late toasts in
        // the first test, which arrive after Awake.
        engine.BeginConstruction();
        GameObject* toast = engine.CreateObject("ShortMes");
        alpha = toast->AddComponent<CanvasGroup>();
        text = engine.CreateObject("Text", toast)->AddComponent<Text>();
        mes = toast->AddComponent<ShortMessage>();
        mes->m_Alp = alpha;
        mes->m_Mes = text;
        mes->m_AudioMng = mng;
        engine.EndConstruction();
        Step(FRAME);
        // The battle's pause: toasts run on real time all the same.
        engine.SetTimeScale(0.0f);
        Step(FRAME);
        // Without this, a sound played while the scene was built would count in the play lists
        // below.
        Audio().ClearCalls();
    }

    // Advances to `seconds` after the last toast call.
    void At(double seconds) {
        // Half a frame of margin keeps rounding in the summed time from adding or losing a step:
        // At(0.15) stops after three steps, At(0.95) after nineteen. Times are absolute, so a
        // moment already passed does nothing.
        while (m_elapsed + FRAME / 2 < seconds) {
            Step(FRAME);
            m_elapsed += FRAME;
        }
    }
    void Toast(const std::string& s, float delay) {
        mes->PUB_Mes(s, delay);
        m_elapsed = 0.0;
    }

    CanvasGroup* alpha = nullptr;
    Text* text = nullptr;
    ShortMessage* mes = nullptr;

private:
    // Seconds since the last Toast, counted by At alone; a bare Step does not move it.
    double m_elapsed = 0.0;
};

TEST_F(ShortMessageTest, HiddenFromTheStartHoweverTheSceneWasBuilt) {
    EXPECT_EQ(alpha->Alpha(), 0.0f);

    // Built piece by piece on a live scene: the fields arrive after Awake.
    for (bool toastBeforeStart : {false, true}) {
        GameObject* toast = engine.CreateObject("LateMes");
        auto* group = toast->AddComponent<CanvasGroup>();
        auto* late = toast->AddComponent<ShortMessage>();
        late->m_Alp = group;
        late->m_AudioMng = mng;
        if (toastBeforeStart) {
            late->PUB_Mes("early", 1.0f);
        }
        Step(FRAME);
        Step(FRAME);
        Step(FRAME);
        if (toastBeforeStart) {
            EXPECT_EQ(group->Alpha(), 1.0f) << "a toast asked for before Start is not hidden by it";
        } else {
            EXPECT_EQ(group->Alpha(), 0.0f);
        }
    }
}

TEST_F(ShortMessageTest, FadesInOverATenthHoldsThenFadesOutOverAFifthOnRealTime) {
    Toast("<size=45>ジェムコインが足りません！</size>", 1.0f);
    EXPECT_EQ(text->GetText(), "<size=45>ジェムコインが足りません！</size>");
    EXPECT_EQ(alpha->Alpha(), 0.0f);
    At(0.05);
    EXPECT_GT(alpha->Alpha(), 0.0f);
    EXPECT_LT(alpha->Alpha(), 1.0f);
    At(0.15);
    EXPECT_EQ(alpha->Alpha(), 1.0f);
    At(0.95);
    EXPECT_EQ(alpha->Alpha(), 1.0f);
    // The delay runs from the call, not from the end of the fade-in, so with 1.0 s the fade-out
    // spans 1.0 to 1.2 s and this sample falls in its middle.
    At(1.1);
    EXPECT_GT(alpha->Alpha(), 0.0f);
    EXPECT_LT(alpha->Alpha(), 1.0f);
    At(1.25);
    EXPECT_EQ(alpha->Alpha(), 0.0f);

    // The toast sound, once, in the frame after the call.
    ASSERT_EQ(Plays().size(), 1u);
    EXPECT_EQ(Plays()[0].clip, "se/mes");
}

TEST_F(ShortMessageTest, TheHoldIsTheDelayButNeverMoreThanTwoSeconds) {
    // A delay of 2.9 is held in full, while 3.0 and 4.0 both fall back to 2.0, so the middle pairs
    // bracket the point where the fallback starts.
    for (const auto& [delay, hold] :
         {std::pair{1.0f, 1.0}, std::pair{2.9f, 2.9}, std::pair{3.0f, 2.0}, std::pair{4.0f, 2.0}}) {
        Toast("モンスター出現数 増加", delay);
        At(hold - 0.05);
        EXPECT_EQ(alpha->Alpha(), 1.0f) << delay;
        At(hold + 0.05);
        EXPECT_LT(alpha->Alpha(), 1.0f) << delay;
        At(hold + 0.25);
        EXPECT_EQ(alpha->Alpha(), 0.0f) << delay;
    }
}

TEST_F(ShortMessageTest, ANewToastStartsOverFromHiddenAndGetsItsFullTime) {
    // Once during the hold of the first, once during its fade-out.
    for (double when : {0.5, 1.1}) {
        Toast("first", 1.0f);
        At(when);
        Toast("second", 1.0f);
        EXPECT_EQ(text->GetText(), "second");
        EXPECT_EQ(alpha->Alpha(), 0.0f) << when;
        At(0.15);
        EXPECT_EQ(alpha->Alpha(), 1.0f) << when;
        // Long after the first toast would have gone.
        At(0.95);
        // The first toast would be gone 1.2 s after its own call, which is 0.7 s on this clock
        // when it was cut at 0.5 s and 0.1 s when cut at 1.1 s.
        EXPECT_EQ(alpha->Alpha(), 1.0f) << when;
        At(1.25);
        EXPECT_EQ(alpha->Alpha(), 0.0f) << when;
    }
}

TEST_F(ShortMessageTest, AHoldShorterThanTheFadeInEndsHidden) {
    Toast("short", 0.05f);
    At(0.1);
    EXPECT_LT(alpha->Alpha(), 1.0f);
    // A fade-out due at 0.05 s is over by 0.25 s; the sample at 1.0 s then shows that nothing
    // raises the alpha again.
    At(0.3);
    EXPECT_EQ(alpha->Alpha(), 0.0f);
    At(1.0);
    EXPECT_EQ(alpha->Alpha(), 0.0f);
}

TEST_F(ShortMessageTest, TwoToastsInOneFrameShowTheSecondAndSoundEachSoundOnce) {
    mes->PUB_Mes("one", 1.0f);
    mes->PUB_Mes("two", 1.0f);
    mes->PUB_GoodMes("three", 1.0f);
    EXPECT_EQ(text->GetText(), "three");
    Step(FRAME);
    auto plays = Plays();
    // Three calls leave two plays: the repeated se/mes within one frame merges into one, while the
    // good message has its own clip.
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "se/mes");
    EXPECT_EQ(plays[1].clip, "se/item");
}

}  // namespace
}  // namespace dg::test
