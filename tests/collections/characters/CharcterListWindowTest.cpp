// The character box as the player drives it: repairs at load, filters and sorts kept in the
// preferences, multi-select and sale, fusion, equipping against the weapon box, membership, closing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/characters/CharcterListWindow.h"
#include "core/ParameterManager.h"
#include "core/master/MasterStore.h"
#include "hub/home/RadyManager.h"
#include "hub/ports/IWeponEpic.h"
#include "platform/GamePlatform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/UIWindow.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StorageTestSupport.h"
#include "platform/util/Random.h"

namespace dg {
namespace {

// The weapon box's side of equipping, recording what the character box asks of it.
class RecordingWeponEpic : public Component, public IWeponEpic {
public:
    // Identifiers are kept in call order and with repeats, so a test can check the exact sequence
    // as well as the last release.
    void PUB_SelectIdUnEpic(const std::string& id) override { released.push_back(id); }
    void PUB_DetailOpen(const std::string& id) override { opened.push_back(id); }
    std::vector<std::string> released;
    std::vector<std::string> opened;
};

// Job and element are computed from the index, not read from the master row: indices 0 and 4 both
// give job 1, index 1 gives job 2. The filter test depends on this.
CharcterData Char(std::string id, int rare, int idx, int lv = 1, int luck = 1) {
    CharcterData c;
    c.m_ID = std::move(id);
    c.m_Rare = rare;
    c.m_Idx = idx;
    c.m_LV = lv;
    c.m_Mult = luck;
    c.m_Job = 1 + idx % 4;
    c.m_Zokusei = idx % 6;
    return c;
}

// Gives a test one character box with a controller and a recording weapon side. The usual order is
// Store, then PUB_Init to load the roster, then the button calls, and finally checks on both the
// live records and the save.
class CharBox : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MasterStore::Load());
        platform = std::make_unique<GamePlatform>(engine.Queue(), dir.Path());
        ASSERT_TRUE(platform->Ok());
        Random::Game().Seed(5);
        mng = engine.CreateObject("Mng")->AddComponent<RadyManager>();
        mng->m_PrmMng = engine.CreateObject("Prm")->AddComponent<ParameterManager>();
        mng->m_PotionNum = {1, 1};
        wepons = engine.CreateObject("Wepons")->AddComponent<RecordingWeponEpic>();
        // The character box reaches the weapon side through this controller field, so the recorder
        // stands in the weapon box's place.
        mng->m_WeponListEpic = wepons;
        box = engine.CreateObject("Box")->AddComponent<CharcterListWindow>();
        box->m_RadyMng = mng;
        mng->m_CharListWind = box;
        // The repairs are tested on their own; other tests start from a repaired roster.
        for (const char* flag : {"LVBUG", "LUCUP", "PTNBUG"}) {
            // True means that a repair is still to be done and false that it has been.
            Prefs().SetBool(flag, false);
        }
    }
    void TearDown() override {
        engine.DestroyScene();
        platform.reset();
        Random::Game().SetSource(nullptr);
    }
    SaveFile& Save() { return platform->Save(); }
    Preferences& Prefs() { return platform->Prefs(); }
    // Replaces the whole saved list. The box does not notice until PUB_Init loads it, so this
    // belongs before that call.
    void Store(const std::vector<CharcterData>& roster) { Save().SetRecords("KeyChar", roster); }
    std::vector<CharcterData> Saved() { return Save().GetRecords<CharcterData>("KeyChar"); }
    // Looks the record up afresh on each call and gives nullptr once it has been sold or fused.
    CharcterDataPtr Get(const std::string& id) { return box->PUB_GetCharData(id); }
    // Reads the filtered and sorted list the player sees, not the full roster.
    std::vector<std::string> ViewIds() {
        std::vector<std::string> ids;
        for (const CharcterDataPtr& c : box->View()) {
            ids.push_back(c->m_ID);
        }
        return ids;
    }

    Engine engine;
    test::TempDir dir;
    std::unique_ptr<GamePlatform> platform;
    RadyManager* mng = nullptr;
    RecordingWeponEpic* wepons = nullptr;
    CharcterListWindow* box = nullptr;
};

