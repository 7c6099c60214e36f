#include <gtest/gtest.h>

#include "activities/content/KaiteiLevels.h"
#include "activities/content/SuikaShopContent.h"
#include "core/master/MasterStore.h"

namespace dg {
namespace {

class KaiteiContentTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(MasterStore::Load()); }
};

// Nine level records ready for the level window: monsters listed, kills still to be filled, a cost;
// the slider in whole metres covers every band of depths up to the deepest.
TEST_F(KaiteiContentTest, LevelRecordsAndSlider) {
    const KaiteiLevels levels;
    ASSERT_EQ(levels.Levels().size(), 9u);
    for (const ST_MNDATAS& level : levels.Levels()) {
        EXPECT_FALSE(level.idx.empty());
        EXPECT_TRUE(level.rst.empty());
        EXPECT_GE(level.stamina, 1);
    }
    EXPECT_EQ(levels.Levels()[0].idx.front(), 341);  // the first fish at the shallowest depth
    EXPECT_EQ(levels.Levels()[8].idx.back(), 369);   // the deepest level's boss
    EXPECT_EQ(levels.SliderMinValue(), 100);
    EXPECT_GT(levels.SliderMaxValue(), 560);
}

// The shop's rods give the weapons named for them; the price rows and the fish are the shop's own.
TEST_F(KaiteiContentTest, EventShopGoods) {
    const SuikaShopContent shop;
    ASSERT_EQ(shop.ShopData().size(), 14u);
    EXPECT_EQ(shop.ConertWeponRARE(), (std::vector<int>{1, 1, 2, 2, 3, 3, 3, 3, 3}));
    EXPECT_EQ(shop.ConertWeponID(), (std::vector<int>{21, 22, 20, 21, 32, 33, 34, 35, 36}));
    ASSERT_EQ(shop.Fish().size(), 20u);
    EXPECT_EQ(shop.Fish().front(), 341);
    EXPECT_EQ(shop.Fish().back(), 360);
    // The first rod costs normal watermelons only; the SP luck potion costs all three.
    EXPECT_EQ(shop.ShopData()[0], (ST_SUIKA_SHOP_DATA{0, 0, 30}));
    EXPECT_GT(shop.ShopData()[13].gold, 0);
    EXPECT_GT(shop.ShopData()[13].silver, 0);
    EXPECT_GT(shop.ShopData()[13].normal, 0);
}

}  // namespace
}  // namespace dg
