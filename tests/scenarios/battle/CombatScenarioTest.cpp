// A party of skilled members fights through the first main stage: the auto-skill weapon fires its
// slots, the player presses the others, heals and buffs land, kills roll their drops and the boss
// pays its bonus. The same seed gives the same event trace on every run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "battle/controller/BattleTrace.h"
#include "battle/controller/MainGameManager.h"
#include "core/BonusDropData.h"
#include "core/DropData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/storage/SaveFile.h"
#include "scenarios/battle/BattleScenarioSupport.h"

namespace dg {
namespace {

using test::ReadFile;

const std::string RUN = test::ScenarioFile("combat_main1.json");

// The battle scene at a game speed, from empty drop holders that it empties again.
class CombatRun {
public:
    CombatRun(std::uint64_t seed, int gameSpeed, const std::string& runText = ReadFile(RUN))
        : m_run(std::make_unique<test::BattleSceneRun>(
              seed, runText,
              [gameSpeed](SaveFile& save) {
                  save.SetBool("KeyFirstGame", false);
                  save.SetInt("KeyGameSpeed", gameSpeed);
                  DropData::Reset();
                  BonusDropData::Reset();
              },
              "dg_combat_")) {}
    ~CombatRun() {
        m_run.reset();
        DropData::Reset();
        BonusDropData::Reset();
    }
    MainGameManager& Mng() { return m_run->Mng(); }

