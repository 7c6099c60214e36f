/*
 * Checks the rolls that decide what a defeated monster leaves, by feeding them scripted random
 * numbers in the exact order the code draws them. A draw at or below the chance succeeds, so the
 * tests sit on that edge, and a draw too many or too few fails as well. Shared and BossOwn write
 * into DropData, while BossBonus rolls for each party slot and writes into BonusDropData. One
 * further test uses a seeded generator in place of a script to cover many combinations.
 */
#include "battle/ending/DropRoll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/BonusDropData.h"
#include "core/DropData.h"
#include "core/master/DROP_INFO.h"
#include "platform/util/Random.h"
#include "platform/util/ScriptedRandom.h"

namespace dg {
namespace {

// The static result lists are emptied around each test, and all draws come from `script`. A change
// in the order or number of draws inside DropRoll therefore breaks these tests even if the outcome
// stays the same.
class DropRollTest : public ::testing::Test {
protected:
    void SetUp() override {
        DropData::Reset();
        BonusDropData::Reset();
        random.SetSource(&script);
    }
    void TearDown() override {
        EXPECT_EQ(script.Remaining(), 0u) << "draws left unused";
        DropData::Reset();
        BonusDropData::Reset();
    }

    // Builds a small table in which a row's chance is the group's chance times the row's own
    // value: an item group of 0.5 with a row of 0.4 gives 0.2. Passing an empty list leaves that
    // group without rows.
    static DROP_INFO Table(float weponPer, std::vector<float> wepon, float itemPer, std::vector<float> item,
                           float charPer = 0.0f) {
        DROP_INFO t;
        t.WeponDropPer = weponPer;
        t.ItemDropPer = itemPer;
        for (float p : wepon) {
            t.drop_wepn.push_back({p, 1, 0});
        }
        for (float p : item) {
            t.drop_item.push_back({p, 3});
        }
        t.drop_char = {charPer, 2, -1, 0};
        return t;
    }

