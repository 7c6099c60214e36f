/*
 * Pins down how a character's level, potion points and weapon turn into shown stats and gauge
 * fills. The detail, the potion window and the encyclopedia each cut fractions at a different
 * point, so the same row can give different numbers, and the cases are chosen where those cuts
 * part. Gauges are computed against fixed maxima: 9999 HP, 1000 attack, 500 defence and 2.0 speed.
 */
#include "collections/stats/CharcterStats.h"

#include <gtest/gtest.h>

#include <string>

#include "collections/stats/StatText.h"
#include "collections/stats/WeponStats.h"
#include "core/master/ST_CHAR_DETAIL.h"
#include "core/master/ST_WEPON_DETAIL.h"
#include "core/records/CharcterData.h"

namespace dg {
namespace {

// Filled by position in the cases: a base and a growth per level for HP, attack, defence and speed
// in turn. Values left off the end stay zero.
struct Growth {
    int baseHp = 0;
    float biasHp = 0.0f;
    int baseAtk = 0;
    float biasAtk = 0.0f;
    int baseVit = 0;
    float biasVit = 0.0f;
    float baseSpd = 0.0f;
    float biasSpd = 0.0f;
};

ST_CHAR_DETAIL Row(const Growth& g) {
    ST_CHAR_DETAIL row;
    row.BaseHp = g.baseHp;
    row.BiasHp = g.biasHp;
    row.BaseAtk = g.baseAtk;
    row.BiasAtk = g.biasAtk;
    row.BaseVit = g.baseVit;
    row.BiasVit = g.biasVit;
    row.BaseAtkSpd = g.baseSpd;
    row.BiasAtkSpd = g.biasSpd;
    return row;
}

// The arguments are potion points in the order HP, attack, defence, speed, not stat values.
CharcterData Points(int hp, int atk, int vit, int spd) {
    CharcterData c;
    c.m_HPP = hp;
    c.m_ATKP = atk;
    c.m_VITP = vit;
    c.m_SPDP = spd;
    return c;
}

TEST(CharcterStats, TheDetailCutsTheGrowthAndThePotionPartOfAttackAndDefence) {
    struct Case {
        const char* what;
        Growth row;
        int lv;
        CharcterData points;
        int hp;
        int atk;
        int vit;
        std::string spd;
    };
    // The first case is 500 + 37 + 40 = 577. In the second, half a point of attack per potion
    // gives trunc(1.5) = 1, and one defence point cuts to 0. In the third, speed is 1.0 + 10 x
    // 0.01 + 50 x 0.002 = 1.2.
    const Case cases[] = {
        {"HP: trunc(37.5) + 10 x 4", {500, 12.5f}, 3, Points(4, 0, 0, 0), 577, 0, 0, "0.0"},
        {"three ATK points add 1, one VIT point nothing",
         {0, 0, 50, 0, 30, 0},
         1,
         Points(0, 3, 1, 0),
         0,
         51,
         30,
         "0.0"},
        {"SPD keeps its fraction", {0, 0, 0, 0, 0, 0, 1.0f, 0.01f}, 10, Points(0, 0, 0, 50), 0, 0, 0, "1.2"},
        // In single precision 0.29 x 100 is exactly 29; in double it would cut to 28.
        {"single precision", {0, 0.29f, 0, 0.29f, 0, 0.29f}, 100, Points(0, 0, 0, 0), 29, 29, 29, "0.0"},
        {"no cap on the value", {12000, 0}, 1, Points(0, 0, 0, 0), 12000, 0, 0, "0.0"},
    };
    for (const Case& c : cases) {
        const StatSheet s = CharcterStats::Detail(Row(c.row), c.lv, c.points);
        EXPECT_EQ(s.hp, c.hp) << c.what;
        EXPECT_EQ(s.atk, c.atk) << c.what;
        EXPECT_EQ(s.vit, c.vit) << c.what;
        // Speed is compared as shown text, which keeps tiny float differences out of the check.
        EXPECT_EQ(StatText::OneDecimal(s.spd), c.spd) << c.what;
    }
}

TEST(CharcterStats, DetailGaugesRunOverTheMemberMaximaAndTakeTheWeaponBonus) {
    const ST_CHAR_DETAIL row = Row({12000, 0, 500, 0, 250, 0, 1.0f, 0});
    const StatSheet s = CharcterStats::Detail(row, 1, Points(0, 0, 0, 0));
    EXPECT_GT(s.hpFill, 1.0f) << "12000 is shown in full; the gauge itself stops at full";
    // 500 of 1000; defence is likewise 250 of 500 and speed 1.0 of 2.0.
    EXPECT_FLOAT_EQ(s.atkFill, 0.5f);
    EXPECT_FLOAT_EQ(s.vitFill, 0.5f);
    EXPECT_FLOAT_EQ(s.spdFill, 0.5f);

    ST_WEPON_DETAIL wepon;
    wepon.BaseAtk = 100;
    wepon.BiasAtk = 2.5f;  // level 3: 100 + trunc(7.5)
    wepon.BaseAtkSpd = 0.2f;
    const StatSheet bonus = CharcterStats::WeponBonus(wepon, 3);
    EXPECT_EQ(bonus.atk, 107);
    const StatSheet with = CharcterStats::WithWeponGauges(s, bonus);
    EXPECT_EQ(with.atk, 500) << "the values stay the character's own";
    EXPECT_FLOAT_EQ(with.atkFill, 607.0f / 1000.0f);
    // Speed is (1.0 + 0.2) / 2.0: the bonus moves the gauge while the character's own value stays.
    EXPECT_FLOAT_EQ(with.spdFill, 0.6f);
}

TEST(CharcterStats, TheWeaponBonusCutsTheGrowthWhereTheWeaponsOwnStatsCutTheSum) {
    ST_WEPON_DETAIL wepon;
    wepon.BaseHp = 100;
    wepon.BiasHp = 0.99999994f;  // x 8 = 7.9999995: cut alone 7, but 107.9999995 is 108 as a float
    // Floats near 108 are about 0.000008 apart, so adding before the cut rounds up to 108, while
    // cutting the growth first leaves 100 + 7.
    EXPECT_EQ(CharcterStats::WeponBonus(wepon, 8).hp, 107);
    EXPECT_EQ(WeponStats::AtLevel(wepon, 8).hp, 108);
}

TEST(CharcterStats, ThePotionWindowKeepsHalfPointsAndThreeDecimals) {
    const ST_CHAR_DETAIL row = Row({500, 12.5f, 50, 0.5f, 30, 0, 1.0f, 0.01f});
    // Level 10, then 4 HP, 3 attack, 1 defence and 1 speed point.
    const CharcterStats::PotionSheet p = CharcterStats::InPotionWindow(row, 10, 4, 3, 1, 1);
    EXPECT_EQ(StatText::PotionLine(p, 0), "665");   // 500 + trunc(125) + 40
    EXPECT_EQ(StatText::PotionLine(p, 1), "56.5");  // 50 + 5 + 1.5; the detail shows 56
    EXPECT_EQ(StatText::PotionLine(p, 2), "30.5");
    // 1.0 + 0.1 + 0.002: the third decimal is needed for a single speed point to be visible.
    EXPECT_EQ(StatText::PotionLine(p, 3), "1.102");
    // There are four lines, 0 to 3; an index past them gives an empty text.
    EXPECT_EQ(StatText::PotionLine(p, 4), "");
    EXPECT_EQ(CharcterStats::Detail(row, 10, Points(4, 3, 1, 1)).atk, 56);
    EXPECT_FLOAT_EQ(p.atkFill, 56.5f / 1000.0f);
}

TEST(CharcterStats, TheEncyclopediaCutsTheWholeSumAtLevelOneHundred) {
    const ST_CHAR_DETAIL row = Row({100, 12.345f, 20, 0.5f, 10, 0.255f, 1.2f, 0.008f});
    // No potion points go in. HP is 100 + 1234.5, attack 20 + 50 and defence 10 + 25.5.
    const StatSheet s = CharcterStats::AtMaxLevel(row);
    EXPECT_EQ(s.hp, 1334);  // trunc(1334.5)
    EXPECT_EQ(s.atk, 70);
    EXPECT_EQ(s.vit, 35);  // trunc(35.5)
    EXPECT_EQ(StatText::OneDecimal(s.spd), "2.0");
    EXPECT_FLOAT_EQ(s.hpFill, 1334.5f / 9999.0f) << "the gauge takes the sum before the cut";
    EXPECT_FLOAT_EQ(s.vitFill, 35.5f / 500.0f);
    EXPECT_FLOAT_EQ(s.spdFill, 1.0f);
}

}  // namespace
}  // namespace dg
