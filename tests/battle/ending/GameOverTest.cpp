// The other ends of a run, played out by the real battle scene: a wipe, an expired rule timer, a
// retirement and the endless end with its ranking post; each saves the kill counts on the way home.

#include <nlohmann/json.hpp>

#include "battle/BattleSceneFixture.h"
#include "battle/ending/RankExp.h"
#include "platform/backend/BackendFault.h"
#include "platform/backend/BackendOp.h"
#include "platform/engine/ui/Text.h"

namespace dg {
namespace {

// Drives a run from a save string until RunEnded holds, then compares the trace, the save and the
// canvas with the live scene and the static DropData. Gold and experience are expected in the save
// after a wipe or a rule timer, and not after a retirement or an endless end. The endless tests
// log in before Start, and they set the timer only once the party walks. Checks that something did
// not happen come after some extra running time, so that a late effect would still show.
class GameOverTest : public test::BattleSceneFixture {
protected:
    static std::string EndlessRun(int highScore) {
        std::string run = test::StarterRun(2);
        // Inserted before the last character, the closing brace, so the two keys land inside the
        // run's JSON object; the leading comma relies on a member already standing there.
        run.insert(run.size() - 1,
                   ", \"mugenVer\": \"MugenRanking10\", \"highScore\": " + std::to_string(highScore));
        return run;
    }
    // The endless timer runs out a moment after `seconds` of the run.
    void EndEndlessRunAfter(double seconds) {
        WaitForWalk();
        Run(seconds);
        Mng()->m_Time = 0.05f;
        ASSERT_TRUE(RunUntil([&] { return Mng()->RunEnded(); }, 1.0));
    }
    // Empty both when the board does not exist and when it has no entry, so a test can tell
    // "nothing posted" from a posted 0.
    std::optional<int> Posted() {
        auto board = platform->Backend().Store().Board("MugenRanking10");
        if (!board || board->empty()) {
            return std::nullopt;
        }
        return board->front().value;
    }
    // The cast drops the fraction, so x = 12.9 counts as 12; the result text and the posted value
    // are compared with this whole number.
    int Distance() { return static_cast<int>(Mng()->m_MyPos->GetTransform().Position().x); }
};

TEST_F(GameOverTest, AWipeEndsTheRunOnceAndKeepsGoldAndRankExperience) {
    Start(test::StarterRun());
    WaitForWalk();
    Run(10.0);
    WipeParty();
    ASSERT_TRUE(RunUntil([&] { return Mng()->RunEnded(); }, 2.0));
    const int gold = DropData::m_DropGold;
    // Long enough for the window to finish: the button reaches full size and the title letter
    // comes to rest at height 0.
    Run(2.1);
    EXPECT_EQ(TraceLines("game-over"), 1);
    EXPECT_EQ(TraceLines("se 0"), 1);
    EXPECT_EQ(TraceCount("save-exp"), 1);
    EXPECT_EQ(engine.TimeScale(), 0.0f);
    EXPECT_TRUE(On("Canvas/GameOverWind"));
    EXPECT_FLOAT_EQ(Find("Canvas/GameOverWind/BackBtn")->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Find("Canvas/GameOverWind/Title/L6")->GetTransform().LocalPosition().y, 0.0f);
    EXPECT_EQ(Save().GetInt("KeyGold", -1), gold);
    // The fresh save counts as rank 1 with 0 of 111 experience; a run worth 120 would give rank 2
    // with 9 left over.
    EXPECT_EQ(Save().GetInt("KeyRank", -1), RankExp::Pour({1, 0, 111}, DropData::m_DropExp).rank);
    EXPECT_EQ(Mng()->m_GameOverRankPointText->GetText(), std::to_string(DropData::m_DropExp));
    // A stage clear writes this flag and the pending loot; a wipe must leave both keys absent.
    EXPECT_FALSE(Save().HasKey("KeyMainDgn0"));
    EXPECT_FALSE(Save().HasKey("KeyTmpData"));
    // The pause handlers are done with this run.
    Mng()->BTN_Play();
    EXPECT_EQ(engine.TimeScale(), 0.0f);
    // Home, by the back key; the kill counts are saved once.
    Back();
    // The second press comes before the home scene has taken over and must not save the kills
    // again.
    Back();
    EXPECT_EQ(TraceCount("end kills"), 1);
    EXPECT_EQ(Save().GetInt("KeyDayliQuest4", -1), Mng()->m_MonsterKillCnt);
    ASSERT_TRUE(RunUntil([&] { return InHomeScene(); }, 1.0));
    EXPECT_TRUE(DropData::m_Item.empty());
}

TEST_F(GameOverTest, ARuleTimerAndAWipeTogetherEndTheRunOnce) {
    Start(test::StarterRun(0, 0, 4));  // rule 4: four and a half minutes
    WaitForWalk();
    EXPECT_EQ(Mng()->m_TimerText->GetText(), "04:30");
    Run(5.0);
    // The party falls; its fades end 0.5 s later, in the very frame the timer runs out.
    WipeParty();
    ASSERT_FALSE(Mng()->RunEnded());
    // 29 frames are about 0.483 s, just short of the fade's 0.5 s, so the run is still open
    // afterwards.
    for (int frame = 0; frame < 29; ++frame) {
        engine.Step(1.0 / 60.0);
    }
    ASSERT_FALSE(Mng()->RunEnded());
    // Less than one frame of 1/60 s, so the next step ends both the timer and the fades.
    Mng()->m_Time = 0.001f;
    engine.Step(1.0 / 60.0);
    ASSERT_TRUE(Mng()->RunEnded());
    Run(2.0);
    EXPECT_EQ(TraceLines("game-over"), 1);
    EXPECT_EQ(TraceCount("save-exp"), 1);
    // The save began without gold, so a second end adding it again would show here as double.
    EXPECT_EQ(Save().GetInt("KeyGold", -1), DropData::m_DropGold);
}

TEST_F(GameOverTest, ARetirementKeepsNothingButTheKillCounts) {
    Start(test::StarterRun());
    WaitForWalk();
    Run(8.0);
    ASSERT_TRUE(Tap("Canvas/Header/PauseBtn"));
    EXPECT_TRUE(On("Canvas/PoseWind"));
    EXPECT_EQ(engine.TimeScale(), 0.0f);
    ASSERT_TRUE(Tap("Canvas/PoseWind/RetiaBtn"));
    ASSERT_TRUE(Tap("Canvas/RetiaWind/YesBtn"));
    EXPECT_FALSE(On("Canvas/PoseWind"));
    EXPECT_FALSE(On("Canvas/RetiaWind"));
    EXPECT_EQ(TraceLines("game-over retia"), 1);
    Run(2.0);
    EXPECT_FALSE(Has("save-exp"));
    EXPECT_FALSE(Save().HasKey("KeyGold"));
    EXPECT_FALSE(Save().HasKey("KeyRank"));
    ASSERT_TRUE(Tap("Canvas/GameOverWind/BackBtn"));
    const int kills = Mng()->m_MonsterKillCnt;
    // Without a kill the comparisons below would hold as 0 == 0 and prove little.
    EXPECT_GT(kills, 0);
    EXPECT_EQ(Save().GetInt("KeyDayliQuest4", -1), kills);
    EXPECT_EQ(Save().GetInt("KeyTotalMonster", -1), kills);
    EXPECT_EQ(Save().GetIntList("KeyKillMonster"), Mng()->m_MonsterKill);
    // Asked again because the way home has written to the save since the first check.
    EXPECT_FALSE(Save().HasKey("KeyGold"));
}

TEST_F(GameOverTest, AnEndlessEndAboveTheBestPostsTheDistanceAndThePartyOnly) {
    LogIn();
    Start(EndlessRun(5));
    EndEndlessRunAfter(8.0);
    const int distance = Distance();
    // The post depends on beating the best of 5, so a shorter walk would make the checks below
    // meaningless.
    ASSERT_GT(distance, 5);
    EXPECT_EQ(TraceLines("game-over retia mugen"), 1);
    EXPECT_EQ(Mng()->m_GameOverGoalText->GetText(), test::N0(distance) + "km");
    EXPECT_TRUE(On("Canvas/LoadLoopWind"));
    // The loading window covers the post; the board is read only after it has closed.
    EXPECT_TRUE(RunUntil([&] { return !On("Canvas/LoadLoopWind"); }, 1.0));
    EXPECT_EQ(Posted(), distance);
    const auto data = platform->Backend().Store().UserData(platform->Backend().Session()->playerId);
    ASSERT_TRUE(data && data->count("MugenKanri"));
    EXPECT_EQ(data->at("MugenKanri").permission, UserDataPermission::Public);
    const nlohmann::json party = nlohmann::json::parse(data->at("MugenKanri").value);
    ASSERT_EQ(party.size(), 4u);
    // A slot without a weapon still gets its entry, with the name "none" and rarity -1, so the
    // list keeps four places.
    EXPECT_EQ(party[0]["WPN_Name"], "なし");
    EXPECT_EQ(party[0]["WPN_RARE"], -1);
    EXPECT_EQ(party[0]["HP"], 0);
    EXPECT_EQ(party[1]["ATK"], Mng()->m_PP[1].ATK);
    // An endless end keeps no gold and no rank experience; the best stays as the selection gave it.
    EXPECT_FALSE(Save().HasKey("KeyGold"));
    EXPECT_EQ(DungeonData::m_HighScore, 5);
    EXPECT_FALSE(On("Canvas/MugenErrorWind"));
}

TEST_F(GameOverTest, AnEndlessEndAtOrBelowTheBestPostsNothing) {
    LogIn();
    // A best far beyond what three seconds of walking can reach.
    Start(EndlessRun(100000));
    EndEndlessRunAfter(3.0);
    EXPECT_FALSE(On("Canvas/LoadLoopWind"));
    Run(0.5);
    EXPECT_EQ(Posted(), std::nullopt);
    // The trace shows that the post was decided against, not merely still on its way.
    EXPECT_TRUE(Has("mugen-no-post"));
}

TEST_F(GameOverTest, AFailedPostOpensTheErrorWindowAndStillsTheBackKey) {
    LogIn();
    // Queued before the run starts, so the fault is already waiting when the score is sent.
    platform->Backend().Faults().Push(BackendOp::UpdateStatistics,
                                      BackendFault::Fail(BackendErrorCode::ConnectionError));
    // With a best of 0, any whole unit walked is enough to try the post.
    Start(EndlessRun(0));
    EndEndlessRunAfter(3.0);
    ASSERT_TRUE(RunUntil([&] { return On("Canvas/MugenErrorWind"); }, 1.0));
    EXPECT_FALSE(On("Canvas/LoadLoopWind"));
    EXPECT_EQ(Posted(), std::nullopt);
    // The key is ignored while the error window is open; once that is closed, the same key ends
    // the battle.
    Back();
    EXPECT_FALSE(Has("end kills"));
    ASSERT_TRUE(Tap("Canvas/MugenErrorWind/CloseBtn"));
    Back();
    EXPECT_EQ(TraceCount("end kills"), 1);
}

}  // namespace
}  // namespace dg
