// Choosing alchemy materials from the item box, driven through the home controller's forwarders as the
// alchemy window calls them, with a recorder in the alchemy window's place: the reports in order, the
// slots the box holds and the marks on the units.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collections/items/ItemBoxFixture.h"

namespace dg {
namespace {

using Reports = std::vector<std::string>;

class ItemRenkinSelect : public test::ItemBoxFixture {
protected:
    void SetUp() override {
        ItemBoxFixture::SetUp();
        Start({3, 3, 0, 6, 3, 9});
    }
    // A single-slot pick: the box opened for the slot, the unit tapped, its detail's pick button.
    void Pick(int slot, int cauldron, std::size_t unit) {
        mng->PUB_GetRenkinItem(slot, cauldron, false);
        box->BTN_SelectCell(At(unit));
        box->BTN_Renkin();
    }
    [[nodiscard]] std::vector<std::string> Slots() const {
        return {box->RenkinIDs().begin(), box->RenkinIDs().end()};
    }
    std::string R(std::size_t unit, int slot, int cauldron) const {
        return Id(unit) + " " + std::to_string(slot) + " " + std::to_string(cauldron);
    }
};

TEST_F(ItemRenkinSelect, SingleSlotPicksKeepTheCauldronsOtherSlotsUntilAnotherCauldronTakesOver) {
    mng->PUB_GetRenkinItem(0, 0, false);
    EXPECT_TRUE(BoxOn());
    EXPECT_TRUE(box->m_SelectBtns->ActiveSelf());
    EXPECT_FALSE(box->m_DetailBtns->ActiveSelf());
    EXPECT_FALSE(box->m_SellBtn->ActiveSelf());
    box->BTN_SelectCell(At(2));
    EXPECT_TRUE(box->m_DetailWind->IsOn());
    box->BTN_Renkin();
    EXPECT_EQ(renkin->Take(), (Reports{Id(2) + " -1 -1"}));
    EXPECT_FALSE(BoxOn());
    EXPECT_FALSE(box->m_DetailWind->IsOn());
    // The close after the pick leaves the held unit ticked.
    EXPECT_EQ(Marks(2), "0/t");
    EXPECT_TRUE(box->m_DetailBtns->ActiveSelf());

    // Slot 1 of the same cauldron: nothing is reported, slot 0's unit stays held and cannot be picked.
    mng->PUB_GetRenkinItem(1, 0, false);
    EXPECT_TRUE(renkin->Take().empty());
    box->BTN_SelectCell(At(2));
    EXPECT_FALSE(box->m_DetailWind->IsOn());
    box->BTN_SelectCell(At(3));
    box->BTN_Renkin();
    EXPECT_EQ(renkin->Take(), (Reports{Id(3) + " -1 -1"}));
    EXPECT_EQ(Slots(), (std::vector<std::string>{Id(2), Id(3), "null"}));

    // Slot 0 again: the new unit replaces the old one, which is let go.
    Pick(0, 0, 5);
    EXPECT_EQ(renkin->Take(), (Reports{Id(5) + " -1 -1"}));
    EXPECT_EQ(Marks(2), "-1/-");
    EXPECT_EQ(Marks(5), "0/t");

    // Another cauldron: the first is told its three slots are empty and its units are let go.
    mng->PUB_GetRenkinItem(2, 1, false);
    EXPECT_EQ(renkin->Take(), (Reports{"null 0 0", "null 1 0", "null 2 0"}));
    EXPECT_EQ(Marks(3), "-1/-");
    EXPECT_EQ(Marks(5), "-1/-");
    EXPECT_EQ(box->SelectRenkinID(), 1);

    // Closing without a pick reports nothing and changes no hold.
    boxes.itemWindow->TurnOff();
    EXPECT_TRUE(renkin->Take().empty());
}

TEST_F(ItemRenkinSelect, AllMaterialsStartsFromThreeEmptySlotsAndTheThirdTapClosesWithTheReport) {
    Pick(0, 0, 0);
    renkin->Take();
    // On the remembered cauldron too, the three slots are emptied first.
    mng->PUB_GetRenkinItem(0, 0, true);
    EXPECT_EQ(renkin->Take(), (Reports{"null 0 0", "null 1 0", "null 2 0"}));
    EXPECT_EQ(Marks(0), "-1/-");
    box->m_SortWind->TurnOn();

    box->BTN_SelectCell(At(1));
    box->BTN_SelectCell(At(3));
    EXPECT_TRUE(BoxOn());
    EXPECT_FALSE(box->m_DetailWind->IsOn());
    EXPECT_TRUE(renkin->reports.empty());
    box->BTN_SelectCell(At(4));
    EXPECT_FALSE(BoxOn());
    EXPECT_FALSE(box->m_SortWind->IsOn());
    EXPECT_EQ(renkin->Take(), (Reports{R(1, 0, -1), R(3, 1, -1), R(4, 2, -1)}));
    EXPECT_EQ(Marks(1) + Marks(3) + Marks(4), "0/t1/t2/t");
}

TEST_F(ItemRenkinSelect, AllMaterialsTapsFreeAndRefillSlotsAndTheModeOutlivesTheClose) {
    mng->PUB_GetRenkinItem(0, 2, true);
    box->BTN_SelectCell(At(0));
    box->BTN_SelectCell(At(0));  // frees slot 0
    EXPECT_EQ(Marks(0), "-1/-");
    box->BTN_SelectCell(At(1));  // slot 0 again; slot 2 is still free, so the box stays open
    EXPECT_TRUE(BoxOn());
    EXPECT_EQ(Slots(), (std::vector<std::string>{Id(1), "null", "null"}));
    boxes.itemWindow->TurnOff();
    EXPECT_EQ(renkin->Take(), (Reports{R(1, 0, -1), "null 1 -1", "null 2 -1"}));

    // Opened from the home, taps still follow the materials rules; with every slot taken the last
    // one is replaced and the box stays open.
    boxes.itemWindow->TurnOn();
    box->BTN_SelectCell(At(2));
    box->BTN_SelectCell(At(3));
    renkin->Take();
    boxes.itemWindow->TurnOn();
    box->BTN_SelectCell(At(4));
    EXPECT_TRUE(BoxOn());
    EXPECT_EQ(Slots(), (std::vector<std::string>{Id(1), Id(2), Id(4)}));
    EXPECT_EQ(Marks(3), "-1/-");
    boxes.itemWindow->TurnOff();
    EXPECT_EQ(renkin->Take(), (Reports{R(1, 0, -1), R(2, 1, -1), R(4, 2, -1)}));
}

TEST_F(ItemRenkinSelect, RecipesTakeTheFirstFreeUnitsOfEachKindThroughTheSwappedForwarder) {
    // Three slots of ore: three different units, in acquisition order.
    for (int slot = 0; slot < 3; ++slot) {
        const ItemDataPtr got = mng->PUB_GetRenkinRecipItem(slot, 0, 3);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->m_ID, Id(std::vector<std::size_t>{0, 1, 4}[slot]));
    }
    EXPECT_EQ(Marks(0) + Marks(1) + Marks(4), "0/t1/t2/t");
    EXPECT_FALSE(BoxOn());
    mng->PUB_RenkinEnd(0);
    EXPECT_EQ(Marks(0) + Marks(1) + Marks(4), "-1/--1/--1/-");

