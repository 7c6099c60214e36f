// The player's hold on the battle's clock: pause and resume (also from the background), the game speed
// and its saved value, the first battle's tutorial and the back key over the running battle.

#include "battle/BattleSceneFixture.h"
#include "battle/controller/GameTutorial.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

class PauseTutorialTest : public test::BattleSceneFixture {};

TEST_F(PauseTutorialTest, TheSpeedCyclesOneToFourAndIsSaved) {
    Start(test::StarterRun());
    WaitForWalk();
    const std::pair<int, const char*> presses[] = {{2, "x 2"}, {3, "x 3"}, {4, "x 4"}, {1, "x 1"}};
    for (const auto& [speed, text] : presses) {
        ASSERT_TRUE(Tap("Canvas/Header/SpeedBtn"));
        EXPECT_EQ(engine.TimeScale(), static_cast<float>(speed));
        EXPECT_EQ(Save().GetInt("KeyGameSpeed", -1), speed);
        EXPECT_EQ(Mng()->m_GameSpeedText->GetText(), text);
    }
    // Paused, neither the speed nor the pause button does anything; resuming restores the speed.
    ASSERT_TRUE(Tap("Canvas/Header/SpeedBtn"));
    ASSERT_TRUE(Tap("Canvas/Header/PauseBtn"));
    EXPECT_EQ(engine.TimeScale(), 0.0f);
    EXPECT_EQ(TraceLines("se 2"), 1);
    ASSERT_TRUE(Tap("Canvas/Header/SpeedBtn"));
    ASSERT_TRUE(Tap("Canvas/Header/PauseBtn"));
    EXPECT_EQ(Save().GetInt("KeyGameSpeed", -1), 2);
    EXPECT_EQ(TraceLines("se 2"), 1);
    ASSERT_TRUE(Tap("Canvas/PoseWind/PlayBtn"));
    EXPECT_EQ(engine.TimeScale(), 2.0f);
    EXPECT_FALSE(On("Canvas/PoseWind"));
}

// A saved speed outside 1 to 4 would freeze the battle (0) or never cycle back (9): it is read clamped.
TEST_F(PauseTutorialTest, ASavedSpeedOutsideOneToFourIsClampedWhenRead) {
    const std::pair<int, int> cases[] = {{0, 1}, {-3, 1}, {9, 4}, {3, 3}};
    for (const auto& [saved, used] : cases) {
        engine.DestroyScene();
        Save().SetInt("KeyGameSpeed", saved);
        Start(test::StarterRun());
        WaitForWalk();
        EXPECT_EQ(Mng()->m_GameSpeed, used) << saved;
        EXPECT_EQ(engine.TimeScale(), static_cast<float>(used)) << saved;
    }
}

TEST_F(PauseTutorialTest, TheBackgroundPausesAndComingBackDoesNotResume) {
    Start(test::StarterRun());
    WaitForWalk();
    engine.GetInput().QueueApplicationPause(true);
    Run(1.0 / 60.0);
    EXPECT_TRUE(On("Canvas/PoseWind"));
    EXPECT_EQ(engine.TimeScale(), 0.0f);
    engine.GetInput().QueueApplicationPause(false);
    Run(1.0);
    EXPECT_TRUE(On("Canvas/PoseWind"));
    EXPECT_EQ(engine.TimeScale(), 0.0f);
    // The back key resumes; then pauses again; the retire window closes first.
    Back();
    EXPECT_FALSE(On("Canvas/PoseWind"));
    EXPECT_EQ(engine.TimeScale(), 1.0f);
    Back();
    EXPECT_TRUE(On("Canvas/PoseWind"));
    ASSERT_TRUE(Tap("Canvas/PoseWind/RetiaBtn"));
    Back();
    EXPECT_FALSE(On("Canvas/RetiaWind"));
    EXPECT_TRUE(On("Canvas/PoseWind"));
    EXPECT_FALSE(Mng()->RunEnded());
}

TEST_F(PauseTutorialTest, TheFirstBattleShowsTheTutorialOverAStoppedBattle) {
    Save().SetInt("KeyGameSpeed", 3);
    Start(test::StarterRun(), /*firstGame=*/true);
    WaitForWalk();
    Run(0.9);
    EXPECT_FALSE(On("Canvas/TutorialWind"));
    Run(0.2);
    ASSERT_TRUE(On("Canvas/TutorialWind"));
    EXPECT_EQ(engine.TimeScale(), 0.0f);
    GameTutorial* tutorial = Find("Tutorial")->GetComponent<GameTutorial>();
    EXPECT_EQ(tutorial->m_NumberText->GetText(), "1/6");
    // No speed change while it is open.
    ASSERT_TRUE(Tap("Canvas/Header/SpeedBtn"));
    EXPECT_EQ(Mng()->m_GameSpeed, 3);
    // Pages cross-fade on real time; a press during the fade is ignored (the back key still clicks).
    ASSERT_TRUE(Tap("Canvas/TutorialWind/NextBtn"));
    EXPECT_EQ(tutorial->m_NumberText->GetText(), "2/6");
    Back();
    EXPECT_EQ(tutorial->m_NumberText->GetText(), "2/6");
    EXPECT_EQ(TraceLines("sys-se 0"), 1);
    Run(0.35);
    EXPECT_FLOAT_EQ(tutorial->m_Can[1]->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(tutorial->m_Can[0]->Alpha(), 0.0f);
    for (int page = 3; page <= 6; ++page) {
        Back();
        EXPECT_EQ(tutorial->m_NumberText->GetText(), std::to_string(page) + "/6");
        Run(0.35);
    }
    EXPECT_TRUE(On("Canvas/TutorialWind"));
    ASSERT_TRUE(Tap("Canvas/TutorialWind/NextBtn"));
    EXPECT_FALSE(On("Canvas/TutorialWind"));
    EXPECT_EQ(engine.TimeScale(), 3.0f);
    EXPECT_FALSE(Save().GetBool("KeyFirstGame", true));
}

}  // namespace
}  // namespace dg