    // Twice a second the player presses the skill buttons of every member that is fighting (a button
    // that is off refuses the press).
    void Play(double seconds) {
        const double frame = 1.0 / 60.0;
        for (int f = 0; f < static_cast<int>(seconds / frame); ++f) {
            if (f % 30 == 0) {
                MainGameManager& mng = Mng();
                for (std::size_t i = 0; i < 4; ++i) {
                    if (!mng.m_PP[i].Battle) {
                        continue;
                    }
                    for (Button* b :
                         {mng.m_PartyUI[i].Skill1BtnFunc.Get(), mng.m_PartyUI[i].Skill2BtnFunc.Get()}) {
                        if (b != nullptr) {
                            b->Press();
                        }
                    }
                }
            }
            m_run->GetEngine().Step(frame);
        }
    }

private:
    std::unique_ptr<test::BattleSceneRun> m_run;
};

TEST(CombatScenario, SkillsHealsBuffsAndDropsThroughAStage) {
    CombatRun run(4242, 2);
    run.Play(40.0);
    MainGameManager& mng = run.Mng();
    const BattleTrace& trace = mng.GetTrace();
    // The auto-skill weapon: both slots fire by themselves, its buttons are off.
    EXPECT_EQ(mng.m_PP[0].WpnSkill, 209);
    EXPECT_FALSE(mng.m_PartyUI[0].Skill1BtnFunc->Enabled());
    EXPECT_GE(trace.Count("skill 0 slot 1"), 2u);
    EXPECT_GE(trace.Count("skill 0 slot 2"), 1u);
    // The player's skills, the heals and the buffs they bring.
    EXPECT_GE(trace.Count("skill 1 slot 1 type 2"), 1u);
    EXPECT_GE(trace.Count("skill 1 slot 2 type 9"), 1u);
    EXPECT_GE(trace.Count("skill 3 slot 1 type 1"), 1u);
    EXPECT_GE(trace.Count("heal "), 4u);
    EXPECT_GE(trace.Count("buff "), 4u);
    EXPECT_GE(trace.Count("skill-hit "), 2u);
    // Monsters strike back; kills roll drops and pay their gold.
    EXPECT_GE(trace.Count("party-hit "), 1u);
    EXPECT_GE(trace.Count("drop "), 4u);
    EXPECT_GT(DropData::m_DropGold, 0);
    EXPECT_EQ(DropData::m_DropWeponID.size(), DropData::m_DropWeponIDX.size());
    EXPECT_EQ(DropData::m_DropItemID.size(), DropData::m_DropItemIDX.size());
    EXPECT_FALSE(DropData::m_DropWeponID.empty() && DropData::m_DropItemID.empty());
    // The boss fell: every member's bonus slot stands once, the luck-99 member never empty-handed.
    ASSERT_EQ(trace.Count("stage-clear"), 1u);
    const std::size_t slots = BonusDropData::m_PTID.size() + BonusDropData::m_DropCharPTID.size() +
                              BonusDropData::m_DropWeponPTID.size() + BonusDropData::m_DropItemPTID.size();
    EXPECT_EQ(slots, 4u);
    for (int slot : BonusDropData::m_PTID) {
        EXPECT_NE(slot, 0);
    }
    // The goal distance: the boss marker less the party's place, never below 0.
    const int x = static_cast<int>(mng.m_MyPos->GetTransform().Position().x);
    EXPECT_EQ(mng.m_GoalKmText->GetText(), std::to_string(std::max(0, static_cast<int>(mng.m_BossPos) - x)));
    if (HasFailure()) {
        for (const std::string& line : trace.Lines()) {
            std::cout << line << '\n';
        }
    }
}

TEST(CombatScenario, TheSameSeedGivesTheSameTrace) {
    std::vector<std::string> first, second, other;
    {
        CombatRun run(777, 2);
        run.Play(40.0);
        first = run.Mng().GetTrace().Lines();
    }
    {
        CombatRun run(777, 2);
        run.Play(40.0);
        second = run.Mng().GetTrace().Lines();
    }
    {
        CombatRun run(778, 2);
        run.Play(40.0);
        other = run.Mng().GetTrace().Lines();
    }
    ASSERT_GT(first.size(), 200u);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
}

// A rule's time limit counts game time: at speed 4 it runs four times as fast as the wall clock.
TEST(CombatScenario, TheRuleTimerRunsOnGameTime) {
    std::string text = ReadFile(RUN);
    text.replace(text.find("\"rule\": 0"), 9, "\"rule\": 32");
    for (int speed : {1, 4}) {
        CombatRun run(5, speed, text);
        // The walk starts 3.05 s into the scene (the cover's real-time fade and half a second more);
        // two seconds of the wall clock later the limit has run two seconds of game time per speed.
        run.Play(5.05);
        EXPECT_NEAR(run.Mng().m_Time, 240.0f - 2.0f * static_cast<float>(speed), 0.05f) << "speed " << speed;
        EXPECT_EQ(run.Mng().GetTrace().Count("toast 制限時間は 4分00秒 です"), 1u);
    }
}

// The endless run: its five minutes and the half-time event count game time, at speed 4 too.
TEST(CombatScenario, TheEndlessClockAtSpeedFour) {
    std::string text = ReadFile(RUN);
    text.replace(text.find("\"mode\": 0"), 9, "\"mode\": 2");
    CombatRun run(11, 4, text);
    // 3.05 s to the walk, then 149 s of game time (the whole seconds left reach 150) to the event:
    // 37.25 s of the wall clock.
    run.Play(3.05 + 37.1);
    const BattleTrace& trace = run.Mng().GetTrace();
    EXPECT_FALSE(run.Mng().m_TimeWaite);
    // (the stage's own level-up sensors show the same toast)
    const std::size_t toasts = trace.Count("toast モンスター出現数 増加");
    run.Play(0.4);
    EXPECT_TRUE(run.Mng().m_TimeWaite);
    EXPECT_EQ(trace.Count("toast モンスター出現数 増加"), toasts + 1);
    EXPECT_NEAR(run.Mng().m_Time, 150.0f, 0.2f);
    run.Play(37.0);
    EXPECT_EQ(trace.Count("game-over"), 0u);
    run.Play(0.7);
    EXPECT_EQ(trace.Count("game-over retia mugen"), 1u);
    EXPECT_EQ(run.Mng().m_TimerText->GetText(), "00:00");
    EXPECT_GT(std::stoi(run.Mng().m_MugenKmText->GetText()), 100);
}

}  // namespace
}  // namespace dg
