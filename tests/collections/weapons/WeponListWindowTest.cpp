// The weapon box as the player meets it: the list's filter and sorts kept in the save, multi-select and
// sale, box-full and member-pick modes, the detail with its stats, hint and lock, and the weapon half of
// equipping against a recording character box, the equipment invariant checked after every step.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activities/content/RenkinRecipeTable.h"
#include "collections/BoxWindowsBuilder.h"
#include "collections/weapons/CharcterEpicRecorder.h"
#include "collections/weapons/WeponListWindow.h"
#include "collections/weapons/WeponRecipeHint.h"
#include "core/ParameterManager.h"
#include "core/master/MasterStore.h"
#include "core/ui/ImageFilled.h"
#include "hub/home/RadyManager.h"
#include "platform/GamePlatform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StorageTestSupport.h"
#include "platform/util/Random.h"

namespace dg {
namespace {

// Wires a real weapon box and home controller to a recording character box, with a save in a
// temporary directory. Tests press the box's buttons through its methods, then compare the
// windows, the master list, the save and the recorder.
class WeponBox : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MasterStore::Load());
        platform = std::make_unique<GamePlatform>(engine.Queue(), dir.Path());
        ASSERT_TRUE(platform->Ok());
        // The game's generator is shared by the whole process, so it is seeded here to make a test
        // independent of those run before it.
        Random::Game().Seed(5);
        mng = engine.CreateObject("Mng")->AddComponent<RadyManager>();
        mng->m_PrmMng = engine.CreateObject("Prm")->AddComponent<ParameterManager>();
        mng->m_WeponBoxFullWind = UIBuilderWindow("WeponBoxFullWind");
        GameObject* windows = engine.CreateObject("Windows");
        boxes = BoxWindowsBuilder::Build(*windows, *mng);
        box = boxes.weponList;
        mng->m_WeponListWind = box;
        // The same box is registered twice, as the window and as the weapon side of equipping, so
        // releases through the controller reach the box under test.
        mng->m_WeponListEpic = box;
        chars = engine.CreateObject("Chars")->AddComponent<test::CharcterEpicRecorder>();
        // Controller and recorder point at each other: the controller reaches the character side
        // through m_CharListEpic, and the recorder releases a previous weapon through mng.
        chars->mng = mng;
        chars->open = "open";
        mng->m_CharListEpic = chars;
    }
    void TearDown() override {
        // The scene goes first, while the platform and its save still exist for components that
        // are being destroyed.
        engine.DestroyScene();
        platform.reset();
        Random::Game().SetSource(nullptr);
    }

    UIWindow* UIBuilderWindow(const char* name) {
        GameObject* o = engine.CreateObject(name);
        // Switched off before the component is added, so a window found open later was opened by
        // the test.
        o->SetActive(false);
        return o->AddComponent<UIWindow>();
    }
    SaveFile& Save() { return platform->Save(); }
    // Weapons added and the box started, as after a restart with them saved.
    void Start(const std::vector<ST_GET_WPN_DATA>& get) {
        box->PUB_Init();
        box->PUB_Add(get);
    }
    // Positions follow the order of adding and shift down after a sale, so a test that needs one
    // weapon across a sale keeps its pointer or identifier.
    WeponDataPtr At(std::size_t i) const { return box->Box().Master().at(i); }
    std::vector<std::string> ViewIds() const {
        std::vector<std::string> ids;
        for (const WeponDataPtr& w : box->Box().View()) {
            ids.push_back(w->m_ID);
        }
        return ids;
    }
    // Lets a test write an expected order as positions in the master list, since the input rows
    // carry no identifiers.
    std::vector<std::string> MasterIds(std::initializer_list<std::size_t> at) const {
        std::vector<std::string> ids;
        for (std::size_t i : at) {
            ids.push_back(At(i)->m_ID);
        }
        return ids;
    }
    // Works the sale price out from the master row, base plus growth times level, apart from the
    // box's own sum.
    int Price(const WeponData& w) const {
        const ST_WEPON_DETAIL& row = mng->m_PrmMng->m_WeponInfo[w.m_Rare].get[w.m_Idx];
        return row.BaseSellGold + row.BiasSellGold * w.m_LV;
    }
    // A weapon is in use exactly when some character holds it, every held weapon is owned, and the save
    // says the same as the box.
    void ExpectInvariant() const {
        for (const WeponDataPtr& w : box->Box().Master()) {
            EXPECT_EQ(w->m_Use, chars->PUB_CheckWepon(w->m_ID)) << w->m_ID;
        }
        for (const auto& [name, id] : chars->held) {
            if (id != "null") {
                EXPECT_NE(box->PUB_GetData(id), nullptr) << name << " holds " << id;
            }
        }
        const std::vector<WeponData> saved = platform->Save().GetRecords<WeponData>("KeyWepn");
        // A fatal check, because the loop below indexes the saved and the live list side by side.
        ASSERT_EQ(saved.size(), box->Box().Count());
        for (std::size_t i = 0; i < saved.size(); ++i) {
            EXPECT_EQ(saved[i].m_Use, At(i)->m_Use) << i;
        }
    }
    bool On(const Ref<UIWindow>& w) const { return w->IsOn(); }

    // Members are destroyed in reverse order, so the platform, which uses the engine's queue and
    // the directory, goes before both.
    Engine engine;
    test::TempDir dir;
    std::unique_ptr<GamePlatform> platform;
    RadyManager* mng = nullptr;
    BoxWindowsBuilder::Built boxes;
    WeponListWindow* box = nullptr;
    test::CharcterEpicRecorder* chars = nullptr;
};