TEST_F(CharBox, TheRepairsRunOnceEachInOrder) {
    CharcterData high = Char("lv01", 0, 1, 120);
    CharcterData sr7 = Char("sr07", 2, 7, 1, 10);
    CharcterData sr6 = Char("sr06", 2, 6, 1, 10);
    CharcterData ur20 = Char("ur20", 3, 20, 1, 30);
    CharcterData ur13 = Char("ur13", 3, 13, 1, 30);
    CharcterData n = Char("nnnn", 0, 2, 1, 30);
    CharcterData potions = Char("pt01", 0, 3);
    // The four values add up to 120, which is 20 over the limit of 100. The excess comes off the
    // first value, 60 to 40, and the others stay.
    potions.m_HPP = 60, potions.m_ATKP = 30, potions.m_VITP = 20, potions.m_SPDP = 10;
    CharcterData speed = Char("pt02", 0, 3);
    // Here the other three are 0, so the whole excess has to come off this one: 120 to 100.
    speed.m_SPDP = 120;
    Store({high, sr7, sr6, ur20, ur13, n, potions, speed});
    for (const char* flag : {"LVBUG", "LUCUP", "PTNBUG"}) {
        // SetUp marked the repairs as done. They have to be pending again before PUB_Init, which
        // is where they run.
        Prefs().SetBool(flag, true);
    }
    box->PUB_Init();
    EXPECT_EQ(Get("lv01")->m_LV, 100);
    // The luck repair multiplies by 5 and caps at 99, for certain rows: 10 becomes 50 for rarity 2
    // index 7, and 30 would be 150 but ends at 99 for rarity 3 index 13. Indices 6 and 20 of those
    // rarities, and the rarity 0 character, are left alone.
    EXPECT_EQ(Get("sr07")->m_Mult, 50);
    EXPECT_EQ(Get("sr06")->m_Mult, 10);
    EXPECT_EQ(Get("ur20")->m_Mult, 30);
    EXPECT_EQ(Get("ur13")->m_Mult, 99);
    EXPECT_EQ(Get("nnnn")->m_Mult, 30);
    const CharcterDataPtr p = Get("pt01");
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ((std::vector{p->m_HPP, p->m_ATKP, p->m_VITP, p->m_SPDP}), (std::vector{40, 30, 20, 10}));
    EXPECT_EQ(Get("pt02")->m_SPDP, 100);
    EXPECT_EQ(Saved()[4].m_Mult, 99);
    for (const char* flag : {"LVBUG", "LUCUP", "PTNBUG"}) {
        // The default is true, so a flag that was never written would fail too.
        EXPECT_FALSE(Prefs().GetBool(flag, true)) << flag;
    }
    // A second load finds nothing more to do: the luck is not multiplied again.
    CharcterListWindow* again = engine.CreateObject("Again")->AddComponent<CharcterListWindow>();
    again->m_RadyMng = mng;
    again->PUB_Init();
    EXPECT_EQ(again->PUB_GetCharData("sr07")->m_Mult, 50);
}

