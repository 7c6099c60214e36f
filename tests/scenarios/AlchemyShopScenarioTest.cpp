// Alchemy and the daily shop as a player meets them over prepared saves: a ready cauldron kept over
// restarts and received, and the day's assortment bought from, kept within the day and drawn anew on
// the next.

#include <gtest/gtest.h>

#include <vector>

#include "activities/shop/ST_DAY_SHOP_DATA.h"
#include "core/records/ItemData.h"
#include "core/records/ST_GET_WPN_DATA.h"
#include "core/records/WeponData.h"
#include "platform/storage/SaveFile.h"
#include "scenarios/BinaryScenario.h"

namespace dg {
namespace {

class AlchemyShopScenario : public test::BinaryScenario {
protected:
    void Clock(const char* utc) {
        const Run set = Operator(std::string("clock-set ") + utc);
        ASSERT_EQ(set.code, 0) << set.out;
    }
};

TEST_F(AlchemyShopScenario, AnExecutedCauldronStaysReadyOverRestartsAndIsReceived) {
    Clock("2024-06-01T03:00:00Z");
    // The first visit reads the tutorial, so later launches find the hub unmasked.
    Passes("daily_first_visit.scn");
    {
        SaveFile save(SavePath());
        ASSERT_TRUE(save.SetBool("KeyMainDgn5", true));
        ASSERT_TRUE(save.SetRecords<WeponData>("KeyWepn", {}));
        // Cauldron 0 as an execution of ore and wood leaves it. Written by hand: this build's item box
        // cannot yet hand materials to alchemy, so the execution itself is proven in the window's tests.
        ASSERT_TRUE(save.SetString("KeyRenkinStartTime0", "0"));
        ASSERT_TRUE(save.SetInt("KeyRenkinTime0", 0));
        ItemData ore{"or01", 3, 0, true};
        ItemData wood{"wd01", 0, 1, true};
        ASSERT_TRUE(save.SetRecords<ItemData>("KeyRenkinItem0", {ore, wood, ItemData{}}));
        ASSERT_TRUE(save.SetRecord<ST_GET_WPN_DATA>("KeyRenkinRst0", {0, 0, 42}));
    }
    Passes("alchemy_ready.scn");
    Passes("alchemy_receive.scn");
    SaveFile save(SavePath());
    const std::vector<WeponData> box = save.GetRecords<WeponData>("KeyWepn");
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].m_Rare, 0);
    EXPECT_EQ(box[0].m_Idx, 0);
    for (const char* key : {"KeyRenkinStartTime0", "KeyRenkinTime0", "KeyRenkinItem0", "KeyRenkinRst0"}) {
        EXPECT_FALSE(save.HasKey(key)) << key;
    }
}

TEST_F(AlchemyShopScenario, TheDaysAssortmentIsBoughtFromKeptWithinTheDayAndDrawnAnewTheNextDay) {
    // 03:00 UTC is noon on the game clock.
    Clock("2024-06-01T03:00:00Z");
    Passes("daily_first_visit.scn");
    std::vector<ST_DAY_SHOP_DATA> drawn;
    {
        SaveFile save(SavePath());
        drawn = save.GetRecords<ST_DAY_SHOP_DATA>("KeyShop");
        ASSERT_EQ(drawn.size(), 6u);
        ASSERT_TRUE(save.SetInt("KeyGold", 1000));
        ASSERT_TRUE(save.SetRecords<ItemData>("KeyItem", {}));
    }
    Passes("shop_buy.scn");
    Passes("shop_same_day.scn");
    drawn[0].m_num -= 1;
    EXPECT_EQ(SaveFile(SavePath()).GetRecords<ST_DAY_SHOP_DATA>("KeyShop"), drawn);
    Passes("shop_next_day.scn");
    const std::vector<ST_DAY_SHOP_DATA> next = SaveFile(SavePath()).GetRecords<ST_DAY_SHOP_DATA>("KeyShop");
    EXPECT_NE(next, drawn);
    for (const ST_DAY_SHOP_DATA& e : next) {
        EXPECT_GE(e.m_num, 1);
    }
}

}  // namespace
}  // namespace dg