TEST_F(WeponBox, AnEmptyBoxShowsItsNoticeAndAPlainCount) {
    box->PUB_Init();
    EXPECT_TRUE(box->m_NoneText->ActiveSelf());
    EXPECT_EQ(box->m_ListNumText->GetText(), "0 / 100");
    EXPECT_EQ(box->m_SortText->GetText(), "並替え：入手順↑");
    EXPECT_EQ(box->m_SelectText->GetText(), "絞込み：なし");
    // The three numbers are rarity, row within that rarity and level.
    box->PUB_Add({{0, 0, 1}});
    EXPECT_FALSE(box->m_NoneText->ActiveSelf());
}

TEST_F(WeponBox, TheRaritySortsOrderByRarityThenRowThenLevelAndTheChoicesSurviveARestart) {
    Start({{3, 1, 5}, {0, 0, 1}, {3, 0, 2}, {3, 0, 9}, {1, 2, 3}});
    box->BTN_SortChoose(2);
    // Rarity 3 comes first: the two weapons of row 0 with level 9 before level 2, then row 1, then
    // rarities 1 and 0.
    EXPECT_EQ(ViewIds(), MasterIds({3, 2, 0, 4, 1}));
    box->BTN_SortChoose(3);
    // Only the rarity order turns round; within rarity 3 the rows still rise and the levels still
    // fall.
    EXPECT_EQ(ViewIds(), MasterIds({1, 4, 3, 2, 0}));
    box->BTN_SortChoose(1);  // rebuilt from the master list, newest first
    EXPECT_EQ(ViewIds(), MasterIds({4, 3, 2, 1, 0}));
    box->BTN_SortChoose(2);
    box->BTN_SelectChoose(4);
    // Filter 4 keeps rarity 3 alone, in the order of the sort in force.
    EXPECT_EQ(ViewIds(), MasterIds({3, 2, 0}));
    EXPECT_EQ(Save().GetInt("KeyWpnListSort", -1), 2);
    EXPECT_EQ(Save().GetInt("KeyWpnListSlct", -1), 4);

    box->PUB_Init();  // the next start-up shows the same view
    EXPECT_EQ(box->SortMode(), 2);
    EXPECT_EQ(box->SelectMode(), 4);
    EXPECT_EQ(box->m_SelectText->GetText(), "絞込み：UR");
    EXPECT_EQ(ViewIds(), MasterIds({3, 2, 0}));

    // A choice already in force only closes its panel; stored ids outside the tables read 0.
    Save().SetInt("KeyWpnListSort", 7);
    box->BTN_SortOpen();
    box->BTN_SortChoose(2);
    EXPECT_FALSE(On(box->m_SortWind));
    // The 7 written behind the box's back is still there, which shows that choosing the current
    // sort saves nothing.
    EXPECT_EQ(Save().GetInt("KeyWpnListSort", -1), 7);
    Save().SetInt("KeyWpnListSlct", -3);
    // Both stored values are now out of range, one above and one below, and starting up must turn
    // each into 0.
    box->PUB_Init();
    EXPECT_EQ(box->SortMode(), 0);
    EXPECT_EQ(box->SelectMode(), 0);
}

