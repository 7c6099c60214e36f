// What the party's passives show when the battle starts: the full-skill passive's ready skills, and an
// HP-raising passive's new maximum, also while the dungeon's rule hides the HP.

#include <string>

#include "battle/BattleSceneFixture.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace dg {
namespace {

// The starters with the UR character of row `idx` in the first place.
std::string WithUrLeader(int idx, int rule = 0) {
    std::string run = test::StarterRun(0, 0, rule);
    const std::string first = "\"m_Rare\": 0, \"m_Idx\": 4";
    run.replace(run.find(first), first.size(), "\"m_Rare\": 3, \"m_Idx\": " + std::to_string(idx));
    return run;
}

constexpr int FULL_SKILL_LEADER = 19;  // 風天狗: both skills ready at the start
constexpr int HP_UP_LEADER = 20;       // ライム: the team's HP x 1.2
constexpr int HIDDEN_HP_RULE = 25;

class PassiveStartTest : public test::BattleSceneFixture {
protected:
    const ST_GAME_PARTY_UI& UI(int i) { return Mng()->m_PartyUI[static_cast<std::size_t>(i)]; }
    // The scene's first frame builds the members.
    void Begin(const std::string& run) {
        Start(run);
        Run(1.0 / 60.0);
    }
    // On to the moment the cover has faded and the skills' clocks start.
    void WaitForCover() {
        ASSERT_TRUE(RunUntil([&] { return Has("cover-faded"); }, 10.0));
    }
};

TEST_F(PassiveStartTest, TheFullSkillPassiveStartsEverySkillReady) {
    Begin(WithUrLeader(FULL_SKILL_LEADER));
    ASSERT_TRUE(Mng()->m_FullSloto);
    WaitForCover();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(UI(i).Skill1Gage->FillAmount(), 0.0f);
        EXPECT_EQ(UI(i).Skill2Gage->FillAmount(), 0.0f);
        EXPECT_EQ(UI(i).Waza1SecText->GetText(), "");
        EXPECT_EQ(UI(i).Waza2SecText->GetText(), "");
    }
}

TEST_F(PassiveStartTest, WithoutItTheSkillsStartOnTheirCooldown) {
    Begin(test::StarterRun());
    ASSERT_FALSE(Mng()->m_FullSloto);
    WaitForCover();
    Run(0.1);
    EXPECT_GT(UI(0).Skill1Gage->FillAmount(), 0.9f);
    EXPECT_NE(UI(0).Waza1SecText->GetText(), "");
}

// The maximum follows the passive in both cases; the hidden-HP rule keeps only the HP itself covered.
TEST_F(PassiveStartTest, AnHPRaisingPassiveShowsTheNewMaximumAlsoWhileTheHPIsHidden) {
    for (int rule : {0, HIDDEN_HP_RULE}) {
        SCOPED_TRACE(rule);
        TearDown();
        SetUp();
        Begin(WithUrLeader(HP_UP_LEADER, rule));
        for (int i = 0; i < 4; ++i) {
            const ST_PARTY_PRM& p = Mng()->m_PP[static_cast<std::size_t>(i)];
            EXPECT_EQ(UI(i).MAXHPText->GetText(), "/" + std::to_string(p.MAXHP));
            EXPECT_EQ(UI(i).HPText->GetText(), rule == HIDDEN_HP_RULE ? "????" : std::to_string(p.HP));
        }
        // 1.2 x the build's maximum: the passive did raise it.
        EXPECT_TRUE(Has("passive 0 31 hp"));
        EXPECT_GT(Mng()->m_PP[1].MAXHP, 86);
    }
}

}  // namespace
}  // namespace dg
