/*
 * Checks that the static holders of a run return to their starting values. Each test fills one
 * holder, calls its Reset and then checks the same members one by one. The members are static and
 * outlive a test, so a value that Reset left behind would reach whatever runs next in the same
 * process. A member added to a holder needs a line on both sides of the Reset call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/BonusDropData.h"
#include "core/DropData.h"
#include "core/DungeonData.h"
#include "core/records/CharcterData.h"
#include "core/records/WeponData.h"

namespace dg {
namespace {

// Every value set here differs from the one expected after Reset, so a member that Reset passed
// over fails its check. The indexes go back to -1, while m_Rule and m_HighScore go back to 0.
TEST(RunHoldersTest, DungeonDataResetsToAFreshProcess) {
    // Each slot gets an object of its own, so clearing only the first slot would not be enough.
    for (auto& slot : DungeonData::m_PartyData) {
        slot = std::make_shared<CharcterData>();
    }
    for (auto& slot : DungeonData::m_WeponData) {
        slot = std::make_shared<WeponData>();
    }
    DungeonData::m_StageIdx = 22;
    DungeonData::m_BigStageIdx = 3;
    DungeonData::m_BigMonsterIdx = 3;
    DungeonData::m_Dungeon = 1;
    DungeonData::m_World = 4;
    DungeonData::m_Rule = 6;
    DungeonData::m_MugenVer = "MugenRanking10";
    DungeonData::m_HighScore = 500;

    DungeonData::Reset();

    // The party and weapon arrays are checked over the same four slots; the index is printed with
    // a failure to tell which one was kept.
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(DungeonData::m_PartyData[j], nullptr) << j;
        EXPECT_EQ(DungeonData::m_WeponData[j], nullptr) << j;
    }
    EXPECT_EQ(DungeonData::m_StageIdx, -1);
    EXPECT_EQ(DungeonData::m_BigStageIdx, -1);
    EXPECT_EQ(DungeonData::m_BigMonsterIdx, -1);
    EXPECT_EQ(DungeonData::m_Dungeon, -1);  // no replay is offered
    EXPECT_EQ(DungeonData::m_World, -1);
    EXPECT_EQ(DungeonData::m_Rule, 0);
    EXPECT_TRUE(DungeonData::m_MugenVer.empty());
    EXPECT_EQ(DungeonData::m_HighScore, 0);
}

// Lists, the flag and the two totals all have to be reset. The lists need only be non-empty
// beforehand; their contents play no part in the checks.
TEST(RunHoldersTest, DropDataResetsToAFreshProcess) {
    DropData::m_Char = {ST_GET_DATA{1, 2, false}};
    DropData::m_Wepon = {ST_GET_WPN_DATA{0, 1, 5}};
    DropData::m_Item = {4, 20};
    DropData::m_DropCheck = true;
    DropData::m_DropCharID = {7};
    DropData::m_DropWeponID = {7};
    DropData::m_DropWeponIDX = {1};
    DropData::m_DropItemID = {8, 9};
    DropData::m_DropItemIDX = {0, 3};
    DropData::m_DropGold = 1200;
    DropData::m_DropExp = 80;

    DropData::Reset();

    EXPECT_TRUE(DropData::m_Char.empty());
    EXPECT_TRUE(DropData::m_Wepon.empty());
    EXPECT_TRUE(DropData::m_Item.empty());
    EXPECT_FALSE(DropData::m_DropCheck);
    EXPECT_TRUE(DropData::m_DropCharID.empty());
    EXPECT_TRUE(DropData::m_DropWeponID.empty());
    EXPECT_TRUE(DropData::m_DropWeponIDX.empty());
    EXPECT_TRUE(DropData::m_DropItemID.empty());
    EXPECT_TRUE(DropData::m_DropItemIDX.empty());
    EXPECT_EQ(DropData::m_DropGold, 0);
    EXPECT_EQ(DropData::m_DropExp, 0);
}

// Ids such as 0 in the lists are real entries, so the test looks at emptiness and not at values.
// All twelve lists are given one entry first, since a list that was empty from the start would
// pass without Reset doing anything.
TEST(RunHoldersTest, BonusDropDataResetsToAFreshProcess) {
    BonusDropData::m_Char = {ST_GET_DATA{3, 0, false}};
    BonusDropData::m_Wepon = {ST_GET_WPN_DATA{3, 0, 1}};
    BonusDropData::m_Item = {24};
    BonusDropData::m_PTID = {3};
    BonusDropData::m_DropCharPTID = {0};
    BonusDropData::m_DropCharID = {11};
    BonusDropData::m_DropWeponID = {11};
    BonusDropData::m_DropWeponIDX = {2};
    BonusDropData::m_DropWeponPTID = {1};
    BonusDropData::m_DropItemID = {11};
    BonusDropData::m_DropItemIDX = {0};
    BonusDropData::m_DropItemPTID = {2};

    BonusDropData::Reset();

    EXPECT_TRUE(BonusDropData::m_Char.empty());
    EXPECT_TRUE(BonusDropData::m_Wepon.empty());
    EXPECT_TRUE(BonusDropData::m_Item.empty());
    EXPECT_TRUE(BonusDropData::m_PTID.empty());
    EXPECT_TRUE(BonusDropData::m_DropCharPTID.empty());
    EXPECT_TRUE(BonusDropData::m_DropCharID.empty());
    EXPECT_TRUE(BonusDropData::m_DropWeponID.empty());
    EXPECT_TRUE(BonusDropData::m_DropWeponIDX.empty());
    EXPECT_TRUE(BonusDropData::m_DropWeponPTID.empty());
    EXPECT_TRUE(BonusDropData::m_DropItemID.empty());
    EXPECT_TRUE(BonusDropData::m_DropItemIDX.empty());
    EXPECT_TRUE(BonusDropData::m_DropItemPTID.empty());
}

}  // namespace
}  // namespace dg