TEST_F(WeponBox, AWeaponWithoutAMasterRowStaysSavedButIsNeverListed) {
    Start({{0, 0, 1}, {0, 100000, 1}});
    // The count and the save include the weapon whose row 100000 does not exist; only the view
    // leaves it out.
    EXPECT_EQ(box->PUB_GetBoxNum(), 2);
    EXPECT_EQ(ViewIds(), MasterIds({0}));
    EXPECT_EQ(Save().GetRecords<WeponData>("KeyWepn").size(), 2u);
}

TEST_F(WeponBox, TicksSkipLockedWeaponsAndHiddenTicksAreSoldButNotUnticked) {
    Start({{0, 0, 1}, {1, 0, 2}, {1, 1, 3}, {2, 0, 4}});
    At(1)->m_Lock = true;
    box->BTN_ToggleOn();
    EXPECT_TRUE(box->CollectMode());
    box->BTN_SelectCell(At(1));  // locked: ignored
    box->BTN_SelectCell(At(0));
    box->BTN_SelectAll();
    // A second press must not tick anything twice: the selection stays at the three unlocked
    // weapons.
    box->BTN_SelectAll();
    ASSERT_EQ(box->Box().Selection().size(), 3u);
    // Ticks keep their order, so the weapon tapped by hand stays ahead of those added by
    // select-all.
    EXPECT_EQ(box->Box().Selection()[0], At(0));
    EXPECT_FALSE(At(1)->m_Colect);

    box->BTN_SelectChoose(2);  // R only: the N and SR ticks are hidden
    // Unticks what the filter shows, here weapon 2; weapons 0 and 3 are hidden and keep their
    // ticks.
    box->BTN_RelesAll();
    EXPECT_TRUE(At(0)->m_Colect);
    EXPECT_FALSE(At(2)->m_Colect);
    // Ticked again, weapon 2 moves to the end of the selection, behind 0 and 3.
    box->BTN_SelectCell(At(2));
    const int gold = mng->PUB_GetGold();
    const int price = Price(*At(0)) + Price(*At(3)) + Price(*At(2));
    // Identifiers are copied before the sale because the positions change once records are
    // removed.
    const std::vector<std::string> sold = MasterIds({0, 3, 2});
    box->BTN_Sell();
    EXPECT_TRUE(On(box->m_AllSellCheckWind));
    EXPECT_EQ(box->m_AllSellMes->GetText(), std::to_string(price) + "G");
    box->BTN_SellExec();
    EXPECT_EQ(mng->PUB_GetGold(), gold + price);
    EXPECT_EQ(box->PUB_GetBoxNum(), 1);
    for (const std::string& id : sold) {
        EXPECT_EQ(box->PUB_GetData(id), nullptr);
    }
    // A sale closes its question but leaves multi-select on for the next one.
    EXPECT_TRUE(box->CollectMode());
    EXPECT_FALSE(On(box->m_AllSellCheckWind));
    // Only the locked weapon is left.
    EXPECT_EQ(Save().GetRecords<WeponData>("KeyWepn").size(), 1u);
    box->BTN_Sell();  // nothing ticked: nothing happens
    EXPECT_FALSE(On(box->m_AllSellCheckWind));
}

