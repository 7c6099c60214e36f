// The weapon encyclopedia: every master weapon in master order, and its detail at level 100 with the
// recipe hint, drawn as the weapon box draws its own.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "activities/content/RenkinRecipeTable.h"
#include "collections/encyclopedia/AllWeponCell.h"
#include "collections/encyclopedia/AllWeponListWindow.h"
#include "collections/encyclopedia/EncycFixture.h"
#include "core/ui/ImageFilled.h"
#include "core/ui/MultiOutline.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/UIWindow.h"

namespace dg {
namespace {

// Checks the weapon encyclopedia from its list to its detail. PUB_Init flattens the weapon tables
// into MasterData(), one entry of rarity and row per weapon, which the list view shows five to a
// row. BTN_DetailOpen takes such an entry and fills the shared WeponDetailView with level 100
// stats and a recipe hint. Each test installs its tables, and its recipes if it has any, before
// PUB_Init. SmallTables fixes the number of weapons per rarity, so indexes and row counts can be
// worked out by hand.
class AllWeponList : public test::EncycFixture {
protected:
    AllWeponListWindow& Wind() { return *built.wepons; }
    WeponDetailView& Detail() { return Wind().m_Detail; }
    // 23 weapons: 8 N, 5 R, 6 SR and 4 UR.
    static std::shared_ptr<MasterTables> SmallTables() {
        // A copy, so cutting the rarities short does not touch the tables in MasterStore.
        auto tables = std::make_shared<MasterTables>(*MasterStore::Tables());
        const std::array<std::size_t, 4> counts = {8, 5, 6, 4};
        for (std::size_t r = 0; r < counts.size(); ++r) {
            tables->m_WeponInfo[r].get.resize(counts[r]);
        }
        return tables;
    }
};

TEST_F(AllWeponList, EveryMasterWeaponInRowsOfFiveNFirst) {
    UseTables(SmallTables());
    Wind().PUB_Init();
    ASSERT_EQ(Wind().MasterData().size(), 23u);
    EXPECT_EQ(*Wind().MasterData()[0], (AllWeponData{0, 0}));
    // Rarities follow one another: the 8 N weapons take entries 0 to 7, so entry 8 is the first R.
    // The last entry is 8 + 5 + 6 + 3 = 22, the fourth UR.
    EXPECT_EQ(*Wind().MasterData()[8], (AllWeponData{1, 0}));
    EXPECT_EQ(*Wind().MasterData()[22], (AllWeponData{3, 3}));
    ListView& list = *Wind().m_scroller;
    ASSERT_EQ(list.NumberOfCells(), 5);
    // The name gives the range of a full row, 4 * 5 to 4 * 5 + 4, although only entries 20 to 22
    // exist and the last two cells are off.
    EXPECT_EQ(list.CellViewAt(4)->GetGameObject().Name(), "Cell 20 to 24");
    EXPECT_EQ(Shown<AllWeponCell>(list, 4), (std::vector<bool>{true, true, true, false, false}));

    // Row 1 starts at entry 5, so its cell 3 is entry 5 + 3 = 8.
    auto* row = dynamic_cast<AllWeponCell*>(list.CellViewAt(1));
    ASSERT_NE(row, nullptr);
    AllWeponRowCell& r0 = *row->m_RowCells[3];  // entry 8: the first R
    EXPECT_EQ(r0.m_Rare->GetText(), mng->m_PrmMng->m_WeponInfo[1].Rare);
    EXPECT_EQ(r0.m_Mat->MaterialKey(), mng->m_PrmMng->m_RareMat[1]);
    EXPECT_EQ(r0.m_RareOutline->_color, (Color{0, 1, 0, 1}));
    r0.m_Btn->OnClick().Invoke();
    EXPECT_TRUE(Wind().m_DetailWind->IsOn());
}

TEST_F(AllWeponList, TheDetailIsAtLevel100WithTheWholeSumsCutAndTheirGauges) {
    auto tables = SmallTables();
    ST_WEPON_DETAIL& w = tables->m_WeponInfo[0].get[1];
    w.Name = "木の剣";
    w.BaseHp = 50;
    // A stat is base + growth * 100: 50 + 1.25 * 100 = 175.
    w.BiasHp = 1.25f;  // 175
    w.BaseAtk = 3;
    // In float the product rounds to exactly 29 and the sum is 32. In double it would be about
    // 28.9999992, and cutting the sum would show 31, so the precision of this formula matters.
    w.BiasAtk = 0.29f;  // 32 in single precision
    w.BaseVit = 0;
    w.BiasVit = 0.5f;  // 50
    w.BaseAtkSpd = 1.2f;
    w.BiasAtkSpd = 0.008f;  // 2.0
    w.PushibName = "斬撃";
    // The table text holds a backslash and the letter n as two characters. The detail has to turn
    // them into a real line break.
    w.PushibMes = "攻撃が\\n上がる";
    UseTables(tables);
    Wind().PUB_Init();
    Wind().BTN_DetailOpen(AllWeponData{0, 1});
    EXPECT_TRUE(Wind().m_DetailWind->IsOn());
    EXPECT_EQ(Detail().m_DetailName->GetText(), "木の剣");
    // The expected rarity text comes from the character table, while the list cells are checked
    // against the weapon table's.
    EXPECT_EQ(Detail().m_DetailRare->GetText(), mng->m_PrmMng->m_CharInfo[0].Rare);
    EXPECT_EQ(Detail().m_DetailHP->GetText(), "175");
    EXPECT_EQ(Detail().m_DetailATK->GetText(), "32");
    EXPECT_EQ(Detail().m_DetailVIT->GetText(), "50");
    EXPECT_EQ(Detail().m_DetailSPD->GetText(), "2.0");
    // Full values differ by stat: 175 of 1000 health, 50 of 100 defence, and a speed of 2.0 fills
    // its gauge.
    EXPECT_FLOAT_EQ(Detail().m_DetailHPGage->FillAmount(), 0.175f);
    EXPECT_FLOAT_EQ(Detail().m_DetailVITGage->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(Detail().m_DetailSPDGage->FillAmount(), 1.0f);
    EXPECT_EQ(Detail().m_DetailPushibMes->GetText(), "攻撃が\n上がる");
    EXPECT_FALSE(Detail().m_DetailLV) << "the encyclopedia shows no level";
    EXPECT_TRUE(Wind().m_DetailCloseBtn->ActiveSelf());
    EXPECT_FALSE(Wind().m_CloseBtn->ActiveSelf());
    Wind().m_DetailWind->TurnOff();
    EXPECT_TRUE(Wind().m_CloseBtn->ActiveSelf());
}

TEST_F(AllWeponList, TheHintReadsTheSharedRecipesForOwnedAndUnownedWeaponsAlike) {
    auto tables = SmallTables();
    tables->m_WeponInfo[3].get[0].Renkin = true;
    tables->m_WeponInfo[3].get[1].Renkin = false;
    UseTables(tables);
    // (kinds 3, 7, 12) makes SR row 4; (1, -1, -1) makes N row 2.
    Wind().m_RenkinMng =
        std::make_shared<RenkinRecipeTable>(std::vector<std::array<int, 3>>{{3, 7, 12}, {1, -1, -1}},
                                            std::vector<std::array<int, 2>>{{2, 4}, {0, 2}});
    // The two recipe lists run in parallel: materials {3, 7, 12} belong to result {2, 4}. A
    // material of -1 is an unused place.
    Wind().PUB_Init();
    const ParameterManager& prm = *mng->m_PrmMng;

    Wind().BTN_DetailOpen(AllWeponData{2, 4});  // the SR recipe: two pictures, the third covered
    EXPECT_TRUE(Detail().m_RenkinHint->ActiveSelf());
    EXPECT_FALSE(Detail().m_RenkinNone->ActiveSelf() || Detail().m_RenkinAllNone->ActiveSelf());
    EXPECT_EQ(Detail().m_Item[0]->SpriteKey(), prm.m_ItemInfo[3].Icon);
    EXPECT_EQ(Detail().m_Item[1]->SpriteKey(), prm.m_ItemInfo[7].Icon);
    // The third material is withheld in two steps: its picture is disabled and the cover is laid
    // over it.
    EXPECT_FALSE(Detail().m_Item[2]->Enabled());
    EXPECT_TRUE(Detail().m_Hide[2]->ActiveSelf());

    // Opened straight after the SR recipe, so the second picture and the third cover must be
    // switched off again and not carried over.
    Wind().BTN_DetailOpen(AllWeponData{0, 2});  // an N recipe of one material: the rest left empty
    EXPECT_TRUE(Detail().m_Item[0]->Enabled());
    EXPECT_FALSE(Detail().m_Item[1]->Enabled() || Detail().m_Item[2]->Enabled());
    EXPECT_FALSE(Detail().m_Hide[2]->ActiveSelf());

    // Without a recipe, the weapon's Renkin flag picks the notice: true shows m_RenkinNone, false
    // shows m_RenkinAllNone.
    Wind().BTN_DetailOpen(AllWeponData{3, 0});  // no recipe, a random result may be it
    EXPECT_FALSE(Detail().m_RenkinHint->ActiveSelf());
    EXPECT_TRUE(Detail().m_RenkinNone->ActiveSelf());
    EXPECT_FALSE(Detail().m_RenkinAllNone->ActiveSelf());
    Wind().BTN_DetailOpen(AllWeponData{3, 1});  // never made by alchemy
    EXPECT_FALSE(Detail().m_RenkinNone->ActiveSelf());
    EXPECT_TRUE(Detail().m_RenkinAllNone->ActiveSelf());
}

}  // namespace
}  // namespace dg
