/*
 * Checks how the drops of a run turn into loot when the chests are opened. Drops wait in the
 * static lists of DropData and BonusDropData as a monster id plus a row of that monster's drop
 * table; ChestLoot looks the rows up in the master tables, sorts the results into box items,
 * weapons, characters and saved counters, and writes the pending lists to the save. Bonus and
 * character drops are resolved first, at the stage clear, and a doubling may add chests after a
 * first opening. The last test kills a child process at successive save writes and compares what
 * is left on disk.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "battle/ending/ChestLoot.h"
#include "battle/ending/SaveWriteKiller.h"
#include "core/BonusDropData.h"
#include "core/DropData.h"
#include "core/ParameterManager.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StorageTestSupport.h"
#include "platform/util/Random.h"
#include "platform/util/ScriptedRandom.h"

namespace dg {
namespace {

// Two monsters: 0 drops a box item (kind 3), a currency (kind 22) and a potion (kind 25), one SR weapon
// and an SR character; 1 only drops items whose rows all weigh 0, and a UR character.
std::shared_ptr<const MasterTables> Tables() {
    // Each icon name carries its own table position, so an expected string such as
    // "wepon-icon-2-1" proves which rarity and index were looked up.
    auto t = std::make_shared<MasterTables>();
    t->m_CharInfo.resize(4);
    for (int r = 0; r < 4; ++r) {
        for (int i = 0; i < 3; ++i) {
            ST_CHAR_DETAIL c;
            c.Name = "c" + std::to_string(r) + std::to_string(i);
            c.Icon = "char-icon-" + std::to_string(r) + "-" + std::to_string(i);
            c.Job = 1 + i;
            t->m_CharInfo[static_cast<std::size_t>(r)].get.push_back(c);
        }
    }
    t->m_WeponInfo.resize(4);
    for (int r = 0; r < 4; ++r) {
        for (int i = 0; i < 2; ++i) {
            ST_WEPON_DETAIL w;
            w.Icon = "wepon-icon-" + std::to_string(r) + "-" + std::to_string(i);
            t->m_WeponInfo[static_cast<std::size_t>(r)].get.push_back(w);
        }
    }
    // Kinds 0 to 27 all need an entry, as the tests hand out kinds up to 27.
    for (int k = 0; k < 28; ++k) {
        ST_ITEM_DETAIL it;
        it.Icon = "item-icon-" + std::to_string(k);
        t->m_ItemInfo.push_back(it);
    }
    t->m_JobMat = {"job0", "job1", "job2", "job3", "job4"};
    t->m_RareMat = {"rare0", "rare1", "rare2", "rare3"};
    ST_MONSTER_DETAIL m0;
    m0.Icon = "monster-0";
    // Each pair is a weight and an item kind. The tests name a drop by its position here, so row 1
    // means kind 22.
    m0.drop.drop_item = {{1.0f, 3}, {0.5f, 22}, {0.25f, 25}};
    // A weight, then the rarity and the index within it: row 0 is weapon 1 of rarity 2, row 1 is
    // weapon 0 of rarity 1.
    m0.drop.drop_wepn = {{1.0f, 2, 1}, {0.5f, 1, 0}};
    // After the chance come the rarity and two indexes, of which the rarity selects one. Rarity 2
    // takes the last value, so this monster gives character 1 of rarity 2.
    m0.drop.drop_char = {0.5f, 2, 0, 1};
    ST_MONSTER_DETAIL m1;
    m1.Icon = "monster-1";
    m1.drop.drop_item = {{0.0f, 4}, {0.0f, 5}};
    // Rarity 3 takes the third value instead, so this monster gives character 2 of rarity 3.
    m1.drop.drop_char = {0.5f, 3, 2, 0};
    t->m_MonsterInfo = {m0, m1};
    return t;
}

class ChestLootTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The drop lists are static and outlive a test, so they are emptied both before and after.
        // The fixed seed keeps the rolled weapon levels the same from run to run.
        DropData::Reset();
        BonusDropData::Reset();
        Random::Game().Seed(7);
    }
    void TearDown() override {
        // A scripted source is a local of the test body and is already destroyed here, so the
        // shared generator must let go of it before anything draws again.
        Random::Game().SetSource(nullptr);
        DropData::Reset();
        BonusDropData::Reset();
    }
    static void DropItem(int monster, int row) {
        // The two lists run in parallel: entry i of both together describes one drop, so they must
        // be pushed as a pair.
        DropData::m_DropItemID.push_back(monster);
        DropData::m_DropItemIDX.push_back(row);
    }
    static void DropWepon(int monster, int row) {
        DropData::m_DropWeponID.push_back(monster);
        DropData::m_DropWeponIDX.push_back(row);
    }
    // The default of -1 tells a key that was never written from a counter saved as 0.
    int Saved(const std::string& key) const { return save.GetInt(key, -1); }

    // Declared before the save file, so the directory exists when the file is opened and outlives
    // it on destruction.
    test::TempDir dir;
    SaveFile save{dir / "save.db"};
    ParameterManager prm{Tables()};
    ChestLoot loot;
};

TEST_F(ChestLootTest, OpeningHandsOutEveryKindAndWritesThePendingLoot) {
    DropItem(0, 0);  // box item 3
    DropItem(0, 1);  // currency 22 -> SuikaNumKey1
    DropItem(0, 2);  // potion 25 -> KeyStatePotion1
    DropWepon(0, 0);
    DropData::m_Char = {{0, 1, false}};  // left by the stage clear
    BonusDropData::m_Char = {{3, 2, false}};
    BonusDropData::m_Wepon = {{1, 1, 50}};
    // Kind 7 goes to the box, 21 raises SuikaNumKey0 and 27 raises KeyStatePotion3.
    BonusDropData::m_Item = {7, 21, 27};
    save.SetInt("SuikaNumKey0", 5);

    const auto chests = loot.Open(prm, save);

    // Three item chests come first and the weapon chest follows at slot 3. The bonus loot is
    // handed out too but gets no chest of its own.
    ASSERT_EQ(chests.size(), 4u);
    EXPECT_EQ(chests[0].icon, "item-icon-3");
    EXPECT_EQ(chests[2].icon, "item-icon-25");
    EXPECT_EQ(chests[3].slot, 3);
    EXPECT_EQ(chests[3].icon, "wepon-icon-2-1");
    // Only box kinds reach this list, the chest's 3 ahead of the bonus's 7; currencies and potions
    // live in their counters alone.
    EXPECT_EQ(DropData::m_Item, (std::vector<int>{3, 7}));
    ASSERT_EQ(DropData::m_Wepon.size(), 2u);
    EXPECT_EQ(DropData::m_Wepon[0].rare, 2);
    EXPECT_EQ(DropData::m_Wepon[0].idx, 1);
    // The level is rolled while opening, so only its range is checked. The bonus weapon arrives
    // with its level of 50 already set.
    EXPECT_GE(DropData::m_Wepon[0].lv, 1);
    EXPECT_LE(DropData::m_Wepon[0].lv, 100);
    EXPECT_EQ(DropData::m_Wepon[1], (ST_GET_WPN_DATA{1, 1, 50}));
    // The opening appends the bonus characters behind those already in the list and does not
    // replace them.
    EXPECT_EQ(DropData::m_Char, (std::vector<ST_GET_DATA>{{0, 1, false}, {3, 2, false}}));
    // Counters: the chest's and the bonus's currency, the chest's and the bonus's potion.
    EXPECT_EQ(Saved("SuikaNumKey0"), 6);
    EXPECT_EQ(Saved("SuikaNumKey1"), 1);
    // Nothing raised this counter, yet it is written as 0: the three currencies are saved
    // together.
    EXPECT_EQ(Saved("SuikaNumKey2"), 0);
    EXPECT_EQ(Saved("KeyStatePotion1"), 1);
    EXPECT_EQ(Saved("KeyStatePotion3"), 1);
    EXPECT_TRUE(DropData::m_DropCheck);
    EXPECT_TRUE(save.GetBool("KeyTmpData", false));
    // The saved lists must equal those in memory, since they are the copy that survives the end of
    // the process.
    EXPECT_EQ(save.GetRecords<ST_GET_DATA>("KeyTmpData1"), DropData::m_Char);
    EXPECT_EQ(save.GetRecords<ST_GET_WPN_DATA>("KeyTmpData2"), DropData::m_Wepon);
    EXPECT_EQ(save.GetIntList("KeyTmpData3"), DropData::m_Item);
}

TEST_F(ChestLootTest, ASecondOpeningHandsOutNothingAgain) {
    DropItem(0, 0);
    DropItem(0, 1);
    DropWepon(0, 0);
    BonusDropData::m_Char = {{3, 2, false}};
    BonusDropData::m_Item = {22};
    ASSERT_EQ(loot.Open(prm, save).size(), 3u);
    const auto items = DropData::m_Item;
    const auto wepons = DropData::m_Wepon;
    const auto chars = DropData::m_Char;
    save.DeleteKey("KeyTmpData");  // so a second write would show

    EXPECT_TRUE(loot.Open(prm, save).empty());
    EXPECT_EQ(DropData::m_Item, items);
    EXPECT_EQ(DropData::m_Wepon, wepons);
    EXPECT_EQ(DropData::m_Char, chars);
    // One from the chest and one from the bonus. Had the second call paid either again, this would
    // be 3 or more.
    EXPECT_EQ(Saved("SuikaNumKey1"), 2);
    EXPECT_FALSE(save.HasKey("KeyTmpData"));
}

TEST_F(ChestLootTest, ADoublingAfterTheOpeningAddsOnlyWhatTheDoublingAdds) {
    DropItem(0, 1);  // a currency
    DropWepon(0, 0);
    BonusDropData::m_Char = {{3, 2, false}};
    BonusDropData::m_Item = {22};
    ASSERT_EQ(loot.Open(prm, save).size(), 2u);
    EXPECT_EQ(Saved("SuikaNumKey1"), 2);

    ScriptedRandom script;
    Random::Game().SetSource(&script);
    // The weights of monster 0's item rows, which the redraw passes to the weighted pick.
    const float weights[] = {1.0f, 0.5f, 0.25f};
    // The doubling uses the first two draws; the level of 40 is drawn later, when the new weapon
    // chest is opened. The script therefore has to stay installed until after the second Open.
    script.PushPick(weights, 1).PushInt(1).PushInt(40);  // item row 1 again, weapon row 1, its level
    const ChestLoot::Doubled d = loot.AddDoubling(prm);
    EXPECT_EQ(d.items, 1);
    EXPECT_EQ(d.wepons, 1);
    // Slots count items first, so the doubling renumbers them: item 0 and weapon 1 become items 0
    // and 1 and weapons 2 and 3. The opened marks have to follow their chests, or the old weapon
    // would be handed out twice and the new item never.
    EXPECT_FALSE(loot.IsOpened(1));  // the new item chest
    EXPECT_TRUE(loot.IsOpened(2));   // the first weapon chest, now behind both item chests

    const auto chests = loot.Open(prm, save);
    EXPECT_FALSE(script.Failed()) << script.Failures()[0];
    ASSERT_EQ(chests.size(), 2u);
    EXPECT_EQ(chests[0].slot, 1);
    EXPECT_EQ(chests[1].slot, 3);
    EXPECT_EQ(Saved("SuikaNumKey1"), 3);  // one more currency, the bonus's not again
    ASSERT_EQ(DropData::m_Wepon.size(), 2u);
    // Weapon row 1 of monster 0 is rarity 1, index 0, here with the scripted level of 40.
    EXPECT_EQ(DropData::m_Wepon[1], (ST_GET_WPN_DATA{1, 0, 40}));
    // The bonus character was taken by the first opening and must not be appended again.
    EXPECT_EQ(DropData::m_Char.size(), 1u);
    EXPECT_EQ(save.GetRecords<ST_GET_WPN_DATA>("KeyTmpData2"), DropData::m_Wepon);
}

TEST_F(ChestLootTest, CountersStopAtTheirCaps) {
    save.SetInt("SuikaNumKey1", 99990);
    save.SetInt("KeyStatePotion1", 999999);
    // Twelve more on top of 99990 would make 100002, which the cap cuts to 99999. The potion
    // counter already stands at its own cap of 999999 and stays there.
    for (int i = 0; i < 12; ++i) {
        DropItem(0, 1);
    }
    DropItem(0, 2);
    loot.Open(prm, save);
    EXPECT_EQ(Saved("SuikaNumKey1"), 99999);
    EXPECT_EQ(Saved("KeyStatePotion1"), 999999);
    EXPECT_EQ(Saved("KeyStatePotion0"), 0);  // the others are written with the one that grew
}

TEST_F(ChestLootTest, NoChestsStillWritesThePendingCharacters) {
    DropData::m_DropCharID = {0};
    BonusDropData::m_DropCharID = {1};
    BonusDropData::m_DropCharPTID = {2};
    BonusDropData::m_PTID = {0, 1, 3};
    // Both calls have to come before Open: they turn monster ids into the character lists that
    // Open then merges and saves, the run's own character first.
    loot.ResolveBonus(prm);
    loot.ResolveCharDrops(prm);
    EXPECT_TRUE(loot.Open(prm, save).empty());
    EXPECT_TRUE(save.GetBool("KeyTmpData", false));
    EXPECT_EQ(save.GetRecords<ST_GET_DATA>("KeyTmpData1"),
              (std::vector<ST_GET_DATA>{{2, 1, false}, {3, 2, false}}));
    // No currency was gained, so the counters are left untouched and their keys do not appear.
    EXPECT_FALSE(save.HasKey("SuikaNumKey0"));
}

TEST_F(ChestLootTest, StageClearResolvesTheBonusRowsInPanelOrder) {
    // The four slots are deliberately out of step with the row order: weapon 0, item 1, character
    // 2 and nothing 3. The rows must come back as character, item, weapon, nothing, each still
    // carrying its slot.
    BonusDropData::m_PTID = {3};
    BonusDropData::m_DropWeponID = {0};
    BonusDropData::m_DropWeponIDX = {1};
    BonusDropData::m_DropWeponPTID = {0};
    BonusDropData::m_DropItemID = {0};
    BonusDropData::m_DropItemIDX = {2};
    BonusDropData::m_DropItemPTID = {1};
    BonusDropData::m_DropCharID = {1};
    BonusDropData::m_DropCharPTID = {2};

    const auto rows = loot.ResolveBonus(prm);
    ASSERT_EQ(rows.size(), 4u);
    using K = ChestLoot::BonusKind;
    EXPECT_EQ(rows[0].kind, K::Char);
    EXPECT_EQ(rows[0].slot, 2);
    EXPECT_EQ(rows[0].lootIcon, "monster-1");  // a bonus character shows the monster's picture
    EXPECT_EQ(rows[1].kind, K::Item);
    EXPECT_EQ(rows[1].lootIcon, "item-icon-25");
    EXPECT_EQ(rows[2].kind, K::Wepon);
    EXPECT_EQ(rows[2].lootIcon, "wepon-icon-1-0");
    EXPECT_EQ(rows[3].kind, K::Nothing);
    EXPECT_EQ(rows[3].slot, 3);
    EXPECT_EQ(BonusDropData::m_Char, (std::vector<ST_GET_DATA>{{3, 2, false}}));  // UR takes the UR row
    EXPECT_EQ(BonusDropData::m_Item, (std::vector<int>{25}));
    ASSERT_EQ(BonusDropData::m_Wepon.size(), 1u);
    EXPECT_EQ(BonusDropData::m_Wepon[0].rare, 1);

    DropData::m_DropCharID = {0};
    const auto drops = loot.ResolveCharDrops(prm);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].data, (ST_GET_DATA{2, 1, false}));  // SR takes the SR row
    // Character 1 of a rarity has job 2 in the tables, hence "job2"; the rarity itself picks
    // "rare2".
    EXPECT_EQ(drops[0].jobFrame, "job2");
    EXPECT_EQ(drops[0].rareMat, "rare2");
    EXPECT_EQ(drops[0].icon, "char-icon-2-1");
}

TEST_F(ChestLootTest, DoublingRedrawsRowsAndFallsBackWhenNoRowWeighs) {
    DropItem(1, 1);  // rows that all weigh 0
    DropItem(0, 0);
    DropWepon(0, 1);
    ScriptedRandom script;
    Random::Game().SetSource(&script);
    const float weights[] = {1.0f, 0.5f, 0.25f};
    // Only monster 0's item and the weapon row draw anything. Monster 1's rows weigh 0 in total,
    // so its new drop repeats row 1 without a draw, and a pick made for it would upset the script.
    script.PushPick(weights, 2).PushInt(0);
    loot.AddDoubling(prm);
    EXPECT_FALSE(script.Failed());
    EXPECT_EQ(DropData::m_DropItemID, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(DropData::m_DropItemIDX, (std::vector<int>{1, 0, 1, 2}));
    EXPECT_EQ(DropData::m_DropWeponID, (std::vector<int>{0, 0}));
    EXPECT_EQ(DropData::m_DropWeponIDX, (std::vector<int>{1, 0}));
}

// The game killed at each write of the chest opening: after every kill the save holds either nothing
// of the opening or all of it. A pending mark over lists not yet written would hand the home scene
// empty lists, and it deletes the keys once it has taken them: the run's loot would be gone.
TEST(ChestOpeningKill, EveryKillLeavesTheWholeOpeningOrNoneOfIt) {
    test::TempDir dir;
    const std::filesystem::path start = dir / "start.db";
    const std::filesystem::path path = dir / "save.db";
    {
        // The inner scope closes this save before the file is copied.
        SaveFile save(start);
        save.SetInt("SuikaNumKey0", 5);
        save.SetInt("KeyStatePotion2", 9);
        save.SetInt("KeyGold", 1234);
    }
    // KeyGold has no part in the opening; it is compared as well so that a kill which damaged
    // unrelated values would show.
    const char* keys[] = {"KeyTmpData",      "KeyTmpData1",     "KeyTmpData2",     "KeyTmpData3",
                          "SuikaNumKey0",    "SuikaNumKey1",    "SuikaNumKey2",    "KeyStatePotion0",
                          "KeyStatePotion1", "KeyStatePotion2", "KeyStatePotion3", "KeyGold"};
    const auto state = [&] {
        // Opens the file afresh each time, as a restarted game would, so the comparison sees what
        // a new process can read after the kill.
        SaveFile save(path);
        std::map<std::string, std::string> out;
        for (const char* key : keys) {
            out[key] = save.DescribeValue(key).value_or("-");
        }
        return out;
    };
    // One game: a fresh copy of the save, killed at write `n` of the opening (0: never).
    const auto play = [&](int n) {
        std::filesystem::remove(path);
        std::filesystem::copy_file(start, path);
        // The killer and the filled drop lists exist only in the child, so neither the parent nor
        // the next round is affected by them.
        const pid_t child = ::fork();
        if (child == 0) {
            test::SaveWriteKiller::Install();
            SaveFile save(path);
            ParameterManager prm{Tables()};
            DropData::Reset();
            BonusDropData::Reset();
            DropData::m_DropItemID = {0, 0, 0};
            DropData::m_DropItemIDX = {0, 1, 2};  // a box item, a currency, a potion
            DropData::m_DropWeponID = {0};
            DropData::m_DropWeponIDX = {0};
            DropData::m_Char = {{0, 1, false}};
            BonusDropData::m_Wepon = {{1, 1, 50}};
            // The same seed in each child gives the same weapon level, without which a complete
            // opening would not compare equal to `after`.
            Random::Game().Seed(7);
            (void)save.GetInt("SuikaNumKey0", 0);  // the file open, before the opening's own writes
            test::SaveWriteKiller::KillAt(n);
            // The `_exit` that follows runs no destructors, so whatever the opening saves must
            // already be written when Open returns.
            ChestLoot().Open(prm, save);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    };

    std::filesystem::copy_file(start, path);
    const auto before = state();
    ASSERT_EQ(before.at("SuikaNumKey0"), "5");
    ASSERT_EQ(WEXITSTATUS(play(0)), 0);
    const auto after = state();
    // Together with the next two checks this proves that the full opening changes the save; if
    // `before` and `after` were equal, the comparisons below would prove nothing.
    ASSERT_EQ(after.at("KeyTmpData"), "true");
    ASSERT_NE(after.at("KeyTmpData2"), "[]");
    ASSERT_NE(after.at("SuikaNumKey1"), before.at("SuikaNumKey1"));

    int kills = 0;
    // Moves the kill one write further each round until the child gets through the opening and
    // exits by itself; 200 only bounds the loop.
    for (int n = 1; n < 200; ++n) {
        const int status = play(n);
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0);
            EXPECT_EQ(state(), after);
            break;  // the opening made fewer writes than n
        }
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        ++kills;
        const auto now = state();
        EXPECT_TRUE(now == before || now == after) << "killed at write " << n;
    }
    // Without this, a killer that never struck would end the loop at n = 1 and the test would pass
    // having tested no kill.
    EXPECT_GT(kills, 0);
}

}  // namespace
}  // namespace dg
