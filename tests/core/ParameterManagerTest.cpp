#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/ParameterManager.h"
#include "core/master/ContentCheck.h"
#include "core/master/MasterLoader.h"
#include "core/master/MasterStore.h"

namespace dg {
namespace {

std::string Joined(const std::vector<ContentError>& errors) {
    std::string out;
    for (const auto& e : errors) {
        out += e.ToString() + "\n";
    }
    return out;
}

// The tables the game ships load, pass every check and answer a row of every kind.
TEST(ParameterManagerTest, ShippedTablesLoadOnceAndAnswerEveryKindOfRow) {
    MasterStore::Reset();
    ASSERT_TRUE(MasterStore::Load()) << Joined(MasterStore::Errors());

    ParameterManager home;
    ParameterManager battle;
    // Both scenes read the one set loaded for the process.
    EXPECT_EQ(&home.m_CharInfo, &battle.m_CharInfo);

    ASSERT_EQ(home.m_CharInfo.size(), 4u);
    EXPECT_EQ(home.m_CharInfo[3].Rare, "UR");
    EXPECT_EQ(home.m_CharInfo[3].get[48].Name, "赤ずきん");
    EXPECT_EQ(home.m_CharInfo[0].get[4].Job, 1);  // the first starter is a warrior
    EXPECT_EQ(home.m_CharInfo[2].get.size(), 10u);
    ASSERT_EQ(home.m_WeponInfo.size(), 4u);
    EXPECT_EQ(home.m_WeponInfo[3].get[28].Name, "オートリング");
    EXPECT_EQ(home.m_WeponInfo[3].get[40].Name, "スターロッド");
    ASSERT_EQ(home.m_ItemInfo.size(), 28u);
    EXPECT_EQ(home.m_ItemInfo[21].Name, "スイカ");
    ASSERT_GE(home.m_MonsterInfo.size(), 361u);
    EXPECT_GE(home.m_MonsterInfo[341].Vit, 1);
    EXPECT_LE(home.m_MonsterInfo[3].drop.drop_item.size(), 4u);
    EXPECT_EQ(home.m_JobMat.size(), 5u);
    EXPECT_EQ(home.m_RareMat.size(), 4u);
    EXPECT_EQ(home.m_ShopFrame.size(), 2u);
    EXPECT_EQ(home.m_ZokuseiSprite.size(), 6u);
    EXPECT_EQ(home.m_BuffSprite.size(), 6u);
    MasterStore::Reset();
}

}  // namespace
}  // namespace dg
