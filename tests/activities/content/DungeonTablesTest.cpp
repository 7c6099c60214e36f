#include "activities/content/DungeonTables.h"

#include <gtest/gtest.h>

#include "core/content/ActivityTables.h"
#include "core/master/MasterStore.h"

namespace dg {
namespace {

class DungeonTablesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(MasterStore::Load()); }

    const DungeonTables t;
};

// The cells the launches and the selection read, filler cells included.
TEST_F(DungeonTablesTest, CostsRulesAndLayoutsAsTheWindowsIndexThem) {
    EXPECT_EQ(t.m_Stamina[0][0], 8);     // the first forest
    EXPECT_EQ(t.m_Stamina[62][0], 56);   // the top of the sealed land
    EXPECT_EQ(t.m_Stamina[21][1], 100);  // an event of the highest level
    EXPECT_EQ(t.m_Stamina[39][3], 100);  // the last big floor
    EXPECT_EQ(t.m_Stamina[4][5], 48);    // a laboratory
    for (int row = 0; row < DungeonTables::STAMINA_ROWS; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(t.m_Stamina[static_cast<size_t>(row)][2], 48);  // the endless column, row 0 its dungeon
        EXPECT_EQ(t.m_Stamina[static_cast<size_t>(row)][4], 0);   // the world mode is never launched
        if (row >= 31) {
            EXPECT_EQ(t.m_Stamina[static_cast<size_t>(row)][1], 48);
        }
        if (row >= 40) {
            EXPECT_EQ(t.m_Stamina[static_cast<size_t>(row)][3], 70);
        }
        if (row >= 5) {
            EXPECT_EQ(t.m_Stamina[static_cast<size_t>(row)][5], 50);
        }
    }
    for (int i = 0; i < DungeonTables::BIG_NUM; ++i) {
        EXPECT_EQ(t.m_BigDungeonStageIdx[static_cast<size_t>(i)], i / 10) << i;
        EXPECT_EQ(t.m_BigDungeonMonsterIdx[static_cast<size_t>(i)], i % 10) << i;
    }
    // Worlds 1 to 5 repeat one plan: four rooms of layout 0, four of layout 1, the dungeon of layout 2.
    EXPECT_EQ(t.m_MainDungeonWorld[12], 1);
    EXPECT_EQ(t.m_MainDungeonStageIdx[19], 1);
    EXPECT_EQ(t.m_MainDungeonMonsterIdx[19], 3);
    EXPECT_EQ(t.m_MainDungeonStageIdx[20], 2);
    EXPECT_EQ(t.m_MainDungeonWorld[57], 6);
    EXPECT_EQ(t.m_MainDungeonMonsterIdx[62], 5);
    // Rules: weaponless runs, the laboratories' element rules (3 and 4 the other way round from their
    // names' order), the undersea levels.
    EXPECT_EQ(t.m_BigDnjeonRule[12], 6);
    EXPECT_EQ(t.m_EventDnjeonRule[18], 6);
    EXPECT_EQ(t.m_LaboDnjeonRule, (std::array<int, 5>{19, 20, 21, 23, 22}));
    EXPECT_EQ(t.m_KaiteiDnjeonRule, (std::array<int, 9>{0, 0, 0, 0, 12, 0, 12, 5, 4}));
    EXPECT_EQ(t.m_MainDnjeonRule[20], 3);
    EXPECT_EQ(t.m_EventLevel[21], 6);
    EXPECT_EQ(t.m_NanidStr[0], "上級ダンジョン");
    EXPECT_EQ(t.m_NanidStr[2], t.m_NanidStr[1]);
    EXPECT_EQ(t.m_NanidStr[6], "魔王級ダンジョン");
    EXPECT_EQ(t.m_NanidStr[3], t.m_NanidStr[6]);
    EXPECT_EQ(t.m_NanidStr[7], "超魔王級ダンジョン");
    EXPECT_EQ(t.m_NanidStr[8], t.m_NanidStr[7]);
}

// The date tables read as the selection reads them: a limit on m_DayliTime is a weekday event, a
// limit on m_TemplateTime no limit, a start on m_TemplateTime open from the beginning. Every dated
// row lies in 2023 or January 2024, so a present-day clock finds each settled.
TEST_F(DungeonTablesTest, EventDatesAreSettledForAPresentDayClock) {
    const auto open = [&](int e, DateTime now) {
        const DateTime start = t.m_EventStart[static_cast<size_t>(e)];
        const DateTime limit = t.m_EventLimit[static_cast<size_t>(e)];
        const bool started = start == DungeonTables::m_TemplateTime || start <= now;
        const bool ended =
            limit != DungeonTables::m_TemplateTime && limit != DungeonTables::m_DayliTime && now > limit;
        return started && !ended;
    };
    const DateTime today(2025, 6, 1, 12, 0);
    for (int e : {18, 22, 26, 27, 28, 30}) {
        EXPECT_FALSE(open(e, today)) << e;
    }
    for (int e : {11, 12, 13, 15, 16, 17, 3, 29}) {
        EXPECT_TRUE(open(e, today)) << e;
    }
    for (int e : {0, 1, 2}) {
        EXPECT_EQ(t.m_EventLimit[static_cast<size_t>(e)], DungeonTables::m_DayliTime) << e;
    }
    // Both ends are days at midnight of the game clock, and the last one counts as open.
    EXPECT_EQ(t.m_EventLimit[22], DateTime(2023, 9, 28));
    EXPECT_TRUE(open(22, DateTime(2023, 9, 28)));
    EXPECT_FALSE(open(22, DateTime(2023, 9, 28, 0, 1)));
    EXPECT_EQ(t.m_EventStart[30], DateTime(2024, 1, 1));
    EXPECT_FALSE(open(30, DateTime(2023, 12, 31, 23, 59)));
    EXPECT_TRUE(open(30, DateTime(2024, 1, 21)));
}

// A short or broken file (one the content check refuses) fills what it holds and leaves the rest
// zero or the missing-date marker: nothing is read past its lists.
TEST(DungeonTablesShortFileTest, FillsWhatTheFileHolds) {
    DungeonTableFile file;
    file.StaminaFill = {0, 48};
    file.Main.push_back({"EN01_ENCENT_FOREST", 0, 8, 0, 0, 0});
    file.Event.push_back({"EN01_GOLD", 2, 24, 0, "2023-02-30", "weekday"});
    const DungeonTables t(file);
    EXPECT_EQ(t.m_Stamina[0][0], 8);
    EXPECT_EQ(t.m_Stamina[1][0], 0);
    EXPECT_EQ(t.m_Stamina[40][1], 48);
    EXPECT_EQ(t.m_Stamina[0][3], 0);
    EXPECT_EQ(t.m_EventStart[0], DungeonTables::m_TemplateTime);
    EXPECT_EQ(t.m_EventLimit[0], DungeonTables::m_DayliTime);
    EXPECT_EQ(t.m_EventLimit[5], DungeonTables::m_TemplateTime);
    EXPECT_TRUE(t.m_NanidStr[0].empty());
}

}  // namespace
}  // namespace dg
