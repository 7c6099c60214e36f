/*
 * Checks the watermelon exchange on a settled home scene: the number of event fish caught sets the
 * shop level, three saved counters pay for rods and special items, and the special items have a
 * saved stock. The window takes over a changed save or catch set in PUB_Init, so the helpers and
 * tests call it after such a change. Purchases run in two steps, a Buy call that opens a
 * confirmation window and an Exec call that carries the purchase out.
 */
#include "activities/undersea/SuikaShopWindow.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "activities/undersea/SuikaShopWindowBuilder.h"
#include "core/ParameterManager.h"
#include "hub/home/HomeFixture.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/util/ScriptedRandom.h"

namespace dg::test {
namespace {

// Kill counts of the monster encyclopedia: one kill of each monster in the set.
class Catches : public Component, public IAllMonsterListWindow {
public:
    std::set<int> caught;
    void PUB_Init() override {}
    [[nodiscard]] int PUB_KillData(int id) const override { return caught.count(id) > 0 ? 1 : 0; }
};

class SuikaShopWindowTest : public HomeFixture {
protected:
    void Open(int fish = 0) {
        LogIn();
        Returning();
        StartHomeAndSettle();
        GameObject* holder = engine.CreateObject("SuikaHolder");
        catches = holder->AddComponent<Catches>();
        // The fake encyclopedia replaces the manager's before the shop is built, so the fish the
        // shop counts are those in the test's set.
        Mng().m_AllMonsterWind = catches;
        suika = SuikaShopWindowBuilder::Build(*holder, Mng(), nullptr).suika;
        Step();
        Catch(fish);
    }
    // The first `n` event fish caught, then the shop set up again.
    void Catch(int n) {
        // The set is rebuilt from nothing, so a lower count after a higher one works too. Catch(3)
        // leaves 341, 342 and 343.
        catches->caught.clear();
        for (int f = 0; f < n; ++f) {
            catches->caught.insert(341 + f);
        }
        suika->PUB_Init();
    }
    // Writes all three keys even for an amount of 0, so it does not suit a test that checks for a
    // missing key.
    void Hold(int normal, int silver, int gold) {
        Save().SetInt("SuikaNumKey0", normal);
        Save().SetInt("SuikaNumKey1", silver);
        Save().SetInt("SuikaNumKey2", gold);
        suika->PUB_Init();
    }
    std::string Toast() { return TextAt("Canvas/ShortMes/Text"); }

