// The item box as the player meets it: its filters and category panels, the kind sorts, both kept in
// the save, multi-select and sale, box-full mode, and the one-time repair of stored marks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collections/items/ItemBoxFixture.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/storage/Preferences.h"

namespace dg {
namespace {

// Plays through the item box by calling the handlers behind its buttons, then checks the view, the
// labels and the stored values. Filters and sorts change only the view and their saved choice,
// while sales change the units and the gold as well. A sale takes BTN_Sell, which asks, and then
// BTN_SellExec, which carries it out for the open detail or for the ticked units. Units held by an
// alchemy slot stay out of all of this. Choices and records placed in the save count only if
// written before the box starts.
class ItemBox : public test::ItemBoxFixture {
protected:
    // One unit of every material kind, 0 to 20.
    void StartWithEveryMaterial() {
        // Added in ascending order, so the unfiltered view reads 0 to 20 and each expected list
        // can be written in kind order.
        std::vector<int> kinds;
        for (int k = 0; k <= 20; ++k) {
            kinds.push_back(k);
        }
        Start(kinds);
    }
    GameObject& Panel(const char* name) const { return *box->m_SelectWind->GetGameObject().FindChild(name); }
    // The fallback of -1 tells a missing gold entry from a balance of 0.
    int Gold() { return Save().GetInt("KeyGold", -1); }
};

TEST_F(ItemBox, EachFilterKeepsItsKindsAndAnUnknownIdKeepsAll) {
    StartWithEveryMaterial();
    struct Case {
        int id;
        std::vector<int> kinds;
        const char* label;
    };
    std::vector<int> all;
    for (int k = 0; k <= 20; ++k) {
        all.push_back(k);
    }
    // The first id of a group keeps the whole family and the following ones narrow it: 50 keeps
    // kinds 0 to 2, 53 only kind 2. Id 54 lies just past its group and so acts as no filter.
    const Case cases[] = {
        {50, {0, 1, 2}, "絞込み：木材系"},
        {53, {2}, "絞込み：希木材"},
        {100, {3, 4, 5}, "絞込み：鉱石系"},
        {102, {4}, "絞込み：上鉱石"},
        {150, {9, 10}, "絞込み：金塊系"},
        {151, {9}, "絞込み：少金"},
        {200, {6, 7, 8}, "絞込み：魔物系"},
        {203, {8}, "絞込み：希皮"},
        {250, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, "絞込み：属性系"},
        {251, {11, 13, 15, 17, 19}, "絞込み：属性石"},
        {252, {12, 14, 16, 18, 20}, "絞込み：属性結晶"},
        {254, {19, 20}, "絞込み：草系"},
        {256, {13, 14}, "絞込み：光系"},
        {257, {15, 16}, "絞込み：闇系"},
        {261, {20}, "絞込み：草結晶"},
        {264, {13}, "絞込み：光石"},
        {267, {16}, "絞込み：闇結晶"},
        {0, all, "絞込み：なし"},
        {54, all, "絞込み：なし"},
    };
    // The filters follow each other without a reset, so each has to start from all units. Applied
    // to the view left by 53, filter 100 would find nothing.
    for (const Case& c : cases) {
        box->BTN_SelectChoose(c.id);
        EXPECT_EQ(ViewKinds(), c.kinds) << c.id;
        EXPECT_EQ(box->m_SelectText->GetText(), c.label) << c.id;
    }
}

TEST_F(ItemBox, TheFilterWindowOffersAllThirtyFourFiltersInItsFivePanels) {
    Start({});
    const std::pair<const char*, int> panels[] = {{"WoodSelectPanel", 4},
                                                  {"OreSelectPanel", 4},
                                                  {"GoldSelectPanel", 3},
                                                  {"SkinSelectPanel", 4},
                                                  {"ZokuseiSelectPanel", 18}};
    // 1 + 4 + 4 + 3 + 4 + 18 = 34.
    int filters = 1;  // the top level's "none"
    for (const auto& [name, count] : panels) {
        EXPECT_EQ(static_cast<int>(Panel(name).ChildCount()), count) << name;
        filters += count;
    }
    EXPECT_EQ(filters, 34);
    ASSERT_NE(Panel("OreSelectPanel").FindChild("Select102"), nullptr);
    ASSERT_NE(Panel("ZokuseiSelectPanel").FindChild("Select267"), nullptr);
}

TEST_F(ItemBox, ACategoryOnlyOpensItsPanelAndTheWindowReopensAtTheTop) {
    Start({3, 0, 4});
    box->BTN_SelectChoose(101);
    ASSERT_EQ(ViewKinds(), (std::vector<int>{3}));
    box->BTN_SelectOpen();
    // A small id such as 5 is a category: it swaps the panel and leaves the window open. The view
    // and the saved filter stay those of 101 until a real filter is picked.
    box->BTN_SelectChoose(5);
    EXPECT_TRUE(Panel("ZokuseiSelectPanel").ActiveSelf());
    EXPECT_FALSE(Panel("AllSelectPanel").ActiveSelf());
    EXPECT_TRUE(box->m_SelectWind->IsOn());
    EXPECT_EQ(ViewKinds(), (std::vector<int>{3}));
    EXPECT_EQ(Save().GetInt("KeyItmListSlct", -1), 101);

    box->m_SelectWind->TurnOff();
    // The panel goes back to the top level only some time after closing: not yet at 0.4 seconds,
    // but by 0.6.
    engine.RunFor(0.4);
    EXPECT_TRUE(Panel("ZokuseiSelectPanel").ActiveSelf());
    engine.RunFor(0.2);
    EXPECT_FALSE(Panel("ZokuseiSelectPanel").ActiveSelf());
    EXPECT_TRUE(Panel("AllSelectPanel").ActiveSelf());

    // Still in the category: the next rebuild keeps everything, while the save keeps the last filter,
    // which the next start-up brings back.
    box->PUB_Add({5});
    EXPECT_EQ(ViewKinds(), (std::vector<int>{3, 0, 4, 5}));
    EXPECT_EQ(box->m_SelectText->GetText(), "絞込み：なし");
    EXPECT_EQ(Save().GetInt("KeyItmListSlct", -1), 101);
    // Start-up takes the filter from the save, where 101 still stands, and not from the category
    // left open.
    box->PUB_Init();
    EXPECT_EQ(ViewKinds(), (std::vector<int>{3}));
    EXPECT_EQ(box->m_SelectText->GetText(), "絞込み：鉱石");
}

TEST_F(ItemBox, TheKindSortsReorderTheViewAndTheAcquisitionOrdersRebuildIt) {
    Start({4, 19, 0, 11, 4});
    box->BTN_SelectChoose(250);
    // Sort 2 puts the highest kind first and sort 3 the lowest. Both work on the units the filter
    // left.
    box->BTN_SortChoose(2);
    EXPECT_EQ(ViewKinds(), (std::vector<int>{19, 11}));
    box->BTN_SelectChoose(0);  // the view is filtered, then sorted again
    EXPECT_EQ(ViewKinds(), (std::vector<int>{19, 11, 4, 4, 0}));
    box->BTN_SortChoose(3);
    EXPECT_EQ(ViewKinds(), (std::vector<int>{0, 4, 4, 11, 19}));
    box->BTN_SortChoose(1);
    // Compared by id, because two units share kind 4 and kinds alone could not tell which is
    // newer. Order 1 is the exact reverse of acquisition.
    EXPECT_EQ(ViewIds(), (std::vector<std::string>{Id(4), Id(3), Id(2), Id(1), Id(0)}));
    EXPECT_EQ(box->m_SortText->GetText(), "並替え：入手順↓");
    EXPECT_EQ(Save().GetInt("KeyItmListSort", -1), 1);

    // The sort in force again only closes its window; the filter in force again is applied and kept.
    Save().DeleteKey("KeyItmListSort");
    // With both keys removed, a value found afterwards must have been written by the handler: the
    // repeated sort leaves -1, the repeated filter writes 0.
    Save().DeleteKey("KeyItmListSlct");
    box->BTN_SortOpen();
    box->BTN_SortChoose(1);
    EXPECT_FALSE(box->m_SortWind->IsOn());
    EXPECT_EQ(Save().GetInt("KeyItmListSort", -1), -1);
    box->BTN_SelectChoose(0);
    EXPECT_EQ(Save().GetInt("KeyItmListSlct", -1), 0);
}

TEST_F(ItemBox, StoredChoicesOutsideTheirTablesReadAsTheFirst) {
    // Neither 7 nor 3 is a choice the box can restore, so both fall back to 0: oldest first,
    // nothing filtered out.
    Save().SetInt("KeyItmListSort", 7);
    Save().SetInt("KeyItmListSlct", 3);
    Start({0, 3});
    EXPECT_EQ(box->SortMode(), 0);
    EXPECT_EQ(box->SelectMode(), 0);
    EXPECT_EQ(box->m_SortText->GetText(), "並替え：入手順↑");
    EXPECT_EQ(ViewKinds(), (std::vector<int>{0, 3}));
}

TEST_F(ItemBox, AnEmptyBoxAndAFullOne) {
    mng->m_MaxItemNum = 100;
    Start({});
    EXPECT_TRUE(box->m_NoneText->ActiveSelf());
    EXPECT_EQ(box->m_ListNumText->GetText(), "0 / 100");
    // The new capacity shows in the text once PUB_Add redraws it. At 2 of 2 the count turns red,
    // but the box counts as too full only above its capacity, so no notice opens.
    mng->m_MaxItemNum = 2;
    box->PUB_Add({0, 1});
    EXPECT_FALSE(box->m_NoneText->ActiveSelf());
    EXPECT_EQ(box->m_ListNumText->GetText(), "<color=red>2</color> / 2");
    mng->PUB_CheckDrop();
    EXPECT_FALSE(mng->m_ItemBoxFullWind->IsOn());
}

TEST_F(ItemBox, TheDetailSellsItsOneUnitAndMultiSelectSellsTheTickedOnesInOneChange) {
    // Starts the balance at a known 0, so the totals below are exactly the prices of the units
    // sold.
    Save().SetInt("KeyGold", 0);
    Start({4, 9, 0});
    box->BTN_SelectCell(At(0));
    EXPECT_TRUE(box->m_DetailWind->IsOn());
    EXPECT_EQ(box->m_DetailName->GetText(), "良質な鉱石");
    EXPECT_EQ(box->m_DetailImg->SpriteKey(), "item/04");
    box->BTN_Sell();
    EXPECT_EQ(box->m_SellMes->GetText(), "120G\nで売却しますか？");
    EXPECT_TRUE(box->m_CheckWind->IsOn());
    box->BTN_SellExec();
    EXPECT_FALSE(box->m_DetailWind->IsOn());
    EXPECT_EQ(Gold(), 120);
    // The sale reaches the save at once: the unit of kind 4 is gone and kinds 9 and 0 remain.
    EXPECT_EQ(Save().GetRecords<ItemData>("KeyItem").size(), 2u);

    box->BTN_ToggleOn();
    box->BTN_Sell();  // nothing ticked: no confirmation
    EXPECT_FALSE(box->m_AllSellCheckWind->IsOn());
    box->BTN_SelectAll();
    box->BTN_Sell();
    EXPECT_EQ(box->m_AllSellMes->GetText(), "1030G");
    box->BTN_SellExec();
    // 120 from the first sale and 1030 for the remaining two units.
    EXPECT_EQ(Gold(), 1150);
    EXPECT_TRUE(Save().GetRecords<ItemData>("KeyItem").empty());
    EXPECT_TRUE(box->m_NoneText->ActiveSelf());
}

TEST_F(ItemBox, BoxFullModeEndsOnlyWhenASaleReachesTheCapacityThenTheNextNoticeOpens) {
    mng->m_MaxItemNum = 2;
    // One weapon against a capacity of 0 puts the weapon box over its limit too, so a second
    // notice is waiting behind the first.
    mng->m_MaxWeponNum = 0;
    boxes.weponList->PUB_Init();
    boxes.weponList->PUB_Add({{0, 0, 1}});
    Start({0, 1, 2, 3});
    mng->PUB_CheckDrop();
    ASSERT_TRUE(mng->m_ItemBoxFullWind->IsOn());
    mng->m_ItemBoxFullWind->GetGameObject().FindChild("OpenBtn")->GetComponent<Button>()->OnClick().Invoke();
    EXPECT_FALSE(mng->m_ItemBoxFullWind->IsOn());
    EXPECT_TRUE(BoxOn());
    EXPECT_TRUE(box->BoxFull());
    // In this mode the normal close button is gone and the sell button takes its place, so the
    // player leaves by selling.
    EXPECT_FALSE(box->m_CloseBtn->ActiveSelf());
    EXPECT_TRUE(box->m_BoxFullSellBtn->ActiveSelf());

    box->BTN_SelectCell(At(0));
    box->BTN_Sell();
    box->BTN_SellExec();
    // Three units against a capacity of 2 are still too many. The next sale brings it to 2, which
    // is enough to end the mode.
    EXPECT_TRUE(BoxOn());
    EXPECT_TRUE(box->BoxFull());
    // The first unit has been sold, so index 0 now names the next one.
    box->BTN_SelectCell(At(0));
    box->BTN_Sell();
    box->BTN_SellExec();
    EXPECT_FALSE(BoxOn());
    EXPECT_FALSE(box->BoxFull());
    EXPECT_TRUE(mng->m_WeponBoxFullWind->IsOn());
}

TEST_F(ItemBox, AUnitASlotHoldsCannotBeOpenedTickedOrSold) {
    Start({3, 3, 4});
    // Two units have kind 3 and only the first is taken. The second stays free and is sold further
    // down.
    mng->PUB_GetRenkinRecipItem(0, 0, 3);  // a recipe takes the first ore
    boxes.itemWindow->TurnOff();
    ASSERT_EQ(Marks(0), "0/t");

    box->BTN_SelectCell(At(0));
    EXPECT_FALSE(box->m_DetailWind->IsOn());
    box->BTN_ToggleOn();
    box->BTN_SelectCell(At(0));
    // In multi-select a tap on a held unit adds nothing to the selection, even though the unit
    // carries a tick of its own.
    EXPECT_TRUE(box->Box().Selection().empty());
    box->BTN_SelectAll();
    // Three units less the held one.
    EXPECT_EQ(box->Box().Selection().size(), 2u);
    box->BTN_Sell();
    box->BTN_SellExec();
    // The held unit is the one left, so it still answers at index 0.
    ASSERT_EQ(box->PUB_GetBoxNum(), 1);
    EXPECT_EQ(Marks(0), "0/t");
    // Leaving multi-select unticks the others but not the held unit.
    box->BTN_ToggleOn();
    EXPECT_EQ(Marks(0), "0/t");
}

TEST_F(ItemBox, StoredMarksAreClearedAtLoadAndTheOneTimeRepairRewritesTheSave) {
    ItemData held;
    held.m_ID = "ab01";
    held.m_Idx = 3;
    held.m_UseRenkinSlot = 1;
    held.m_Colect = true;
    ItemData unknown;
    unknown.m_ID = "ab02";
    unknown.m_Idx = 99;  // a kind the tables lack
    Save().SetRecords<ItemData>("KeyItem", std::vector<ItemData>{held, unknown});
    Start({});
    EXPECT_EQ(Marks(0), "-1/-");
    // The fallback is true, so reading false proves that the repair stored its flag and will not
    // run again.
    EXPECT_FALSE(platform->Prefs().GetBool("COLLECT_BUG", true));
    std::vector<ItemData> saved = Save().GetRecords<ItemData>("KeyItem");
    // The unit of unknown kind stays in the save and counts towards the box. Only the view leaves
    // it out, as the next checks show.
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].m_UseRenkinSlot, -1);
    EXPECT_FALSE(saved[0].m_Colect);
    EXPECT_EQ(ViewIds(), (std::vector<std::string>{"ab01"}));
    EXPECT_EQ(box->PUB_GetBoxNum(), 2);

    // Marks stored later (a session that ended with a slot holding the unit) are not carried into the
    // new scene, whose slots start empty; the save is left for the next change to rewrite.
    Save().SetRecords<ItemData>("KeyItem", std::vector<ItemData>{held});
    box->PUB_Init();
    EXPECT_EQ(Marks(0), "-1/-");
    // This time the marks are cleared in memory only: the stored slot is still 1, since the repair
    // has already had its one run.
    EXPECT_EQ(Save().GetRecords<ItemData>("KeyItem")[0].m_UseRenkinSlot, 1);
    // A held unit would refuse to open, so the open detail confirms that the unit is free again.
    box->BTN_SelectCell(At(0));
    EXPECT_TRUE(box->m_DetailWind->IsOn());
}

}  // namespace
}  // namespace dg
