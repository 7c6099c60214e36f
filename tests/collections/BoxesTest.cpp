// The boxes' data side as the home start-up uses it: loading and saving the whole list, adding with new
// identifiers, look-ups, the first run's party and the membership repair, and the count texts.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "collections/characters/CharcterListWindow.h"
#include "collections/items/ItemListWindow.h"
#include "collections/weapons/WeponListWindow.h"
#include "core/ParameterManager.h"
#include "core/master/MasterStore.h"
#include "hub/home/RadyManager.h"
#include "platform/GamePlatform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StorageTestSupport.h"
#include "platform/util/Random.h"

namespace dg {
namespace {

// Builds the three boxes on one holder, with one controller and one save file in a temporary
// directory. Tests fill the controller's fields, call a box and then compare its list, the saved
// records and the texts. The component pointers do not own anything and are valid while the scene
// exists.
class Boxes : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp also skips the test body, so the tests can rely on loaded
        // tables and an open save.
        ASSERT_TRUE(MasterStore::Load());
        platform = std::make_unique<GamePlatform>(engine.Queue(), dir.Path());
        ASSERT_TRUE(platform->Ok());
        // A fixed seed makes the random draws the same in each run.
        Random::Game().Seed(3);
        // The controller only as the boxes read it: capacities, master data, the party grid. Its
        // start-up never runs here (no frame is stepped).
        mng = engine.CreateObject("Mng")->AddComponent<RadyManager>();
        mng->m_PrmMng = engine.CreateObject("Prm")->AddComponent<ParameterManager>();
        // Two different numbers, so that mixing up the two potion texts would show.
        mng->m_PotionNum = {2, 7};
        GameObject* holder = engine.CreateObject("Boxes");
        chars = holder->AddComponent<CharcterListWindow>();
        chars->m_RadyMng = mng;
        chars->m_ListNumText = engine.CreateObject("CharNum", holder)->AddComponent<Text>();
        chars->m_PotionNumText = engine.CreateObject("Luck", holder)->AddComponent<Text>();
        chars->m_SPPotionNumText = engine.CreateObject("SPLuck", holder)->AddComponent<Text>();
        wepons = holder->AddComponent<WeponListWindow>();
        wepons->m_RadyMng = mng;
        wepons->m_ListNumText = engine.CreateObject("WeponNum", holder)->AddComponent<Text>();
        items = holder->AddComponent<ItemListWindow>();
        items->m_RadyMng = mng;
        items->m_ListNumText = engine.CreateObject("ItemNum", holder)->AddComponent<Text>();
    }
    void TearDown() override {
        // The scene goes first, while the platform its components save through still exists. The
        // platform goes before the engine because it was built on the engine's queue.
        engine.DestroyScene();
        platform.reset();
        Random::Game().SetSource(nullptr);
    }
    SaveFile& Save() { return platform->Save(); }
    static std::string TextOf(const Ref<Text>& t) { return t->GetText(); }

    Engine engine;
    test::TempDir dir;
    std::unique_ptr<GamePlatform> platform;
    RadyManager* mng = nullptr;
    CharcterListWindow* chars = nullptr;
    WeponListWindow* wepons = nullptr;
    ItemListWindow* items = nullptr;
};

TEST_F(Boxes, ANewCharacterStartsAtLevelOneWithItsLuckByRarityAndItsRowsJobAndElement) {
    ParameterManager& prm = *mng->m_PrmMng;
    for (bool gatya : {false, true}) {
        for (int rare = 0; rare < 4; ++rare) {
            SCOPED_TRACE(std::to_string(rare) + (gatya ? " gacha" : " drop"));
            // The braces hold rarity, row index and a flag. Row 1 is used for all four rarities,
            // which is why the expected job and element are read from get[1].
            const CharcterData c = CharcterListWindow::NewCharcter({rare, 1, true}, gatya, "ab12", &prm);
            EXPECT_EQ(c.m_ID, "ab12");
            EXPECT_EQ(c.m_LV, 1);
            // Luck starts at 5 for a gacha character of rarity 2 or 3 and at 1 otherwise, so a
            // drop of rarity 3 still gets 1.
            EXPECT_EQ(c.m_Mult, gatya && rare >= 2 ? 5 : 1);
            EXPECT_EQ(c.m_Job, prm.m_CharInfo[rare].get[1].Job);
            EXPECT_EQ(c.m_Zokusei, prm.m_CharInfo[rare].get[1].zokusei);
            // The text "null" marks an empty reference in the records, not an empty string.
            EXPECT_EQ(c.m_WeponId, "null");
            EXPECT_FALSE(c.m_SlotUse1 || c.m_SlotUse2 || c.m_SlotUse3 || c.m_SlotUse4 || c.m_SlotUse5);
            EXPECT_FALSE(c.m_Lock || c.m_Colect);
            EXPECT_EQ(c.m_HPP + c.m_ATKP + c.m_VITP + c.m_SPDP, 0);
        }
    }
    // A row the tables lack leaves job and element unset rather than reading past the table.
    const CharcterData missing = CharcterListWindow::NewCharcter({0, 100000, false}, false, "zz99", &prm);
    EXPECT_EQ(missing.m_Job, -1);
    EXPECT_EQ(missing.m_Zokusei, -1);
}

