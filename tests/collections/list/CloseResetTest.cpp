/*
 * Checks the sideways slide of two buttons and the delayed reset that a closing window starts.
 * BoxWindow passes itself, the two buttons and a counting callback to CloseReset, and the fixture
 * steps an engine in fixed frames, so a test can stop shortly before or after the half-second
 * delay. The outcome is read from the counter, from Pending and from the buttons' x positions.
 */
#include "collections/list/CloseReset.h"

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/UIBuilder.h"

namespace dg {
namespace {

constexpr double FRAME = 1.0 / 60.0;

struct BoxWindow : Component {
    CloseReset m_closeReset;
    int m_resets = 0;
    void PUB_Close(GameObject* closeRect, GameObject* sellRect) {
        // The callback captures this, so it may run only while the component lives. Passing *this
        // as the owner is what ties the pending reset to that lifetime.
        m_closeReset.Close(*this, {closeRect, sellRect}, [this] { ++m_resets; });
    }
};

class CloseResetTest : public ::testing::Test {
protected:
    Engine engine;
    GameObject* canvas = UIBuilder::Canvas(engine);
    GameObject* closeRect = UIBuilder::Panel(*canvas, "CloseBtn", {0, 0, 200, 100});
    GameObject* sellRect = UIBuilder::Panel(*canvas, "SellBtn", {0, 0, 200, 100});
    GameObject* windowObject = UIBuilder::Panel(*canvas, "CharListWind", {0, 0, 1080, 1920});
    BoxWindow* window = windowObject->AddComponent<BoxWindow>();

    // Frames of 1/60 s, counted so the sum cannot drift.
    void Run(double seconds) {
        // Adding 0.5 makes the cast round to the nearest frame: 0.45 s gives 27 frames even when
        // the division lands just below 27.
        const auto frames = static_cast<int>(seconds / FRAME + 0.5);
        for (int i = 0; i < frames; ++i) {
            engine.Step(FRAME);
        }
    }
    float X(GameObject* o) const { return o->GetTransform().AnchoredPosition().x; }
};

TEST_F(CloseResetTest, TheButtonsSlideApartAndBackInATenthOfASecond) {
    CloseReset::Slide(closeRect, sellRect, true);
    Run(0.1);
    EXPECT_FLOAT_EQ(X(closeRect), -250.0f);
    EXPECT_FLOAT_EQ(X(sellRect), 250.0f);

    CloseReset::Slide(closeRect, sellRect, true);  // restarting does not stack a second slide
    CloseReset::Slide(closeRect, sellRect, false);
    Run(0.1);
    EXPECT_FLOAT_EQ(X(closeRect), 0.0f);
    EXPECT_FLOAT_EQ(X(sellRect), 0.0f);
}

TEST_F(CloseResetTest, ClosingMidSlideLeavesTheButtonsAtTheCentre) {
    CloseReset::Slide(closeRect, sellRect, true);
    Run(0.05);
    // Proves the slide was under way after three frames; otherwise the zeros below would also hold
    // for a slide that never began.
    ASSERT_LT(X(closeRect), -10.0f);
    window->PUB_Close(closeRect, sellRect);
    // Read before another frame runs, so the close itself has to put the button back.
    EXPECT_FLOAT_EQ(X(closeRect), 0.0f);
    Run(0.2);
    EXPECT_FLOAT_EQ(X(closeRect), 0.0f) << "the slide was stopped, not left to finish at -250";
    EXPECT_FLOAT_EQ(X(sellRect), 0.0f);
}

TEST_F(CloseResetTest, TheResetRunsHalfASecondOfRealTimeLaterWhateverTheTimeScale) {
    // With scaled time standing still, only a timer on real time can reach the reset.
    engine.SetTimeScale(0.0f);
    window->PUB_Close(closeRect, sellRect);
    Run(0.45);
    EXPECT_EQ(window->m_resets, 0);
    EXPECT_TRUE(window->m_closeReset.Pending());
    Run(0.1);
    EXPECT_EQ(window->m_resets, 1);
    EXPECT_FALSE(window->m_closeReset.Pending());

    window->PUB_Close(closeRect, sellRect);
    Run(0.3);
    window->PUB_Close(closeRect, sellRect);  // closing again before it ran: one reset, from the last close
    // Now 0.6 s after the first close but 0.3 s after the second, so an unchanged count shows that
    // the second close restarted the delay.
    Run(0.3);
    EXPECT_EQ(window->m_resets, 1);
    Run(0.3);
    EXPECT_EQ(window->m_resets, 2);
}

TEST_F(CloseResetTest, OpeningAgainRunsAPendingResetAtOnceAndNeverLater) {
    window->m_closeReset.Reopen();  // nothing pending: nothing runs
    EXPECT_EQ(window->m_resets, 0);

    window->PUB_Close(closeRect, sellRect);
    Run(0.2);
    window->m_closeReset.Reopen();
    EXPECT_EQ(window->m_resets, 1) << "the new session starts from the reset state";
    EXPECT_FALSE(window->m_closeReset.Pending());
    // Runs well past the 0.5 s at which the original close would have fired.
    Run(1.0);
    EXPECT_EQ(window->m_resets, 1) << "it does not fire into the new session";
}

TEST_F(CloseResetTest, ThePendingResetDiesWithItsWindow) {
    int resets = 0;
    // Counts in a local variable because the window and its own counter are gone when the result
    // is read.
    window->m_closeReset.Close(*window, {closeRect, sellRect}, [&resets] { ++resets; });
    engine.Destroy(windowObject);
    Run(1.0);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(engine.GetScheduler().PendingCount(), 0u);
}

}  // namespace
}  // namespace dg