TEST_F(WeponBox, ALockedWeaponIsNotSoldSinglyUntilUnlockedAndLockingTwiceUnlocks) {
    Start({{2, 0, 10}});
    const WeponDataPtr w = At(0);
    box->BTN_SelectCell(w);
    ASSERT_TRUE(On(box->m_DetailWind));
    box->BTN_Lock();
    // The lock is read back from the save, so it must be written at once and not on closing.
    EXPECT_TRUE(Save().GetRecords<WeponData>("KeyWepn")[0].m_Lock);
    EXPECT_FLOAT_EQ(box->m_Lock->Alpha(), 1.0f);
    box->BTN_Sell();
    // With the lock on, the sale stops before its question is even asked.
    EXPECT_FALSE(On(box->m_SellCheckWind));
    EXPECT_EQ(box->PUB_GetBoxNum(), 1);
    box->BTN_Lock();
    EXPECT_FALSE(Save().GetRecords<WeponData>("KeyWepn")[0].m_Lock);
    box->BTN_Sell();
    ASSERT_TRUE(On(box->m_SellCheckWind));
    EXPECT_EQ(box->m_SellMes->GetText(), std::to_string(Price(*w)) + "G\nで売却しますか？");
    box->BTN_SellExec();
    EXPECT_EQ(box->PUB_GetBoxNum(), 0);
    EXPECT_FALSE(On(box->m_DetailWind));
}

TEST_F(WeponBox, BoxFullModeEndsWhenASaleBringsTheCountToTheCapacity) {
    // Three over the capacity of 100, so one sale can leave the box too full and the next can end
    // the mode.
    std::vector<ST_GET_WPN_DATA> get(103, ST_GET_WPN_DATA{0, 0, 1});
    Start(get);
    EXPECT_EQ(box->m_ListNumText->GetText(), "<color=red>103</color> / 100");
    box->PUB_BoxFullOpen();
    ASSERT_TRUE(On(box->m_ThisWind));
    EXPECT_FALSE(box->m_AllToggle->ActiveSelf());
    EXPECT_TRUE(box->m_BoxFullSellBtn->ActiveSelf());
    // In this mode a tap ticks a weapon without the multi-select toggle, which is hidden.
    box->BTN_SelectCell(At(0));
    box->BTN_SelectCell(At(1));
    box->BTN_Sell();
    box->BTN_SellExec();
    // 103 - 2 = 101 is still over the capacity, so the window stays.
    EXPECT_TRUE(box->BoxFull());
    EXPECT_TRUE(On(box->m_ThisWind));
    // Position 0 now holds another weapon, since the sold ones have left the master list.
    box->BTN_SelectCell(At(0));
    box->BTN_Sell();
    box->BTN_SellExec();
    EXPECT_FALSE(On(box->m_ThisWind));
    EXPECT_FALSE(box->BoxFull());
    EXPECT_FALSE(box->CollectMode());
    EXPECT_EQ(box->PUB_GetBoxNum(), 100);
    // The count is red from exactly 100 on, although the mode ends there: full is marked, but only
    // over-full forces a sale.
    EXPECT_EQ(box->m_ListNumText->GetText(), "<color=red>100</color> / 100");
}

TEST_F(WeponBox, TheBoxFullCheckRunsAgainAndOpensTheNoticeWhileStillOverFull) {
    std::vector<ST_GET_WPN_DATA> get(101, ST_GET_WPN_DATA{0, 0, 1});
    Start(get);
    // One weapon over the capacity is enough for the controller's check to open the notice.
    mng->PUB_CheckDrop();
    EXPECT_TRUE(mng->m_WeponBoxFullWind->IsOn());
}