TEST_F(Boxes, AddedCharactersGetIdentifiersNoOtherHasAndTheWholeBoxIsSaved) {
    chars->PUB_Init();
    chars->PUB_AddChar({{0, 4, false}, {0, 5, false}}, false);
    // New characters are appended, so this call fills places 2 to 4. Place 2 has rarity 3 and gets
    // luck 5, while place 4 has rarity 1 and gets 1.
    chars->PUB_AddChar({{3, 2, false}, {2, 1, false}, {1, 0, false}}, true);
    ASSERT_EQ(chars->PUB_GetBoxNum(), 5);
    std::set<std::string> ids;
    for (const CharcterDataPtr& c : chars->Master()) {
        // A set drops duplicates, so five entries after the loop prove five different identifiers.
        ids.insert(c->m_ID);
        EXPECT_EQ(c->m_ID.size(), 4u);
    }
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_EQ(chars->Master()[2]->m_Mult, 5);
    EXPECT_EQ(chars->Master()[4]->m_Mult, 1);
    const std::vector<CharcterData> saved = Save().GetRecords<CharcterData>("KeyChar");
    ASSERT_EQ(saved.size(), 5u);
    for (std::size_t i = 0; i < saved.size(); ++i) {
        // Compares whole records by value, so a field lost in saving or loading shows up here as
        // well.
        EXPECT_EQ(saved[i], *chars->Master()[i]);
    }
    EXPECT_EQ(TextOf(chars->m_ListNumText), "5 / 100");

    // A second box reads the same list back, in the same order.
    CharcterListWindow* again = engine.CreateObject("Again")->AddComponent<CharcterListWindow>();
    again->m_RadyMng = mng;
    again->PUB_Init();
    ASSERT_EQ(again->PUB_GetBoxNum(), 5);
    EXPECT_EQ(again->Master()[3]->m_ID, chars->Master()[3]->m_ID);
}

TEST_F(Boxes, ALookUpGivesTheBoxsOwnRecordAndNullFindsNone) {
    chars->PUB_AddChar({{0, 4, false}}, false);
    const std::string id = chars->Master()[0]->m_ID;
    // Compares pointers, not contents: a change made through the looked-up record is a change to
    // the box's own record.
    EXPECT_EQ(chars->PUB_GetCharData(id), chars->Master()[0]);
    EXPECT_EQ(chars->PUB_GetCharData("null"), nullptr);
    EXPECT_EQ(chars->PUB_GetCharData("none"), nullptr);
    // The braces hold rarity, row index and level, in that order.
    wepons->PUB_Add({{2, 3, 7}});
    const WeponDataPtr w = wepons->PUB_GetData(wepons->Box().Master()[0]->m_ID);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w.get(), wepons->Box().Master()[0].get());
    EXPECT_EQ(wepons->PUB_GetData("null"), nullptr);
}

