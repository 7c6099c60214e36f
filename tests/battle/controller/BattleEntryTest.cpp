// What enters the battle from the run holder, as a damaged save or run file can leave it: inputs no
// dungeon table hands over refuse the run before anything is counted; member values past their range
// are brought inside and the build saturates.

#include <climits>
#include <string>

#include "battle/BattleSceneFixture.h"
#include "core/records/CharcterData.h"
#include "platform/engine/ui/Text.h"

namespace dg {
namespace {

class BattleEntryTest : public test::BattleSceneFixture {};

TEST_F(BattleEntryTest, ARunOutsideTheDungeonTablesIsRefusedBeforeAnythingCounts) {
    Start(test::StarterRun(0, 0, 0, INT_MAX));
    Run(1.0 / 60.0);
    EXPECT_EQ(TraceCount("run-refused bigStageIdx 2147483647"), 1);
    EXPECT_EQ(TraceCount("toast ステージを読み込めませんでした"), 1);
    EXPECT_FALSE(Has("load-stage"));
    EXPECT_FALSE(Has("member 0"));
    EXPECT_FALSE(Save().HasKey("KeyDayliQuest0"));
    ASSERT_TRUE(RunUntil([&] { return InHomeScene(); }, 1.0));
}

TEST_F(BattleEntryTest, AMemberPastItsRangeFightsWithinTheCaps) {
    std::string run = test::StarterRun();
    const std::string first = "\"m_LV\": 1, \"m_Mult\": 1";
    run.replace(run.find(first), first.size(), "\"m_LV\": 2147483647, \"m_Mult\": 1, \"m_HPP\": 2147483647");
    Start(run);
    Run(1.0 / 60.0);
    EXPECT_EQ(TraceCount("member 0 out of range m_LV 2147483647"), 1);
    EXPECT_EQ(TraceCount("member 0 out of range m_HPP 2147483647"), 1);
    const ST_PARTY_PRM& p = Mng()->m_PP[0];
    EXPECT_EQ(p.MAXHP, 9999);
    EXPECT_GT(p.ATK, 0);
    EXPECT_LE(p.ATK, 1000);
    EXPECT_EQ(Mng()->m_PartyUI[0].LV->GetText(), "100");
    WaitForWalk();
}

}  // namespace
}  // namespace dg