TEST_F(WeponBox, TheDetailShowsTheStatsAtItsLevelAndTheReadOnlyDetailHasNoLockRow) {
    Start({{1, 0, 30}});
    const WeponDataPtr w = At(0);
    // Expected values come from the loaded master row, so they follow the data when it changes.
    const ST_WEPON_DETAIL& row = mng->m_PrmMng->m_WeponInfo[1].get[0];
    box->BTN_SelectCell(w);
    EXPECT_EQ(box->m_Detail.m_DetailName->GetText(), row.Name);
    EXPECT_EQ(box->m_Detail.m_DetailLV->GetText(), "30");
    // Kept in single precision; the text cuts the fraction while the gauge uses the whole sum.
    const float hp = static_cast<float>(row.BaseHp) + row.BiasHp * 30.0f;
    EXPECT_EQ(box->m_Detail.m_DetailHP->GetText(), std::to_string(static_cast<int>(hp)));
    // The image cannot fill past 1, hence the limit on the expected share of 1000 HP.
    EXPECT_FLOAT_EQ(box->m_Detail.m_DetailHPGage->FillAmount(), std::min(1.0f, hp / 1000.0f));
    EXPECT_TRUE(box->m_DetailBtns->ActiveSelf());
    EXPECT_TRUE(box->m_Lock->GetGameObject().Parent()->ActiveSelf());
    box->m_DetailWind->TurnOff();
    // Clears the selection, so the empty selection checked below says something about the
    // read-only detail.
    box->PUB_Close();

    box->PUB_DetailOpen(w->m_ID);  // from the character box: the weapon box's selection is left alone
    EXPECT_TRUE(On(box->m_DetailWind));
    EXPECT_TRUE(box->m_CloseBtns->ActiveSelf());
    EXPECT_FALSE(box->m_DetailBtns->ActiveSelf());
    EXPECT_FALSE(box->m_Lock->GetGameObject().Parent()->ActiveSelf());
    EXPECT_TRUE(box->Box().Selection().empty());
    box->m_DetailWind->TurnOff();
    // The box's own detail afterwards sets its groups from the mode again.
    box->BTN_SelectCell(w);
    EXPECT_TRUE(box->m_DetailBtns->ActiveSelf());
    EXPECT_FALSE(box->m_CloseBtns->ActiveSelf());
    EXPECT_TRUE(box->m_Lock->GetGameObject().Parent()->ActiveSelf());

    box->m_DetailWind->TurnOff();
    box->PUB_DetailOpen("none");  // no such weapon: nothing opens
    EXPECT_FALSE(On(box->m_DetailWind));
}

TEST_F(WeponBox, TheHintShowsTheFirstRecipesMaterialsAndCoversTheThirdFromSRUp) {
    // Rows: (kinds 3, 7, 12) makes SR row 4 and, later, again; (1, -1, -1) makes N row 2.
    const auto table = std::make_shared<RenkinRecipeTable>(
        std::vector<std::array<int, 3>>{{3, 7, 12}, {1, -1, -1}, {5, 5, 5}},
        std::vector<std::array<int, 2>>{{2, 4}, {0, 2}, {2, 4}});
    const RenkinRecipeTable& recipes = *table;
    using Kind = WeponRecipeHint::Kind;
    // Rarity 2, row 4 matches the first and the third recipe; the slots must hold 3 and 7 from the
    // first, not 5.
    const WeponRecipeHint sr = WeponRecipeHint::Of(&recipes, 2, 4, false);
    EXPECT_EQ(sr.kind, Kind::Recipe);
    EXPECT_EQ(sr.slots[0].item, 3);
    EXPECT_EQ(sr.slots[1].item, 7);
    EXPECT_TRUE(sr.slots[0].shown && sr.slots[1].shown);
    EXPECT_FALSE(sr.slots[2].shown);
    // The third material is not simply absent: it is hidden behind a cover.
    EXPECT_TRUE(sr.slots[2].covered);
    const WeponRecipeHint n = WeponRecipeHint::Of(&recipes, 0, 2, false);
    EXPECT_TRUE(n.slots[0].shown);
    // The -1 entries mean no material, so those slots show neither a picture nor a cover.
    for (int j : {1, 2}) {
        EXPECT_FALSE(n.slots[j].shown || n.slots[j].covered) << j;
    }
    // No recipe makes this weapon, so the last argument alone decides between the two answers.
    EXPECT_EQ(WeponRecipeHint::Of(&recipes, 3, 0, true).kind, Kind::RandomOnly);
    EXPECT_EQ(WeponRecipeHint::Of(&recipes, 3, 0, false).kind, Kind::NotMade);
    // Without a table even a weapon that has a recipe elsewhere counts as not made.
    EXPECT_EQ(WeponRecipeHint::Of(nullptr, 2, 4, false).kind, Kind::NotMade);

    // Drawn on the detail: pictures enabled and the third cover shown.
    box->m_RenkinMng = table;
    // The weapon of rarity 2, row 4 again, so the detail must draw the hint checked above.
    Start({{2, 4, 1}});
    box->BTN_SelectCell(At(0));
    EXPECT_TRUE(box->m_Detail.m_RenkinHint->ActiveSelf());
    EXPECT_FALSE(box->m_Detail.m_RenkinNone->ActiveSelf());
    EXPECT_TRUE(box->m_Detail.m_Item[0]->Enabled());
    EXPECT_FALSE(box->m_Detail.m_Item[2]->Enabled());
    EXPECT_TRUE(box->m_Detail.m_Hide[2]->ActiveSelf());
    EXPECT_FALSE(box->m_Detail.m_Hide[0]->ActiveSelf());
}