TEST_F(Boxes, TheFirstPartyTakesAtMostFourAndEmptiesItsLastPlaceWhenTheBoxIsShort) {
    struct Case {
        int owned;
        int placed;
    };
    for (const Case& c : {Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{6, 4}}) {
        SCOPED_TRACE(c.owned);
        // A box of its own for each case, empty.
        Save().SetRecords("KeyChar", std::vector<CharcterData>{});
        chars = engine.CreateObject("Case")->AddComponent<CharcterListWindow>();
        chars->m_RadyMng = mng;
        chars->PUB_Init();
        mng->m_PartyIds = mng->m_EmptyPartyIds;
        // The marker shows which places PUB_FirstPartyIn writes. With two characters, places 0 and
        // 1 are filled, place 3 becomes "null" and place 2 still reads "kept". With three, place 2
        // is filled as well.
        mng->m_PartyIds[0][2] = "kept";
        mng->m_PartyIds[0][3] = "kept";
        chars->PUB_AddChar(std::vector<ST_GET_DATA>(static_cast<std::size_t>(c.owned), {0, 4, false}), false);
        chars->PUB_FirstPartyIn();
        for (int j = 0; j < 4; ++j) {
            if (j < c.placed) {
                EXPECT_EQ(mng->m_PartyIds[0][j], chars->Master()[j]->m_ID) << j;
                // The party exists twice, as identifiers for the save and as record pointers for
                // use, and both have to name the same characters.
                EXPECT_EQ(mng->m_PartyDatas[0][j], chars->Master()[j]) << j;
            }
        }
        if (c.owned < 4) {
            EXPECT_EQ(mng->m_PartyIds[0][3], "null");
        }
        if (c.owned < 3) {
            EXPECT_EQ(mng->m_PartyIds[0][2], "kept");
        }
        for (int i = 0; i < c.owned; ++i) {
            // The flag of the first preset follows the placement: with six owned, characters 0 to
            // 3 are marked and 4 and 5 are not.
            EXPECT_EQ(chars->Master()[i]->m_SlotUse1, i < c.placed) << i;
        }
        // Both halves must reach the save, the flags in the character list and the identifiers in
        // the party grid.
        EXPECT_EQ(Save().GetRecords<CharcterData>("KeyChar")[0].m_SlotUse1, true);
        EXPECT_EQ(Save().GetStringGrid("KeyParty", {})[0][0], chars->Master()[0]->m_ID);
    }
}

TEST_F(Boxes, TheMembershipRepairClearsEveryMarkAndSaves) {
    chars->PUB_AddChar({{0, 4, false}, {0, 5, false}}, false);
    for (const CharcterDataPtr& c : chars->Master()) {
        // Marks three of the five presets, so the repair has to clear more than the first one.
        c->m_SlotUse1 = c->m_SlotUse3 = c->m_SlotUse5 = true;
    }
    chars->PUB_ResetBugUseSlot();
    // Reads the save rather than the box, so clearing the flags in memory without saving would
    // fail.
    for (const CharcterData& c : Save().GetRecords<CharcterData>("KeyChar")) {
        EXPECT_FALSE(c.m_SlotUse1 || c.m_SlotUse2 || c.m_SlotUse3 || c.m_SlotUse4 || c.m_SlotUse5);
    }
}

TEST_F(Boxes, WeaponsAndItemsAreAddedAsTheyCome) {
    wepons->PUB_Add({{1, 4, 12}, {3, 0, 1}});
    ASSERT_EQ(wepons->PUB_GetBoxNum(), 2);
    const WeponData& first = *wepons->Box().Master()[0];
    EXPECT_EQ(first.m_Rare, 1);
    EXPECT_EQ(first.m_Idx, 4);
    EXPECT_EQ(first.m_LV, 12);
    EXPECT_FALSE(first.m_Use || first.m_Lock || first.m_Colect);
    EXPECT_EQ(Save().GetRecords<WeponData>("KeyWepn").size(), 2u);
    EXPECT_NE(wepons->Box().Master()[0]->m_ID, wepons->Box().Master()[1]->m_ID);

    // Items are given as row indices, and equal ones are not merged: {0, 20, 20} makes three
    // records.
    items->PUB_Add({0, 20, 20});
    ASSERT_EQ(items->PUB_GetBoxNum(), 3);
    EXPECT_EQ(items->Box().Master()[1]->m_Idx, 20);
    // -1 means that the item is in no slot, since 0 would be a valid index.
    EXPECT_EQ(items->Box().Master()[1]->m_UseRenkinSlot, -1);
    const std::vector<ItemData> saved = Save().GetRecords<ItemData>("KeyItem");
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[2], *items->Box().Master()[2]);
}

TEST_F(Boxes, EachBoxCountsAgainstItsOwnCapacity) {
    // Each box counts against its own capacity.
    mng->m_MaxWeponNum = 1;
    mng->m_MaxItemNum = 2;
    wepons->PUB_Add({{0, 0, 1}});
    items->PUB_Add({1});
    // The count turns red once it reaches the capacity. One of one is red, one of two is plain.
    EXPECT_EQ(TextOf(wepons->m_ListNumText), "<color=red>1</color> / 1");
    EXPECT_EQ(TextOf(items->m_ListNumText), "1 / 2");
}

TEST_F(Boxes, TheLuckPotionStocksShowAsTheControllerHoldsThem) {
    // The texts are filled by PUB_Init from the controller's m_PotionNum, without a character
    // being added.
    chars->PUB_Init();
    EXPECT_EQ(TextOf(chars->m_PotionNumText), "x2");
    EXPECT_EQ(TextOf(chars->m_SPPotionNumText), "x7");
}

}  // namespace
}  // namespace dg