TEST_F(CharBox, FiltersAndSortsAreKeptInThePreferencesAndBadStoredIdsReadZero) {
    CharcterData war = Char("w001", 1, 0);  // job 1
    CharcterData mage = Char("m001", 3, 1, 5);
    CharcterData war2 = Char("w002", 0, 4);  // job 1
    // An index far beyond the tables, so this record has no master row.
    CharcterData orphan = Char("gone", 0, 100000);
    Store({war, mage, war2, orphan});
    // 42 and -3 lie outside the modes the box knows, and both must read as 0 instead of being used
    // as they are.
    Prefs().SetInt("KeyListSort", 42);
    Prefs().SetInt("KeyListSlct", -3);
    box->PUB_Init();
    EXPECT_EQ(box->SortMode(), 0);
    EXPECT_EQ(box->SelectMode(), 0);
    // A record without a master row stays in the box and in the save, unshown.
    EXPECT_EQ(ViewIds(), (std::vector<std::string>{"w001", "m001", "w002"}));
    EXPECT_EQ(box->PUB_GetBoxNum(), 4);

    // Mode 1 shows the box order reversed, so the last one added comes first.
    box->BTN_SortChoose(1);
    EXPECT_EQ(ViewIds(), (std::vector<std::string>{"w002", "m001", "w001"}));
    box->BTN_SortChoose(2);  // rarity high first
    EXPECT_EQ(ViewIds(), (std::vector<std::string>{"m001", "w001", "w002"}));
    // Filter 1 keeps job 1, which leaves indices 0 and 4. The sort chosen before still applies, so
    // rarity 1 comes before rarity 0.
    box->BTN_SelectChoose(1);  // warriors, still by rarity
    EXPECT_EQ(ViewIds(), (std::vector<std::string>{"w001", "w002"}));
    EXPECT_EQ(Prefs().GetInt("KeyListSort", -1), 2);
    EXPECT_EQ(Prefs().GetInt("KeyListSlct", -1), 1);

    box->PUB_AddChar({{0, 1, false}}, false);
    EXPECT_EQ(Saved().size(), 5u);
    // The hidden record keeps its place in the save: the new character is appended at index 4,
    // behind it.
    EXPECT_EQ(Saved()[3].m_ID, "gone");
}

TEST_F(CharBox, SelectAllSkipsMembersAndLockedAndTheSaleReleasesWeaponsAndPays) {
    CharcterData member = Char("mem1", 0, 1);
    member.m_SlotUse3 = true;
    CharcterData locked = Char("lock", 0, 2);
    locked.m_Lock = true;
    CharcterData armed = Char("arm1", 0, 3, 10);
    armed.m_WeponId = "wpA1";
    CharcterData plain = Char("pln1", 1, 4, 3);
    Store({member, locked, armed, plain});
    box->PUB_Init();
    mng->m_Gold = 0;
    box->BTN_ToggleOn();
    box->BTN_SelectCell(Get("mem1"));  // refused
    box->BTN_SelectAll();
    ASSERT_EQ(box->Selection().size(), 2u);
    EXPECT_TRUE(Get("arm1")->m_Colect);
    EXPECT_FALSE(Get("mem1")->m_Colect || Get("lock")->m_Colect);

    const ParameterManager& prm = *mng->m_PrmMng;
    // Repeats the sale formula from the master row, base plus bias times level, so the expected
    // sum follows the tables when they change.
    const auto price = [&](int rare, int idx, int lv) {
        const ST_CHAR_DETAIL& row = prm.m_CharInfo[rare].get[idx];
        return row.BaseSellGold + row.BiasSellGold * lv;
    };
    // The sale takes two steps. This one adds up the price and opens the confirmation, and
    // BTN_SellExec pays and removes the records.
    box->BTN_Sell();
    EXPECT_EQ(box->m_SellGold, price(0, 3, 10) + price(1, 4, 3));
    box->BTN_SellExec();
    EXPECT_EQ(mng->PUB_GetGold(), price(0, 3, 10) + price(1, 4, 3));
    // Just the armed character causes a release. The other one sold carries no weapon, so nothing
    // is sent for it.
    EXPECT_EQ(wepons->released, (std::vector<std::string>{"wpA1"}));
    EXPECT_TRUE(box->Selection().empty());
    ASSERT_EQ(Saved().size(), 2u);
    EXPECT_EQ(Saved()[0].m_ID, "mem1");

    // Turning multi-select off unticks what the filter hides too.
    box->BTN_SelectChoose(0);
    box->BTN_ToggleOn();
    EXPECT_FALSE(box->m_CollectMode);
}