    Catches* catches = nullptr;
    SuikaShopWindow* suika = nullptr;
};

TEST_F(SuikaShopWindowTest, TheLevelFollowsTheFishCaughtAndShowsItsPanels) {
    Open();
    // The counts lie around the steps at 3, 8 and 20 fish. The text shows the level plus one, so
    // level 1 reads 2, except level 5, which reads MAX.
    const struct {
        int fish, level;
        const char* text;
    } cases[] = {
        {2, 0, "交換所レベル：1"}, {3, 1, "交換所レベル：2"},  {7, 1, "交換所レベル：2"},
        {8, 2, "交換所レベル：3"}, {19, 4, "交換所レベル：5"}, {20, 5, "交換所レベル：MAX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fish);
        Catch(c.fish);
        EXPECT_EQ(suika->m_ListNum, c.fish);
        EXPECT_EQ(suika->m_ShopLevel, c.level);
        EXPECT_EQ(suika->m_LevelText->GetText(), c.text);
        EXPECT_EQ(suika->m_ListNumText->GetText(), std::to_string(c.fish));
        // Fish n has index n - 1, so this is the last one caught; index c.fish below is the first
        // one still missing.
        EXPECT_EQ(suika->m_FishIcon[static_cast<std::size_t>(c.fish - 1)]->ActiveSelf(), true);
        EXPECT_EQ(suika->m_NonFishIcon[static_cast<std::size_t>(c.fish - 1)]->ActiveSelf(), false);
        // At 20, the MAX case, there is no next fish to look up.
        if (c.fish < 20) {
            EXPECT_TRUE(suika->m_NonFishIcon[static_cast<std::size_t>(c.fish)]->ActiveSelf());
        }
        for (std::size_t i = 0; i < suika->m_ShopLevelUI.size(); ++i) {
            for (const Ref<GameObject>& panel : suika->m_ShopLevelUI[i].panel) {
                // Panels add up with the level: at level 1 groups 0 and 1 are on and the later
                // ones off.
                EXPECT_EQ(panel->ActiveSelf(), static_cast<int>(i) <= c.level) << "level panels " << i;
            }
        }
    }
}

// Rod 0 costs normal watermelons only: the silver and gold counters are neither touched nor written.
TEST_F(SuikaShopWindowTest, AZeroPriceCurrencyIsNeitherPaidNorSaved) {
    Open();
    // Pins the price the amounts below rely on: the last field is the normal price, 30.
    ASSERT_EQ(suika->m_Content.ShopData()[0], (ST_SUIKA_SHOP_DATA{0, 0, 30}));
    Save().SetInt("SuikaNumKey0", 31);
    suika->PUB_Init();
    for (int lv : {1, 100}) {
        SCOPED_TRACE(lv);
        ScriptedRandom scripted([](const std::string& m) { ADD_FAILURE() << m; });
        scripted.PushInt(lv);
        suika->BTN_RodBuy(0);
        ASSERT_TRUE(suika->m_WeponWind->IsOn());
        // The level is drawn in the Exec step, so the script is set around that call alone and
        // removed before it goes out of scope.
        Random::Game().SetSource(&scripted);
        suika->BTN_RodBuyExec();
        Random::Game().SetSource(nullptr);
        const ST_WEPON_DETAIL& w = Mng().m_PrmMng->m_WeponInfo[1].get[21];
        EXPECT_TRUE(
            Logged("GetItemWindow.PUB_GetItemOpen " + w.Icon + " " + w.Name + " LV" + std::to_string(lv)));
        EXPECT_FALSE(suika->m_WeponWind->IsOn());
        // A purchase leaves 31 - 30 = 1, too little for the second round, so the counter is filled
        // up again.
        Save().SetInt("SuikaNumKey0", 31);
        suika->PUB_Init();
    }
    EXPECT_EQ(weponList->count, 2);
    // HasKey tells a counter that was not written from one saved as 0, which GetInt with a default
    // could not.
    EXPECT_FALSE(Save().HasKey("SuikaNumKey1"));
    EXPECT_FALSE(Save().HasKey("SuikaNumKey2"));

    // 29 is one short of the price. The 30 set further down just meets it, so there the full
    // equipment box is what refuses.
    Save().SetInt("SuikaNumKey0", 29);
    suika->PUB_Init();
    suika->BTN_RodBuy(0);
    EXPECT_EQ(Toast(), SuikaShopWindow::MES_SHORT);
    EXPECT_FALSE(suika->m_WeponWind->IsOn());
    Save().SetInt("SuikaNumKey0", 30);
    suika->PUB_Init();
    weponList->count = Mng().m_MaxWeponNum;
    suika->BTN_RodBuy(0);
    EXPECT_EQ(Toast(), "装備品BOXが一杯です！");
    EXPECT_FALSE(suika->m_WeponWind->IsOn());
}

TEST_F(SuikaShopWindowTest, TheLastSPPotionSellsOutForGood) {
    Open(20);
    const ST_SUIKA_SHOP_DATA price = suika->m_Content.ShopData()[13];
    // One normal piece more than the price and exact amounts of the others, so the counters must
    // end at 1, 0 and 0. Row 13 holds the price of special item 4.
    Hold(price.normal + 1, price.silver, price.gold);
    const int spPotions = Mng().m_PotionNum.at(1);
    suika->BTN_SPItemBuy(4);
    ASSERT_TRUE(suika->m_ItemWind->IsOn());
    EXPECT_EQ(suika->m_ItemNameText->GetText(), "SPラックポーション");
    suika->BTN_SPItemBuyExec();
    // The starting stock is 20, 15, 15, 3, 1; the last entry alone went down, and the whole list
    // is saved.
    EXPECT_EQ(Save().GetIntList("SuikaShopNumKey"), (std::vector<int>{20, 15, 15, 3, 0}));
    EXPECT_TRUE(suika->m_SPItemSoldOut[4]->ActiveSelf());
    EXPECT_EQ(suika->m_SPItemNumText[4]->GetText(), "残り0個");
    EXPECT_EQ(Save().GetInt("SuikaNumKey0", -1), 1);
    EXPECT_EQ(Save().GetInt("SuikaNumKey1", -1), 0);
    EXPECT_EQ(Save().GetInt("SuikaNumKey2", -1), 0);
    ASSERT_EQ(Save().GetIntList("KeyPotion").size(), 2u);
    EXPECT_EQ(Save().GetIntList("KeyPotion")[1], spPotions + 1);
    EXPECT_TRUE(Logged("GetItemWindow.PUB_GetItemOpen suika_item4 SPラックアップポーション"));

    // With plenty of each currency, the price cannot be the reason the window stays closed.
    Hold(10000, 10000, 10000);
    suika->BTN_SPItemBuy(4);
    EXPECT_FALSE(suika->m_ItemWind->IsOn());
}

TEST_F(SuikaShopWindowTest, ASavedStockIsReadAsFiveNonNegativeCounts) {
    // Saved before Open, so the shop's first setup already reads it. -3 becomes 0, 2 is kept, and
    // the three missing entries take their starting counts 15, 3 and 1.
    Save().SetIntList("SuikaShopNumKey", {-3, 2});
    Open();
    EXPECT_EQ(suika->m_SPItemNums, (std::array<int, 5>{0, 2, 15, 3, 1}));
    EXPECT_TRUE(suika->m_SPItemSoldOut[0]->ActiveSelf());
    EXPECT_EQ(suika->m_SPItemNumText[0]->GetText(), "残り0個");
    EXPECT_FALSE(suika->m_SPItemSoldOut[1]->ActiveSelf());
    // A list that is too long is cut: the sixth entry, 7, is dropped.
    Save().SetIntList("SuikaShopNumKey", {1, 1, 1, 1, 1, 7});
    suika->PUB_Init();
    EXPECT_EQ(suika->m_SPItemNums, (std::array<int, 5>{1, 1, 1, 1, 1}));
}

}  // namespace
}  // namespace dg::test