    // Wood, a missing gold nugget, and an empty slot: every search runs, the found one stays held.
    const ItemDataPtr wood = mng->PUB_GetRenkinRecipItem(0, 0, 0);
    const ItemDataPtr nugget = mng->PUB_GetRenkinRecipItem(1, 0, 10);
    const ItemDataPtr none = mng->PUB_GetRenkinRecipItem(2, 0, -1);
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(wood->m_ID, Id(2));
    EXPECT_EQ(nugget, nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->m_ID, "null");
    EXPECT_EQ(none->m_Idx, -1);
    EXPECT_EQ(Slots(), (std::vector<std::string>{Id(2), "null", "null"}));
    EXPECT_EQ(Marks(2), "0/t");
    EXPECT_TRUE(renkin->reports.empty());
}

TEST_F(ItemRenkinSelect, AReleaseOrARecipeForAnotherCauldronNeverFreesTheRememberedOnesUnits) {
    Pick(0, 0, 0);
    Pick(1, 0, 2);
    renkin->Take();
    // The idle cauldron 1 is released: cauldron 0 keeps its units, so none can fill a second slot.
    mng->PUB_RenkinEnd(1);
    EXPECT_EQ(Marks(0) + Marks(2), "0/t1/t");
    mng->PUB_GetRenkinItem(2, 0, false);
    box->BTN_SelectCell(At(0));
    EXPECT_FALSE(box->m_DetailWind->IsOn());
    boxes.itemWindow->TurnOff();

    // A recipe for cauldron 1 turns the box to it first: cauldron 0 hears that its slots are empty.
    const ItemDataPtr ore = mng->PUB_GetRenkinRecipItem(0, 1, 3);
    EXPECT_EQ(renkin->Take(), (Reports{"null 0 0", "null 1 0", "null 2 0"}));
    ASSERT_NE(ore, nullptr);
    EXPECT_EQ(ore->m_ID, Id(0));
    EXPECT_EQ(Marks(2), "-1/-");
    EXPECT_EQ(box->SelectRenkinID(), 1);
}

TEST_F(ItemRenkinSelect, AnAlchemyStartConsumesItsUnitsAndTheNextReleaseOnlyClearsTheSlots) {
    Save().SetInt("KeyDayliQuest3", 1);
    Pick(0, 0, 0);
    Pick(1, 0, 3);
    renkin->Take();
    mng->PUB_RenkinStart({Id(0), Id(3), "null"});
    EXPECT_EQ(box->PUB_GetBoxNum(), 4);
    EXPECT_EQ(Save().GetRecords<ItemData>("KeyItem").size(), 4u);
    EXPECT_EQ(Save().GetInt("KeyDayliQuest3", 0), 2);
    ASSERT_EQ(box->RenkinIDs()[0].size(), 4u);  // the consumed units are still named until the release

    mng->PUB_GetRenkinItem(0, 0, true);  // an all-materials opening reports the consumed units as empty
    EXPECT_EQ(renkin->Take(), (Reports{"null 0 0", "null 1 0", "null 2 0"}));
    boxes.itemWindow->TurnOff();
    EXPECT_EQ(renkin->Take(), (Reports{"null 0 -1", "null 1 -1", "null 2 -1"}));
    mng->PUB_RenkinEnd(0);
    EXPECT_EQ(Slots(), (std::vector<std::string>{"null", "null", "null"}));
    EXPECT_FALSE(box->RenkinSelectAllMode());
    EXPECT_EQ(box->RenkinID(), -1);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Marks(i), "-1/-") << i;
    }
}

}  // namespace
}  // namespace dg