TEST_F(CharBox, AMemberOrLockedCharacterIsNotSoldAlone) {
    CharcterData member = Char("mem1", 0, 1);
    member.m_SlotUse1 = true;
    CharcterData locked = Char("lock", 0, 2);
    locked.m_Lock = true;
    Store({member, locked});
    box->PUB_Init();
    for (const char* id : {"mem1", "lock"}) {
        box->BTN_SelectCell(Get(id));
        box->BTN_Sell();
        box->BTN_SellExec();  // the confirmation never opened; a stray yes must not sell either
    }
    EXPECT_EQ(box->PUB_GetBoxNum(), 2);
}

TEST_F(CharBox, TheFusionPreviewIsWorkedOutFromTheTicksAfterTheCap) {
    Store({Char("base", 0, 1, 1, 60), Char("m030", 0, 1, 1, 30), Char("m031", 0, 1, 1, 30),
           Char("oth1", 0, 2)});
    box->PUB_Init();
    box->BTN_SelectCell(Get("base"));
    // Starts fusion with the selected character as the base and narrows the view to the same
    // rarity and index. The base itself and the index 2 character are not offered.
    box->BTN_Gousei();
    ASSERT_TRUE(box->m_GouseiMode);
    EXPECT_EQ(ViewIds(), (std::vector<std::string>{"m030", "m031"}));
    box->BTN_SelectCell(Get("m030"));
    EXPECT_EQ(box->m_GouseiLuc, 90);
    box->BTN_SelectCell(Get("m031"));
    // 60 + 30 + 30 is 120, capped at 99. The preview must be summed again from the remaining
    // ticks, as subtracting from the capped value would give 69 instead of 90.
    EXPECT_EQ(box->m_GouseiLuc, 99);
    box->BTN_SelectCell(Get("m031"));
    EXPECT_EQ(box->m_GouseiLuc, 90);  // not 99 - 30
    box->BTN_GouseiExec();
    box->BTN_GouseiEnd();
    EXPECT_EQ(Get("base")->m_Mult, 90);
    EXPECT_EQ(Get("m030"), nullptr);
    // Of the four records one was used up: the base, m031 and oth1 remain.
    EXPECT_EQ(Saved().size(), 3u);
    EXPECT_FALSE(box->m_GouseiMode || box->m_CollectMode);
}

TEST_F(CharBox, EquippingReleasesTheOldWeaponAndMovingOneKeepsItInUse) {
    CharcterData x = Char("xxxx", 0, 1);
    x.m_WeponId = "wpnB";
    CharcterData y = Char("yyyy", 0, 2);
    y.m_WeponId = "wpnA";
    Store({x, y});
    box->PUB_Init();
    box->PUB_SetSelectData(Get("yyyy"));
    // Takes wpnB from its holder, puts it on the selected character and returns the identifier
    // that was taken from someone. For a weapon nobody holds it returns "null", as the later call
    // shows.
    EXPECT_EQ(box->PUB_UnEpicAndEpic("wpnB"), "wpnB");
    EXPECT_EQ(Get("xxxx")->m_WeponId, "null");
    EXPECT_EQ(Get("yyyy")->m_WeponId, "wpnB");
    // wpnB is absent here on purpose: it passes straight to the new holder, and a release would
    // mark it as free while it is worn.
    EXPECT_EQ(wepons->released, (std::vector<std::string>{"wpnA"}));
    EXPECT_EQ(Saved()[1].m_WeponId, "wpnB");
    int cr = -1, ci = -1;
    // The two outputs receive the holder's rarity and row index, here 0 and 2 for yyyy.
    box->PUB_CheckWepon("wpnB", cr, ci);
    EXPECT_EQ((std::vector{cr, ci}), (std::vector{0, 2}));
    EXPECT_FALSE(box->PUB_CheckWepon("wpnA"));
    EXPECT_EQ(box->PUB_UnEpicAndEpic("none"), "null");
    box->PUB_UnEpic();
    EXPECT_EQ(Get("yyyy")->m_WeponId, "null");
    EXPECT_EQ(wepons->released.back(), "none");
}

