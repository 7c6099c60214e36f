/*
 * Drives the day shop through its button handlers on a settled home scene and checks gold, panel
 * texts, toasts, logged calls and the saved list under KeyShop. Open has to run first: it writes
 * the currencies, logs in, starts home and builds the shop that the other helpers reach. Stock
 * then swaps the random assortment for known entries, while the draw itself is tested with
 * scripted random numbers. A second Build on the same save plays the part of the next start of the
 * game.
 */
#include "activities/shop/ShopWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/content/EligibleDraw.h"
#include "activities/content/RenkinRecipeTable.h"
#include "activities/shop/ShopWindowBuilder.h"
#include "core/ParameterManager.h"
#include "hub/home/HomeFixture.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/util/ScriptedRandom.h"

namespace dg::test {
namespace {

using Type = ShopWindow::EN_SHOP_TYPE;
constexpr int PANELS = ShopWindowBuilder::PANELS;

class ShopWindowTest : public HomeFixture {
protected:
    // The currencies are in the save before login and home start, so whatever those steps read
    // from it already has the test's amounts.
    void Open(int gold = 1'000'000, int jem = 0) {
        Save().SetInt("KeyGold", gold);
        Save().SetInt("KeyJemCoin", jem);
        LogIn();
        Returning();
        StartHomeAndSettle();
        Build();
    }
    // Puts up another window under a newly numbered holder ("Shop1", then "Shop2") and points shop
    // at it. Save and manager carry over, which is what lets a test check that a state survives a
    // restart. The earlier window is not destroyed here.
    void Build() {
        GameObject* holder = engine.CreateObject("Shop" + std::to_string(++builds));
        shop = ShopWindowBuilder::Build(*holder, holder, Mng(), nullptr).shop;
        // Set before the first Step, so the recipes are there when the window gets its first
        // frame.
        shop->m_RenkinMng = std::make_shared<RenkinRecipeTable>();
        Step();
    }
    // A fixed assortment in place of the day's draw, saved as the draw saves it.
    void Stock(std::vector<ST_DAY_SHOP_DATA> entries) {
        Save().SetRecords<ST_DAY_SHOP_DATA>("KeyShop", entries);
        shop->PUB_Init(false);
        // Fails if PUB_Init refused the list and drew a new one, as it does for a short list or an
        // unknown weapon row. A fatal assertion leaves just this helper; the calling test goes on.
        ASSERT_EQ(shop->m_ShopData, entries);
    }
    // Field order is type, rarity, row within that rarity, level, price, pieces left. Rarity 0 is
    // N, 2 is SR, 3 is UR.
    static ST_DAY_SHOP_DATA Wepon(int rare, int idx, int lv, int gold, int num) {
        return {static_cast<int>(Type::WEPON), rare, idx, lv, gold, num};
    }
    // The kind goes into the row field; rarity and level are -1 because an item has neither.
    static ST_DAY_SHOP_DATA Item(int kind, int gold, int num) {
        return {static_cast<int>(Type::ITEM), -1, kind, -1, gold, num};
    }
    // Pads the list up to the panel count, since PUB_Init replaces a shorter one. The entries
    // under test keep the first panels; a list that is already long enough comes back unchanged.
    std::vector<ST_DAY_SHOP_DATA> Filler(std::vector<ST_DAY_SHOP_DATA> first) {
        while (first.size() < static_cast<std::size_t>(PANELS)) {
            first.push_back(Item(0, 100, 3));
        }
        return first;
    }
    ShopWindow::Panel& Panel(int i) { return shop->m_Panels[static_cast<std::size_t>(i)]; }
    std::string Toast() { return TextAt("Canvas/ShortMes/Text"); }
    // The fake behind the manager's interface, whose count a test sets to fill or empty the item
    // box.
    FakeItemList& Items() { return *dynamic_cast<FakeItemList*>(Mng().m_ItemListWind.Get()); }
    const ParameterManager& Prm() { return *Mng().m_PrmMng; }