TEST_F(WeponBox, EquippingFromMemberPickKeepsBothSidesInStep) {
    Start({{0, 0, 1}, {1, 0, 1}, {2, 0, 1}});
    const WeponDataPtr a = At(0), b = At(1), c = At(2);
    // "null" stands for no weapon. The recorder equips whichever character is named by open, here
    // one called "open".
    chars->held = {{"open", "null"}, {"other", "null"}};

    // An unheld weapon: equipped at once, the detail and the box close.
    box->PUB_SelectMemberModeOpen();
    EXPECT_TRUE(box->m_SelectBtns->ActiveSelf());
    EXPECT_FALSE(box->m_SellBtn->ActiveSelf());
    box->BTN_SelectCell(a);
    // Nobody holds this weapon, so the check equips it without opening the question.
    box->BTN_CheckSetWepon();
    EXPECT_FALSE(On(box->m_DetailWind));
    EXPECT_FALSE(On(box->m_ThisWind));
    EXPECT_EQ(chars->held["open"], a->m_ID);
    ExpectInvariant();

    // Another over it: the first is released through the home controller.
    box->PUB_SelectMemberModeOpen();
    box->BTN_SelectCell(b);
    box->BTN_CheckSetWepon();
    // The recorder finds a in the open character's slot and releases it through the controller,
    // which must clear the flag in the box.
    EXPECT_FALSE(a->m_Use);
    EXPECT_TRUE(b->m_Use);
    ExpectInvariant();

    // One another character holds: asked first, and on accept moved with the detail left open.
    chars->held["other"] = c->m_ID;
    // Set together with the holder's slot, as the invariant demands, since this equips by hand and
    // not through the box.
    c->m_Use = true;
    box->PUB_SelectMemberModeOpen();
    box->BTN_SelectCell(c);
    chars->calls.clear();
    box->BTN_CheckSetWepon();
    EXPECT_TRUE(On(box->m_CheckWind));
    // Nothing may reach the character side until the player accepts.
    EXPECT_TRUE(chars->calls.empty());
    box->BTN_UnEpicAndEpic();
    // One call does the whole move: the other character's slot is emptied, b is released through
    // the controller, and the open character takes c.
    EXPECT_EQ(chars->calls, std::vector<std::string>{"UnEpicAndEpic " + c->m_ID});
    EXPECT_EQ(chars->held["open"], c->m_ID);
    EXPECT_EQ(chars->held["other"], "null");
    EXPECT_TRUE(c->m_Use);
    EXPECT_FALSE(b->m_Use);
    EXPECT_TRUE(On(box->m_DetailWind));
    ExpectInvariant();

    // The one the open character already holds: asked, and on accept it stays equipped.
    box->BTN_CheckSetWepon();
    box->BTN_UnEpicAndEpic();
    // The recorder reports c itself as the weapon released, so the box must leave its flag set
    // after handling that answer.
    EXPECT_TRUE(c->m_Use);
    EXPECT_EQ(chars->held["open"], c->m_ID);
    ExpectInvariant();
    box->m_ThisWind->TurnOff();
    // Closing the window also ends member-pick mode, so the next opening starts without it.
    EXPECT_FALSE(box->SelectMemberMode());
}