    // Declared before `random`, which points to it, so it is destroyed after it. A draw that does
    // not match the script is reported as a failure at once.
    ScriptedRandom script{[](const std::string& m) { ADD_FAILURE() << m; }};
    Random random;
};

TEST_F(DropRollTest, WeaponsFirstThenItemsAtMostOne) {
    const DROP_INFO t = Table(0.1f, {1.0f, 0.5f}, 0.5f, {1.0f, 0.4f});
    // The draw equals the chance of 0.1 * 1.0 and still succeeds. Weapon row 1 and both items are
    // then not rolled, or the script would run dry.
    script.PushUnit(0.1f);  // row 0: p 0.1
    EXPECT_EQ(DropRoll::Shared(7, t, 0.0f, 0.0f, random), DropRoll::Marker::Wepon);
    script.PushUnit(0.2f).PushUnit(0.05f);  // row 0 fails, row 1 (p 0.05) drops
    EXPECT_EQ(DropRoll::Shared(8, t, 0.0f, 0.0f, random), DropRoll::Marker::Wepon);
    // Item row 0 has a chance of 0.5 and fails at 0.6; row 1 has 0.5 * 0.4 and succeeds at exactly
    // 0.2.
    script.PushUnit(0.9f).PushUnit(0.9f).PushUnit(0.6f).PushUnit(0.2f);  // both weapons fail; item 1 (p 0.2)
    EXPECT_EQ(DropRoll::Shared(9, t, 0.0f, 0.0f, random), DropRoll::Marker::Item);
    script.PushUnit(0.9f).PushUnit(0.9f).PushUnit(0.9f).PushUnit(0.9f);
    EXPECT_EQ(DropRoll::Shared(9, t, 0.0f, 0.0f, random), DropRoll::Marker::None);
    // Entry i of the id list belongs to entry i of the row list: monster 7 dropped row 0 and
    // monster 8 row 1.
    EXPECT_EQ(DropData::m_DropWeponID, (std::vector<int>{7, 8}));
    EXPECT_EQ(DropData::m_DropWeponIDX, (std::vector<int>{0, 1}));
    EXPECT_EQ(DropData::m_DropItemID, (std::vector<int>{9}));
    EXPECT_EQ(DropData::m_DropItemIDX, (std::vector<int>{1}));
    EXPECT_TRUE(DropData::m_DropCharID.empty());
}

// Each row's chance in single precision, by the treasure bonus and the killer's weapon bias.
TEST_F(DropRollTest, ChancesWithBonusAndBias) {
    // A weapon's chance is treasure bonus + bias + group * row, an item's the same without the
    // treasure bonus. In the case "both" that makes 0.05 + 0.03 + 0.1 for the weapon and 0.03 +
    // 0.15 for the item.
    struct Case {
        const char* name;
        float rareDropUp, bias, wPer, wRow, iPer, iRow;
        float weponChance, itemChance;
    } cases[] = {
        {"plain", 0.0f, 0.0f, 0.1f, 1.0f, 0.5f, 0.5f, 0.1f, 0.25f},
        {"treasure bonus on weapons only", 0.1f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.1f, 0.0f},
        {"weapon bias on both", 0.0f, 0.05f, 0.0f, 1.0f, 0.0f, 1.0f, 0.05f, 0.05f},
        {"both", 0.05f, 0.03f, 0.2f, 0.5f, 0.3f, 0.5f, (0.05f + 0.03f) + 0.2f * 0.5f, 0.03f + 0.3f * 0.5f},
    };
    for (const auto& c : cases) {
        const DROP_INFO t = Table(c.wPer, {c.wRow}, c.iPer, {c.iRow});
        // exactly at the chance succeeds ...
        script.PushUnit(c.weponChance);
        EXPECT_EQ(DropRoll::Shared(1, t, c.rareDropUp, c.bias, random), DropRoll::Marker::Wepon) << c.name;
        // ... just above it fails; the item then gets its own chance
        script.PushUnit(std::nextafter(c.weponChance, 2.0f)).PushUnit(c.itemChance);
        EXPECT_EQ(DropRoll::Shared(1, t, c.rareDropUp, c.bias, random), DropRoll::Marker::Item) << c.name;
        // A draw of 1.0 fails all the weapon chances in these cases, which leaves the item to be
        // tried just above its own chance.
        script.PushUnit(1.0f).PushUnit(std::nextafter(c.itemChance, 2.0f));
        EXPECT_EQ(DropRoll::Shared(1, t, c.rareDropUp, c.bias, random), DropRoll::Marker::None) << c.name;
    }
}

TEST_F(DropRollTest, BossOwnRollTriesTheCharacterBetween) {
    const DROP_INFO t = Table(0.2f, {1.0f}, 1.0f, {1.0f}, 0.5f);
    script.PushUnit(0.9f).PushUnit(0.55f);  // weapon fails; character at 0.5 + bias 0.05
    // A character ends the roll without a marker: the result is None, and only the id list shows
    // the drop. The item, certain at a chance of 1.0, is no longer tried.
    EXPECT_EQ(DropRoll::BossOwn(4, t, 0.0f, 0.05f, random), DropRoll::Marker::None);
    EXPECT_EQ(DropData::m_DropCharID, (std::vector<int>{4}));
    script.PushUnit(0.9f).PushUnit(0.9f).PushUnit(0.9f);  // nothing but the item
    EXPECT_EQ(DropRoll::BossOwn(4, t, 0.0f, 0.0f, random), DropRoll::Marker::Item);
    // A character chance of exactly 0.1 is never tried.
    const DROP_INFO low = Table(0.0f, {}, 0.0f, {1.0f}, 0.1f);
    // There are no weapon rows and the character is skipped, so this one draw goes to the item,
    // where 0.0 meets a chance of 0. If the character were tried, it would take the draw and the
    // id list would grow.
    script.PushUnit(0.0f);
    EXPECT_EQ(DropRoll::BossOwn(4, low, 0.0f, 0.0f, random), DropRoll::Marker::Item);
    EXPECT_EQ(DropData::m_DropCharID.size(), 1u);
}

TEST_F(DropRollTest, BossBonusByLuck) {
    const DROP_INFO t = Table(0.2f, {1.0f, 1.0f, 1.0f}, 1.0f, {1.0f, 1.0f}, 0.5f);
    script.PushUnit(0.99f);                                          // slot 0, luck 99: qualifies anyway
    script.PushUnit(0.4f);                                           //   character
    script.PushUnit(0.51f);                                          // slot 1, luck 50: out
    script.PushUnit(0.5f).PushUnit(0.9f).PushUnit(0.1f).PushInt(2);  // slot 2, luck 50: weapon row 2
    script.PushUnit(0.0f).PushUnit(0.9f).PushUnit(0.9f).PushUnit(0.9f).PushInt(1);  // slot 3: item row 1
    // The third argument of the table call aside, the lucks decide who takes part: a draw up to
    // luck / 100 qualifies, so luck 50 passes at 0.5 and fails at 0.51. A qualified slot tries the
    // character, then the weapon, then the item, and a won group takes one more draw to choose its
    // row.
    DropRoll::BossBonus(6, t, {99, 50, 50, 1}, random);
    EXPECT_EQ(BonusDropData::m_DropCharPTID, (std::vector<int>{0}));
    EXPECT_EQ(BonusDropData::m_DropCharID, (std::vector<int>{6}));
    // A slot that wins nothing is still recorded here, so each slot ends up in one of the four
    // lists.
    EXPECT_EQ(BonusDropData::m_PTID, (std::vector<int>{1}));
    EXPECT_EQ(BonusDropData::m_DropWeponPTID, (std::vector<int>{2}));
    EXPECT_EQ(BonusDropData::m_DropWeponIDX, (std::vector<int>{2}));
    EXPECT_EQ(BonusDropData::m_DropItemPTID, (std::vector<int>{3}));
    EXPECT_EQ(BonusDropData::m_DropItemIDX, (std::vector<int>{1}));
    // The bonus pays nothing into the run's own lists.
    EXPECT_TRUE(DropData::m_DropWeponID.empty());
    EXPECT_TRUE(DropData::m_DropItemID.empty());
}

TEST_F(DropRollTest, BossBonusWithoutItemRows) {
    // Character chance 0.1: never a character, and never drawn for.
    const DROP_INFO t = Table(0.3f, {1.0f, 1.0f}, 0.0f, {}, 0.1f);
    script.PushUnit(0.0f).PushUnit(0.9f);  // slot 0, luck 40, lucky: the weapon fails -> nothing
    script.PushUnit(0.9f).PushUnit(0.9f).PushInt(
        1);                 // slot 1, luck 99: the weapon fails -> a free weapon row
    script.PushUnit(0.9f);  // slot 2 out
    script.PushUnit(0.9f).PushUnit(0.3f).PushInt(0);  // slot 3, luck 99: the weapon chance wins
    DropRoll::BossBonus(6, t, {40, 99, 1, 100}, random);
    // Slots 0 and 1 both fail the weapon chance, but luck 40 leaves empty-handed while luck 99 is
    // given a weapon row without a further chance. Slot 2 never qualified.
    EXPECT_EQ(BonusDropData::m_PTID, (std::vector<int>{0, 2}));
    EXPECT_EQ(BonusDropData::m_DropWeponPTID, (std::vector<int>{1, 3}));
    EXPECT_EQ(BonusDropData::m_DropWeponIDX, (std::vector<int>{1, 0}));
    EXPECT_TRUE(BonusDropData::m_DropCharID.empty());

    // Nothing at all but a character above 0.1: luck 99 gets it without a chance.
    BonusDropData::Reset();
    const DROP_INFO chars = Table(0.0f, {}, 0.0f, {}, 0.5f);
    // Slot 0 qualifies even at 1.0, since luck 99 passes whatever is drawn. The weapon draw of 0.0
    // gives nothing in this table without weapon rows, and both character draws fail at 0.9, yet
    // the slot still receives the character.
    script.PushUnit(1.0f).PushUnit(0.9f).PushUnit(0.0f).PushUnit(0.9f);  // slot 0: char, weapon, char fail
    for (int f = 1; f < 4; ++f) {
        script.PushUnit(1.0f);  // out
    }
    DropRoll::BossBonus(6, chars, {99, 1, 1, 1}, random);
    EXPECT_EQ(BonusDropData::m_DropCharPTID, (std::vector<int>{0}));
    EXPECT_EQ(BonusDropData::m_PTID, (std::vector<int>{1, 2, 3}));
}

// Over many seeded rolls every member slot stands exactly once across the four slot lists.
TEST(DropRollSeeded, EverySlotOncePerBossKill) {
    // A generator of its own, so the rolls do not touch the game's shared one.
    Random random(1234);
    DROP_INFO t;
    t.WeponDropPer = 0.3f;
    t.ItemDropPer = 0.5f;
    t.drop_wepn = {{0.5f, 1, 0}, {0.5f, 2, 1}};
    t.drop_item = {{1.0f, 0}};
    t.drop_char = {0.3f, 2, -1, 0};
    for (int kill = 0; kill < 200; ++kill) {
        BonusDropData::Reset();
        // The first luck runs through 0 to 99 twice in 200 kills, while the others stay at a
        // certain, a low and a middling value.
        DropRoll::BossBonus(kill, t, {kill % 100, 99, 20, 60}, random);
        std::vector<int> all;
        for (const auto* list : {&BonusDropData::m_PTID, &BonusDropData::m_DropCharPTID,
                                 &BonusDropData::m_DropWeponPTID, &BonusDropData::m_DropItemPTID}) {
            // Joined and sorted, the lists must read 0, 1, 2, 3; a slot lost or recorded twice
            // would change that.
            all.insert(all.end(), list->begin(), list->end());
        }
        std::sort(all.begin(), all.end());
        ASSERT_EQ(all, (std::vector<int>{0, 1, 2, 3})) << "kill " << kill;
        // Later code pairs ids with rows by position, so the lists of a kind must stay equally
        // long.
        ASSERT_EQ(BonusDropData::m_DropWeponID.size(), BonusDropData::m_DropWeponIDX.size());
        ASSERT_EQ(BonusDropData::m_DropItemID.size(), BonusDropData::m_DropItemIDX.size());
        ASSERT_EQ(BonusDropData::m_DropCharID.size(), BonusDropData::m_DropCharPTID.size());
    }
    // This test stands outside the fixture, so it has to empty the static lists itself.
    BonusDropData::Reset();
}

TEST_F(DropRollTest, GoldAndExperienceSaturate) {
    DropRoll::AddGoldExp(300, 200);
    DropRoll::AddGoldExp(300, 200);
    EXPECT_EQ(DropData::m_DropGold, 600);
    EXPECT_EQ(DropData::m_DropExp, 400);
    // Only 5 short of the limit, the gold would overflow when 300 is added; it has to stop at
    // INT_MAX instead of turning negative.
    DropData::m_DropGold = INT_MAX - 5;
    DropData::m_DropExp = INT_MAX;
    DropRoll::AddGoldExp(300, INT_MAX);
    EXPECT_EQ(DropData::m_DropGold, INT_MAX);
    EXPECT_EQ(DropData::m_DropExp, INT_MAX);
    // The lower end is clamped too: INT_MIN + 1 less 10 stops at INT_MIN, while 5 less 10 is an
    // ordinary -5.
    EXPECT_EQ(DropRoll::AddSat(INT_MIN + 1, -10), INT_MIN);
    EXPECT_EQ(DropRoll::AddSat(5, -10), -5);
}

TEST_F(DropRollTest, RedrawFallsBackToTheDroppedRow) {
    DROP_INFO t = Table(0.0f, {}, 1.0f, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(DropRoll::RedrawItemRow(t, 2, random), 2);  // weights total 0: no draw, same row
    // Rows 1 and 2 now weigh 3 and 1, so a weighted pick takes place and the row passed in, 0, no
    // longer matters.
    t.drop_item[1].Per = 3.0f;
    t.drop_item[2].Per = 1.0f;
    script.PushPick(std::vector<float>{0.0f, 3.0f, 1.0f}, 2);
    EXPECT_EQ(DropRoll::RedrawItemRow(t, 0, random), 2);
    script.PushPick(std::vector<float>{0.0f, 3.0f, 1.0f}, 1);
    EXPECT_EQ(DropRoll::RedrawItemRow(t, 0, random), 1);
    // With no rows to choose from, the row passed in comes back unchanged, even though 3 is no
    // valid index into the empty table.
    t.drop_item.clear();
    EXPECT_EQ(DropRoll::RedrawItemRow(t, 3, random), 3);
}

}  // namespace
}  // namespace dg