    int builds = 0;
    // The window of the latest Build; null until Open has run.
    ShopWindow* shop = nullptr;
};

// A scripted day: weapon panels take rarity, a row among the rarity's shop weapons, level and stock;
// item panels a kind among the shop's items and stock. The next start of the same day shows it again.
TEST_F(ShopWindowTest, TheDaysDrawIsSavedAndShownAgainOnTheSameDay) {
    Open();
    // Holds row numbers of m_WeponInfo[3]. The draw picks a position in this list, not the row
    // itself.
    const std::vector<int> urRows = EligibleDraw::WeponRows(Prm(), 3, EligibleDraw::Flag::Shop);
    const std::vector<int> kinds = EligibleDraw::ShopItems(Prm());
    ASSERT_FALSE(urRows.empty());
    ASSERT_GE(kinds.size(), 2u);
    // Whatever the script objects to becomes a test failure through this callback.
    ScriptedRandom scripted([](const std::string& m) { ADD_FAILURE() << m; });
    const std::vector<float> weights = {30.0f, 30.0f, 30.0f, 10.0f};
    // Panel 0: a unit value of 0.5 still gives a weapon, the weights pick index 3 (UR), then come
    // the last shop row, level 37 and 2 pieces.
    scripted.PushUnit(0.5f)
        .PushPick(weights, 3)
        .PushInt(static_cast<int>(urRows.size()) - 1)
        .PushInt(37)
        .PushInt(2);
    // Panel 1: 0.51 is already past the weapon half, so an item follows. It asks for just a kind
    // (position 1) and a stock (3), with no rarity or level.
    scripted.PushUnit(0.51f).PushInt(1).PushInt(3);
    for (int i = 2; i < PANELS; ++i) {
        scripted.PushUnit(1.0f).PushInt(0).PushInt(1);
    }
    // The game-wide generator holds a pointer to a local object, so the source is taken out again
    // right after the draw.
    Random::Game().SetSource(&scripted);
    shop->PUB_Init(true);
    Random::Game().SetSource(nullptr);
    // Nothing left over means the draw asked for exactly as many numbers as were scripted.
    EXPECT_EQ(scripted.Remaining(), 0u);

    const ST_WEPON_DETAIL& w = Prm().m_WeponInfo[3].get[static_cast<std::size_t>(urRows.back())];
    const ST_ITEM_DETAIL& it = Prm().m_ItemInfo[static_cast<std::size_t>(kinds[1])];
    // A weapon's price grows with its level: base 100 and bias 10 would give 100 + 37 * 10 = 470.
    // An item costs its base price.
    const ST_DAY_SHOP_DATA wepon = Wepon(3, urRows.back(), 37, w.BaseBuyGold + 37 * w.BiasBuyGold, 2);
    const ST_DAY_SHOP_DATA item = Item(kinds[1], it.BaseBuyGold, 3);
    ASSERT_EQ(shop->m_ShopData.size(), static_cast<std::size_t>(PANELS));
    EXPECT_EQ(shop->m_ShopData[0], wepon);
    EXPECT_EQ(shop->m_ShopData[1], item);
    EXPECT_EQ(Panel(0).m_ItemNameText->GetText(), w.Name + ":LV37");
    EXPECT_EQ(Panel(0).m_ItemGoldText->GetText(), std::to_string(wepon.m_gold) + "G");
    EXPECT_EQ(Panel(0).m_ItemNumText->GetText(), "残り2個");
    EXPECT_EQ(Panel(0).m_ItemRareText->GetText(), "UR");
    EXPECT_EQ(Panel(0).m_ItemFrame->MaterialKey(), Prm().m_RareMat[3]);
    EXPECT_EQ(Panel(1).m_ItemNameText->GetText(), it.Name);
    // The rarity label is hidden by switching off its parent object, not the text itself.
    EXPECT_FALSE(Panel(1).m_ItemRareText->GetGameObject().Parent()->ActiveSelf());
    EXPECT_EQ(Panel(1).m_ItemFrame->MaterialKey(), "");

    Build();
    // No script is set this time: false keeps a usable saved list, so the same weapon with 2
    // pieces must come back.
    shop->PUB_Init(false);
    EXPECT_EQ(shop->m_ShopData, Save().GetRecords<ST_DAY_SHOP_DATA>("KeyShop"));
    EXPECT_EQ(shop->m_ShopData[0], wepon);
    EXPECT_EQ(Panel(0).m_ItemNumText->GetText(), "残り2個");
}

TEST_F(ShopWindowTest, ASavedListThePanelsCannotShowIsReplacedByANewDraw) {
    Open();
    const std::vector<std::vector<ST_DAY_SHOP_DATA>> saved = {
        {},                                   // nothing saved yet
        {Item(0, 100, 3)},                    // fewer entries than panels
        Filler({Wepon(0, 9999, 5, 100, 1)}),  // a weapon the tables do not have
    };
    for (const auto& list : saved) {
        SCOPED_TRACE(list.size());
        Save().SetRecords<ST_DAY_SHOP_DATA>("KeyShop", list);
        shop->PUB_Init(false);
        EXPECT_EQ(shop->m_ShopData.size(), static_cast<std::size_t>(PANELS));
        EXPECT_EQ(Save().GetRecords<ST_DAY_SHOP_DATA>("KeyShop"), shop->m_ShopData);
        // The third list already has as many entries as there are panels, so this comparison is
        // what shows that it was replaced.
        EXPECT_NE(shop->m_ShopData, list);
    }
}

TEST_F(ShopWindowTest, TheLastPieceSellsOutAtOnceAndStaysSoldOut) {
    Open(500);
    Stock(Filler({Item(0, 500, 1)}));
    // Buying takes two calls: selecting a panel opens its detail window, and BTN_ItemBuy then buys
    // the entry selected there.
    shop->BTN_ShopItemSelect(0);
    ASSERT_TRUE(shop->m_ItemDetailWind->IsOn());
    shop->BTN_ItemBuy();
    EXPECT_EQ(Mng().PUB_GetGold(), 0) << "exactly the price";
    EXPECT_TRUE(Logged("ItemListWindow.PUB_Add 1"));
    EXPECT_FALSE(shop->m_ItemDetailWind->IsOn());
    EXPECT_EQ(Panel(0).m_ItemNumText->GetText(), "残り0個");
    EXPECT_TRUE(Panel(0).m_ItemSoldOut->ActiveSelf());
    // A sold-out entry stays in the saved list with 0 pieces, which is how the next window knows
    // to show it as sold out.
    EXPECT_EQ(Save().GetRecords<ST_DAY_SHOP_DATA>("KeyShop")[0].m_num, 0);
    shop->BTN_ShopItemSelect(0);
    EXPECT_FALSE(shop->m_ItemDetailWind->IsOn());

    Build();
    shop->PUB_Init(false);
    EXPECT_TRUE(Panel(0).m_ItemSoldOut->ActiveSelf());
}

TEST_F(ShopWindowTest, AFullItemBoxRefusesItemsWhileAWeaponStillSells) {
    Open(100);
    Stock(Filler({Item(0, 50, 2), Wepon(0, 0, 12, 60, 1)}));
    Items().count = Mng().m_MaxItemNum;
    shop->BTN_ShopItemSelect(0);
    shop->BTN_ItemBuy();
    EXPECT_EQ(Toast(), "BOXが一杯です！");
    EXPECT_TRUE(shop->m_ItemDetailWind->IsOn());
    EXPECT_EQ(Mng().PUB_GetGold(), 100);
    // A refused purchase leaves the detail open, so the test closes it before turning to the
    // weapon.
    shop->m_ItemDetailWind->TurnOff();

    // Weapons go into their own list, so the full item box does not matter: 100 - 60 leaves 40
    // gold.
    shop->BTN_ShopItemSelect(1);
    ASSERT_TRUE(shop->m_WeponDetailWind->IsOn());
    EXPECT_EQ(shop->m_WpnDetail.m_DetailLV->GetText(), "12");
    shop->BTN_ItemBuy();
    EXPECT_EQ(Mng().PUB_GetGold(), 40);
    EXPECT_EQ(weponList->count, 1);
    const ST_WEPON_DETAIL& w = Prm().m_WeponInfo[0].get[0];
    EXPECT_TRUE(Logged("GetItemWindow.PUB_GetItemOpen " + w.Icon + " " + w.Name + " LV12"));

    shop->BTN_ShopItemSelect(0);
    // Emptying the box gets the purchase past the first refusal and on to the price, where 40 gold
    // does not cover 50.
    Items().count = 0;
    shop->BTN_ItemBuy();
    EXPECT_EQ(Toast(), "ゴールドが足りません！");
    EXPECT_EQ(Mng().PUB_GetGold(), 40);
}

TEST_F(ShopWindowTest, ExchangeFourTakesExactlyFiftyGems) {
    Open(0, 50);
    shop->BTN_BuyGold(4);
    EXPECT_EQ(Mng().PUB_GetJemCoin(), 0);
    EXPECT_EQ(Mng().PUB_GetGold(), 3'000'000);
    EXPECT_EQ(Save().GetInt("KeyGold", 0), 3'000'000);
    // With 0 gems left the exchange must refuse and add no gold.
    shop->BTN_BuyGold(0);
    EXPECT_EQ(Toast(), "ジェムコインが足りません！");
    EXPECT_EQ(Mng().PUB_GetGold(), 3'000'000);
}

// The weapon detail tells how alchemy makes the weapon: an SR or UR recipe keeps its third material
// covered, an N or R two-material recipe shows no third picture, and without a recipe one of the two
// notices says whether a random result may be it.
TEST_F(ShopWindowTest, WeaponDetailsHintAtTheRecipe) {
    Open();
    int noRecipe = -1;  // an N weapon no recipe makes
    // Stops at the first N row with a negative recipe number. If there is none, noRecipe stays -1
    // and the assertion below ends the test before it is used as an index.
    for (int i = 0; i < static_cast<int>(Prm().m_WeponInfo[0].get.size()) && noRecipe < 0; ++i) {
        if (RenkinRecipeTable().RecipeFor(0, i) < 0) {
            noRecipe = i;
        }
    }
    ASSERT_GE(noRecipe, 0);
    const bool randomMay = Prm().m_WeponInfo[0].get[static_cast<std::size_t>(noRecipe)].Renkin;
    Stock(Filler({Wepon(2, 2, 1, 1, 1), Wepon(0, 0, 1, 1, 1), Wepon(0, noRecipe, 1, 1, 1)}));
    // One view serves all three selections, so the later blocks also check that what the previous
    // weapon switched on is switched off again.
    const WeponDetailView& v = shop->m_WpnDetail;

    shop->BTN_ShopItemSelect(0);  // SR weapon 2: row 12, SP ore, SP skin, SP wood
    EXPECT_TRUE(v.m_RenkinHint->ActiveSelf());
    EXPECT_EQ(v.m_Item[0]->SpriteKey(), Prm().m_ItemInfo[4].Icon);
    EXPECT_EQ(v.m_Item[1]->SpriteKey(), Prm().m_ItemInfo[7].Icon);
    EXPECT_FALSE(v.m_Item[2]->Enabled());
    EXPECT_TRUE(v.m_Hide[2]->ActiveSelf());

    shop->BTN_ShopItemSelect(1);  // N weapon 0: ore, wood
    EXPECT_TRUE(v.m_Item[0]->Enabled());
    EXPECT_TRUE(v.m_Item[1]->Enabled());
    EXPECT_FALSE(v.m_Item[2]->Enabled());
    EXPECT_FALSE(v.m_Hide[2]->ActiveSelf());

    shop->BTN_ShopItemSelect(2);
    EXPECT_FALSE(v.m_RenkinHint->ActiveSelf());
    EXPECT_EQ(v.m_RenkinNone->ActiveSelf(), randomMay);
    EXPECT_EQ(v.m_RenkinAllNone->ActiveSelf(), !randomMay);
}

TEST_F(ShopWindowTest, CloseStepsBackFromAPageBeforeClosingTheShop) {
    Open();
    shop->m_ThisWind->TurnOn();
    shop->PUB_GoldShopOpen();
    // The first close ends the gold page and resets the mode; the window itself goes off with the
    // second.
    shop->BTN_Close();
    EXPECT_EQ(shop->m_OpenMode, ShopWindow::EN_SHOP_OPMODE::NONE);
    EXPECT_FALSE(shop->m_GoldWind->IsOn());
    EXPECT_TRUE(shop->m_ThisWind->IsOn());
    shop->BTN_Close();
    EXPECT_FALSE(shop->m_ThisWind->IsOn());
}

}  // namespace
}  // namespace dg::test