TEST_F(WeponBox, UnequippingAndSellingAnEquippedWeaponReleaseItsHolder) {
    Start({{0, 0, 1}, {1, 0, 1}});
    const WeponDataPtr a = At(0), b = At(1);
    chars->held = {{"open", a->m_ID}, {"other", b->m_ID}};
    // Both halves are set by hand, slots and flags, to begin from a state the invariant accepts.
    a->m_Use = b->m_Use = true;

    box->BTN_SelectCell(a);
    // The unequip button is at full strength because the weapon is in use.
    EXPECT_FLOAT_EQ(box->m_UnEpicCan->Alpha(), 1.0f);
    box->BTN_SelectIdUnEpic();
    EXPECT_EQ(chars->held["open"], "null");
    EXPECT_FALSE(On(box->m_DetailWind));
    ExpectInvariant();
    box->BTN_SelectCell(a);
    chars->calls.clear();
    box->BTN_SelectIdUnEpic();  // not equipped: nothing
    EXPECT_TRUE(chars->calls.empty());
    // A press that does nothing must also leave the detail open.
    EXPECT_TRUE(On(box->m_DetailWind));

    box->BTN_SelectCell(b);
    box->BTN_Sell();
    box->BTN_SellExec();
    // The holder is released along with the sale; otherwise the slot would name a weapon no longer
    // owned, which the invariant check rejects.
    EXPECT_EQ(chars->held["other"], "null");
    EXPECT_EQ(box->PUB_GetBoxNum(), 1);
    ExpectInvariant();

    // The character side's release by identifier; an unknown one changes nothing.
    chars->held["open"] = a->m_ID;
    a->m_Use = true;
    // The character's slot is emptied first, leaving only the weapon's flag set, which is the half
    // this call has to clear.
    chars->held["open"] = "null";
    box->PUB_SelectIdUnEpic(a->m_ID);
    box->PUB_SelectIdUnEpic("zzzz");
    ExpectInvariant();
}

TEST_F(WeponBox, ClosingClearsTheModesAndEveryTickShownOrNot) {
    Start({{0, 0, 1}, {3, 0, 1}});
    // Opened first so that turning it off below is a real close and runs the closing steps.
    box->m_ThisWind->TurnOn();
    box->BTN_ToggleOn();
    box->BTN_SelectAll();
    // Filter 1 shows rarity 0 only, so the second weapon's tick is hidden when the window closes.
    box->BTN_SelectChoose(1);
    box->m_ThisWind->TurnOff();
    // Modes and ticks must be gone as soon as the window closes, with no frame in between.
    EXPECT_FALSE(box->CollectMode());
    EXPECT_TRUE(box->Box().Selection().empty());
    EXPECT_FALSE(At(0)->m_Colect || At(1)->m_Colect);
    mng->SetEnabled(false);  // the home start-up is not under test
    // The toggle picture and the dimmed button are checked only after 0.6 s, unlike the modes and
    // ticks above.
    engine.RunFor(0.6);
    EXPECT_EQ(box->m_ToggleImg->SpriteKey(), box->m_ToggleOff);
    EXPECT_FLOAT_EQ(box->m_AllCheckOnAlp->Alpha(), 0.3f);
}

}  // namespace
}  // namespace dg