TEST_F(CharBox, PlacingAMemberMovesTheFlagOfThatPreset) {
    CharcterData d = Char("dddd", 0, 1);
    d.m_SlotUse3 = true;
    Store({d, Char("cccc", 0, 2)});
    box->PUB_Init();
    // The preset counts from zero, so 2 belongs to m_SlotUse3. The identifier names the member who
    // is to be replaced.
    box->PUB_SelectMemberModeOpen(2, "dddd");
    box->BTN_SelectCell(Get("dddd"));  // the member being replaced cannot be picked
    EXPECT_TRUE(box->Selection().empty());
    box->BTN_SelectCell(Get("cccc"));
    box->BTN_PartyIn();
    // Both flags have to change together, otherwise two characters would claim the same place in
    // the preset.
    EXPECT_FALSE(Get("dddd")->m_SlotUse3);
    EXPECT_TRUE(Get("cccc")->m_SlotUse3);
    EXPECT_TRUE(Saved()[1].m_SlotUse3);
    EXPECT_FALSE(box->m_SelecetMemberMode);
    EXPECT_EQ(box->m_SelecetSlot, -1);
}

TEST_F(CharBox, LevelUpsPayAndStopAtTheMaximum) {
    Store({Char("lvlv", 0, 1, 97)});
    box->PUB_Init();
    box->PUB_SetSelectData(Get("lvlv"));
    const ST_CHAR_DETAIL& row = mng->m_PrmMng->m_CharInfo[0].get[1];
    // The cost depends on the present level, so the step from 97 to 98 costs base plus 97 times
    // the bias. Holding exactly that much is enough and leaves 0, which is why the second attempt
    // is refused.
    const int step = row.BaseUpGold + row.BiasUpGold * 97;
    mng->m_Gold = step;
    EXPECT_TRUE(box->PUB_LevelUp());
    EXPECT_EQ(mng->PUB_GetGold(), 0);
    EXPECT_FALSE(box->PUB_LevelUp());
    mng->m_Gold = 100000000;
    int gold = 0, lv = 0;
    // Works out how far the gold reaches and what that costs, without paying. It fills gold first
    // and level second.
    ASSERT_TRUE(box->PUB_MaxLevelUpCheck(gold, lv));
    EXPECT_EQ(lv, 100);
    // The order is the reverse of the check above: level first, then gold. Both are ints, so the
    // compiler would not notice a swap.
    box->PUB_MaxLevelUpExec(lv, gold);
    EXPECT_EQ(Saved()[0].m_LV, 100);
    EXPECT_EQ(mng->PUB_GetGold(), 100000000 - gold);
    EXPECT_FALSE(box->PUB_MaxLevelUpCheck(gold, lv));
}

TEST_F(CharBox, CloseIsRefusedInTheTutorialAndWhileOverFull) {
    Store({Char("aaaa", 0, 1), Char("bbbb", 0, 2)});
    box->PUB_Init();
    // The window is attached after PUB_Init and must be on, since these checks are about whether
    // BTN_Close turns it off.
    box->m_ThisWind = engine.CreateObject("Wind")->AddComponent<UIWindow>();
    box->m_ThisWind->TurnOn();
    mng->m_FirstTutorialMode = true;
    box->BTN_Close();
    EXPECT_TRUE(box->m_ThisWind->IsOn());
    mng->m_FirstTutorialMode = false;
    // Two characters against a capacity of 1 is over full and blocks closing. With a capacity of 2
    // the box is merely full, and closing is allowed.
    mng->m_MaxCharNum = 1;
    box->BTN_Close();
    EXPECT_TRUE(box->m_ThisWind->IsOn());
    mng->m_MaxCharNum = 2;
    box->BTN_Close();
    EXPECT_FALSE(box->m_ThisWind->IsOn());
}

}  // namespace
}  // namespace dg
