// A starter party on the first main stage: it walks, meets waves and kills monsters, the same way on
// every run with the same seed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/controller/BattleTrace.h"
#include "battle/controller/MainGameManager.h"
#include "core/DropData.h"
#include "core/ParameterManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/storage/SaveFile.h"
#include "scenarios/battle/BattleScenarioSupport.h"

namespace dg {
namespace {

using test::ReadFile;
using BattleRun = test::BattleSceneRun;

const std::string RUN = test::ScenarioFile("starter_main1.json");

TEST(BattleScenario, StarterPartyWalksMeetsWavesAndKillsOnTheFirstMainStage) {
    BattleRun run(20261227, ReadFile(RUN), [](SaveFile& save) { save.SetBool("KeyFirstGame", false); });
    DropData::m_Char.push_back({});  // loot a finished run left for the home scene survives the start
    run.RunFor(30.0);
    MainGameManager& mng = run.Mng();
    const BattleTrace& trace = mng.GetTrace();
    EXPECT_TRUE(mng.m_Exec);
    EXPECT_EQ(trace.Count("load-stage Assets/98_Prefab/Stage/01_Main/0/ST1.prefab"), 1u);
    EXPECT_EQ(trace.Count("all-walk"), 1u);
    EXPECT_EQ(trace.Count("tutorial-open"), 0u);
    EXPECT_GE(trace.Count("wave "), 2u);
    EXPECT_GE(trace.Count("spawn "), 3u);
    EXPECT_GE(trace.Count("kill "), 3u);
    EXPECT_GE(trace.Count("hit "), 3u);
    EXPECT_GE(trace.Count("party-hit "), 1u);
    EXPECT_GT(mng.m_MonsterKillCnt, 2);
    EXPECT_GT(DropData::m_DropGold, 0);
    EXPECT_EQ(DropData::m_Char.size(), 1u);
    // The party has walked: the reference point follows the leader.
    EXPECT_GT(mng.m_MyPos->GetTransform().Position().x, 20.0f);
    // The daily quest of the main mode counted the run.
    EXPECT_EQ(run.Save().GetInt("KeyDayliQuest0", 0), 1);
    // Warriors fight near, the wizard and the monk far, in member order.
    EXPECT_FLOAT_EQ(mng.m_PartyUI[0].BtlSenserTra->GetTransform().LocalPosition().x, 0.15f);
    EXPECT_FLOAT_EQ(mng.m_PartyUI[1].BtlSenserTra->GetTransform().LocalPosition().x, 1.65f);
    EXPECT_FLOAT_EQ(mng.m_PartyUI[2].BtlSenserTra->GetTransform().LocalPosition().x, 1.8f);
    EXPECT_FLOAT_EQ(mng.m_PartyUI[3].BtlSenserTra->GetTransform().LocalPosition().x, 0.3f);
    // On to the boss area: spawning stops, the monsters still on the field fall without a kill, and the
    // stage's boss is fought down.
    for (int frame = 0; frame < 15 * 60 && trace.Count("boss-area") == 0; ++frame) {
        run.GetEngine().Step(1.0 / 60.0);
    }
    const std::size_t kills = trace.Count("kill ");
    run.RunFor(15.0);
    EXPECT_EQ(trace.Count("boss-area"), 1u);
    EXPECT_EQ(trace.Count("stage-clear"), 1u);
    EXPECT_FALSE(mng.m_Exec);
    EXPECT_EQ(trace.Count("kill ") - trace.Count("kill Boss"), kills);
    DropData::m_Char.clear();
}

// Endless, seed 5: both warriors fall within ten seconds, and the wizard and the monk behind them must
// still meet the wave that felled them (before, the three monsters walked through them and off the
// stage, and the run walked on alone with no hit and no wave for the rest of its five minutes).
TEST(BattleScenario, AnEndlessRunGoesOnMeetingItsMonstersAfterMembersFall) {
    const std::string endless = std::string(DG_DATA_DIR) + "/../tests/scenarios/battle/endless.json";
    BattleRun run(5, ReadFile(endless), [](SaveFile& save) { save.SetBool("KeyFirstGame", false); });
    const BattleTrace& trace = run.Mng().GetTrace();
    for (int frame = 0; frame < 30 * 60 && trace.Count("death ") < 2; ++frame) {
        run.GetEngine().Step(1.0 / 60.0);
    }
    ASSERT_EQ(trace.Count("death "), 2u);
    const std::size_t fallen = trace.Lines().size();
    run.RunFor(60.0);
    std::size_t hits = 0, kills = 0;
    for (std::size_t i = fallen; i < trace.Lines().size(); ++i) {
        const std::string& line = trace.Lines()[i];
        const std::string event = line.substr(line.find(' ') + 1);
        hits += event.starts_with("hit ") || event.starts_with("party-hit ");
        kills += event.starts_with("kill ");
    }
    EXPECT_GT(hits, 0u);
    // The fight ends one way or the other: the wave falls, or the party does.
    EXPECT_TRUE(kills > 0 || trace.Count("game-over") == 1) << "kills " << kills;
}

TEST(BattleScenario, SameSeedGivesTheSameTrace) {
    std::vector<std::string> first, second;
    {
        BattleRun run(99, ReadFile(RUN));
        run.RunFor(30.0);
        first = run.Mng().GetTrace().Lines();
    }
    {
        BattleRun run(99, ReadFile(RUN));
        run.RunFor(30.0);
        second = run.Mng().GetTrace().Lines();
    }
    ASSERT_GT(first.size(), 20u);
    EXPECT_EQ(first, second);
    {
        BattleRun run(100, ReadFile(RUN));
        run.RunFor(30.0);
        EXPECT_NE(run.Mng().GetTrace().Lines(), first);
    }
}

TEST(BattleScenario, KillListIsPaddedAndALongerOneKept) {
    {
        BattleRun run(1, ReadFile(RUN), [](SaveFile& save) { save.SetIntList("KeyKillMonster", {5, 6}); });
        run.RunFor(0.1);
        const auto& kills = run.Mng().m_MonsterKill;
        ASSERT_EQ(kills.size(), run.Mng().m_PrmMng->m_MonsterInfo.size());
        EXPECT_EQ(kills[0], 5);
        EXPECT_EQ(kills[1], 6);
        EXPECT_EQ(kills.back(), 0);
    }
    {
        std::vector<int> longer(2000, 1);
        BattleRun run(1, ReadFile(RUN), [&](SaveFile& save) { save.SetIntList("KeyKillMonster", longer); });
        run.RunFor(0.1);
        EXPECT_EQ(run.Mng().m_MonsterKill.size(), 2000u);
    }
}

TEST(BattleScenario, RuleTimerRuleToastAndRuleBias) {
    std::string text = ReadFile(RUN);
    text.replace(text.find("\"rule\": 0"), 9, "\"rule\": 4");
    BattleRun run(3, text);
    run.RunFor(4.0);
    // The limit counts down from the first step of the walk.
    EXPECT_LT(run.Mng().m_Time, 270.0f);
    EXPECT_GT(run.Mng().m_Time, 268.0f);
    EXPECT_EQ(run.Mng().m_TimerText->GetText(), "04:29");
    EXPECT_EQ(run.Mng().GetTrace().Count("toast 制限時間は 4分30秒 です"), 1u);
    EXPECT_EQ(run.Mng().m_ZokuseiBias, 1);
    std::string bias = ReadFile(RUN);
    bias.replace(bias.find("\"rule\": 0"), 9, "\"rule\": 1");
    BattleRun run2(3, bias);
    run2.RunFor(0.1);
    EXPECT_EQ(run2.Mng().m_ZokuseiBias, 10);
}

TEST(BattleScenario, AMissingStageGoesHomeWithAToast) {
    std::string text = ReadFile(RUN);
    text.replace(text.find("\"bigStageIdx\": 0"), 16, "\"bigStageIdx\": 40");
    BattleRun run(3, text);
    bool reported = false;
    for (int frame = 0; frame < 10 && !reported; ++frame) {
        run.GetEngine().Step(1.0 / 60.0);
        const BattleTrace& trace = run.Mng().GetTrace();
        if (trace.Count("stage-load-failed Assets/98_Prefab/Stage/01_Main/0/ST41.prefab") == 1) {
            reported = true;
            EXPECT_EQ(trace.Count("toast ステージを読み込めませんでした"), 1u);
            EXPECT_FALSE(run.Mng().m_Exec);
        }
    }
    ASSERT_TRUE(reported);
    run.RunFor(0.5);
    EXPECT_EQ(run.GetEngine().Scenes().ActiveSceneName(), "Rady");
    EXPECT_EQ(run.GetEngine().Find("GameManager"), nullptr);
}

}  // namespace
}  // namespace dg
