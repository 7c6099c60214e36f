// Alchemy and the shops as a player meets them over prepared saves: ore and wood executed, kept over
// restarts and received, the day's assortment bought from, kept within the day and drawn anew on the
// next, and the undersea event's exchange shop while the cave is open and after it closed.

#include <gtest/gtest.h>

#include <vector>

#include "activities/shop/ST_DAY_SHOP_DATA.h"
#include "core/records/CharcterData.h"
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

TEST_F(AlchemyShopScenario, OreAndWoodExecutedStayReadyOverRestartsAndAreReceived) {
    Clock("2024-06-01T03:00:00Z");
    // The first visit reads the tutorial, so later launches find the hub unmasked.
    Passes("daily_first_visit.scn");
    {
        SaveFile save(SavePath());
        // Stand-in for the run that clears main dungeon 5 and the one that brought the materials.
        ASSERT_TRUE(save.SetBool("KeyMainDgn5", true));
        ASSERT_TRUE(save.SetRecords<ItemData>("KeyItem", {ItemData{"it01", 3}, ItemData{"it02", 0}}));
        ASSERT_TRUE(save.SetInt("KeyGold", 5000));
        ASSERT_TRUE(save.SetRecords<WeponData>("KeyWepn", {}));
    }
    Passes("alchemy_execute.scn");
    const ST_GET_WPN_DATA made = SaveFile(SavePath()).GetRecord<ST_GET_WPN_DATA>("KeyRenkinRst0", {});
    EXPECT_GE(made.lv, 1);
    EXPECT_LE(made.lv, 100);
    Passes("alchemy_ready.scn");
    Passes("alchemy_receive.scn");
    SaveFile save(SavePath());
    const std::vector<WeponData> box = save.GetRecords<WeponData>("KeyWepn");
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].m_Rare, 0);
    EXPECT_EQ(box[0].m_Idx, 0);
    EXPECT_EQ(box[0].m_LV, made.lv);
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

TEST_F(AlchemyShopScenario, TheEventShopSellsARodAndTheLastSPPotionWhileTheCaveIsOpen) {
    // 12:00 UTC, 21:00 on the game clock of the cave's last day.
    Clock("2023-09-27T12:00:00Z");
    Passes("daily_first_visit.scn");
    {
        SaveFile save(SavePath());
        // A fourth adventurer, so that the dungeon selection opens.
        std::vector<CharcterData> box = save.GetRecords<CharcterData>("KeyChar");
        ASSERT_EQ(box.size(), 3u);
        box.push_back(box[0]);
        box.back().m_ID = "dg04";
        ASSERT_TRUE(save.SetRecords<CharcterData>("KeyChar", box));
        StringGrid party = save.GetStringGrid("KeyParty", {});
        ASSERT_EQ(party.size(), 5u);
        party[0][3] = "dg04";
        ASSERT_TRUE(save.SetStringGrid("KeyParty", party));
        // Stand-in for the runs that caught all twenty event fish and gathered the watermelons.
        std::vector<int> kills(361, 0);
        for (int fish = 341; fish <= 360; ++fish) {
            kills[static_cast<std::size_t>(fish)] = 1;
        }
        ASSERT_TRUE(save.SetIntList("KeyKillMonster", kills));
        ASSERT_TRUE(save.SetInt("SuikaNumKey0", 600));
        ASSERT_TRUE(save.SetInt("SuikaNumKey1", 60));
        ASSERT_TRUE(save.SetInt("SuikaNumKey2", 12));
        ASSERT_TRUE(save.SetRecords<WeponData>("KeyWepn", {}));
        ASSERT_TRUE(save.SetIntList("KeyPotion", {0, 0}));
    }
    Passes("suika_shop_buy.scn");
    Passes("suika_shop_closed.scn");
    SaveFile save(SavePath());
    EXPECT_EQ(save.GetIntList("SuikaShopNumKey"), (std::vector<int>{20, 15, 15, 3, 0}));
    EXPECT_EQ(save.GetRecords<WeponData>("KeyWepn").size(), 1u);
}

}  // namespace
}  // namespace dg
