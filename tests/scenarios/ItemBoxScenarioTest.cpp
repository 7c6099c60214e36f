// The item box as a player meets it over a prepared save: the ore panel, a filter and the kind sort kept
// in the save, a sale from the detail and a multi-sale; and a run's loot pending over the item and
// weapon capacities, each box-full notice in turn.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/ItemData.h"
#include "core/records/ST_GET_WPN_DATA.h"
#include "core/records/WeponData.h"
#include "platform/storage/SaveFile.h"
#include "scenarios/BinaryScenario.h"

namespace dg {
namespace {

class ItemBoxScenario : public test::BinaryScenario {
protected:
    static ItemData Item(std::string id, int kind) {
        ItemData item;
        item.m_ID = std::move(id);
        item.m_Idx = kind;
        return item;
    }
};

TEST_F(ItemBoxScenario, TheOrePanelAFilterAndTheKindSortThenASaleAndAMultiSale) {
    // The first visit reads the tutorial, so later launches find the hub unmasked.
    Passes("daily_first_visit.scn");
    {
        SaveFile save(SavePath());
        // The first visit's login prize varies with the card; the sales are counted from 100 gold.
        ASSERT_TRUE(save.SetInt("KeyGold", 100));
        ASSERT_TRUE(save.SetRecords<ItemData>(
            "KeyItem", std::vector<ItemData>{Item("it01", 0), Item("it02", 4), Item("it03", 3),
                                             Item("it04", 4), Item("it05", 11), Item("it06", 5)}));
    }
    Passes("item_box_ore.scn");
    SaveFile save(SavePath());
    const std::vector<ItemData> box = save.GetRecords<ItemData>("KeyItem");
    ASSERT_EQ(box.size(), 3u);
    for (const ItemData& item : box) {
        EXPECT_FALSE(item.m_Colect) << item.m_ID;
        EXPECT_EQ(item.m_UseRenkinSlot, -1) << item.m_ID;
    }
}

TEST_F(ItemBoxScenario, LootPendingOverBothCapacitiesOpensEachBoxFullModeInTurn) {
    Passes("daily_first_visit.scn");
    {
        // Stand-in for a run that ended before the home scene took its loot in: the pending lists
        // written as the battle leaves them, over boxes one below and at their capacity of 100.
        SaveFile save(SavePath());
        ASSERT_TRUE(save.SetInt("KeyGold", 100));
        std::vector<ItemData> items;
        for (int i = 0; i < 99; ++i) {
            items.push_back(Item("w" + std::to_string(100 + i), 0));
        }
        ASSERT_TRUE(save.SetRecords<ItemData>("KeyItem", items));
        std::vector<WeponData> wepons(100);
        for (int i = 0; i < 100; ++i) {
            wepons[static_cast<std::size_t>(i)].m_ID = "x" + std::to_string(100 + i);
            wepons[static_cast<std::size_t>(i)].m_Rare = 0;
            wepons[static_cast<std::size_t>(i)].m_Idx = 0;
            wepons[static_cast<std::size_t>(i)].m_LV = 1;
        }
        ASSERT_TRUE(save.SetRecords<WeponData>("KeyWepn", wepons));
        ASSERT_TRUE(save.SetBool("KeyTmpData", true));
        ASSERT_TRUE(save.SetRecords<ST_GET_WPN_DATA>("KeyTmpData2",
                                                     std::vector<ST_GET_WPN_DATA>{{1, 0, 5}, {1, 1, 9}}));
        ASSERT_TRUE(save.SetIntList("KeyTmpData3", std::vector<int>{3, 4, 11}));
    }
    Passes("item_wepon_box_full.scn");
    SaveFile save(SavePath());
    EXPECT_FALSE(save.HasKey("KeyTmpData"));
    EXPECT_FALSE(save.HasKey("KeyTmpData3"));
    const std::vector<ItemData> items = save.GetRecords<ItemData>("KeyItem");
    ASSERT_EQ(items.size(), 100u);
    // The two sold were the first owned; the loot is at the end, in its order.
    EXPECT_EQ(items[0].m_ID, "w102");
    EXPECT_EQ(items[97].m_Idx, 3);
    EXPECT_EQ(items[99].m_Idx, 11);
}

}  // namespace
}  // namespace dg
