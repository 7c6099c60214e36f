/*
 * Pins the arithmetic that turns a character row, its saved growth and an optional weapon into
 * battle stats, and with it the sensor choice and the element table. Row and Char fill in just the
 * basic inputs, so a case shows the terms it is about. Several expected values repeat the float
 * expression instead of a rounded decimal, because the place where a value is cut to int decides
 * the last point.
 */
#include "battle/PartyBuild.h"

#include <gtest/gtest.h>

#include "battle/ElementRelation.h"
#include "core/master/ST_CHAR_DETAIL.h"
#include "core/master/ST_WEPON_DETAIL.h"
#include "core/records/CharcterData.h"

namespace dg {
namespace {

// The growth per level keeps the struct's default; tests that need it set the Bias fields
// themselves.
ST_CHAR_DETAIL Row(int hp, int atk, int vit, float spd) {
    ST_CHAR_DETAIL r;
    r.BaseHp = hp;
    r.BaseAtk = atk;
    r.BaseVit = vit;
    r.BaseAtkSpd = spd;
    return r;
}

CharcterData Char(int lv, int luck = 1) {
    CharcterData c;
    c.m_LV = lv;
    c.m_Mult = luck;
    return c;
}

TEST(PartyBuild, CapsAndRounding) {
    // A point of hpp is worth 10 HP, so 9000 + 100 x 10 = 10000 is cut to 9999, while 8999 gives
    // exactly 9999. Two points of atkp or vitp make one point, with the odd one lost: 10 + 3/2 =
    // 11 and 10 + 5/2 = 12.
    struct Case {
        const char* name;
        ST_CHAR_DETAIL r;
        int hpp, atkp, vitp, luck;
        int maxhp, atk, vit, luc;
    } cases[] = {
        {"plain", Row(100, 20, 10, 0.8f), 0, 0, 0, 1, 100, 20, 10, 1},
        {"hp 10000 caps to 9999", Row(9000, 1, 1, 0.5f), 100, 0, 0, 1, 9999, 1, 1, 1},
        {"hp 9999 stays", Row(8999, 1, 1, 0.5f), 100, 0, 0, 1, 9999, 1, 1, 1},
        {"atk 1001 caps", Row(1, 1001, 1, 0.5f), 0, 0, 0, 1, 1, 1000, 1, 1},
        {"atk 1000 stays", Row(1, 999, 1, 0.5f), 0, 2, 0, 1, 1, 1000, 1, 1},
        {"vit 501 caps", Row(1, 1, 500, 0.5f), 0, 0, 3, 1, 1, 1, 500, 1},
        {"potion halves truncate", Row(1, 10, 10, 0.5f), 0, 3, 5, 1, 1, 11, 12, 1},
        {"luck 99 stays", Row(1, 1, 1, 0.5f), 0, 0, 0, 99, 1, 1, 1, 99},
        {"luck 100 becomes 99", Row(1, 1, 1, 0.5f), 0, 0, 0, 100, 1, 1, 1, 99},
    };
    for (const auto& c : cases) {
        // Level 0 keeps growth out of these cases.
        CharcterData ch = Char(0, c.luck);
        ch.m_HPP = c.hpp;
        ch.m_ATKP = c.atkp;
        ch.m_VITP = c.vitp;
        const MemberStats s = PartyBuild::Compute(c.r, ch, nullptr, 0);
        EXPECT_EQ(s.MAXHP, c.maxhp) << c.name;
        EXPECT_EQ(s.ATK, c.atk) << c.name;
        EXPECT_EQ(s.VIT, c.vit) << c.name;
        EXPECT_EQ(s.LUC, c.luc) << c.name;
    }
}

TEST(PartyBuild, LevelGrowthAndSpeed) {
    ST_CHAR_DETAIL r = Row(100, 20, 10, 0.76f);
    r.BiasHp = 2.5f;
    r.BiasAtk = 1.36f;
    r.BiasAtkSpd = 0.003f;
    const MemberStats s = PartyBuild::Compute(r, Char(10), nullptr, 0);
    EXPECT_EQ(s.MAXHP, 125);
    // 1.36 x 10 = 13.6 is cut to 13 before it is added, which gives 33.
    EXPECT_EQ(s.ATK, 20 + static_cast<int>(1.36f * 10.0f));
    EXPECT_FLOAT_EQ(s.SPD, (0.76f + 0.003f * 10.0f) + 0.0f * 0.002f);
    EXPECT_FLOAT_EQ(PartyBuild::CapSpeed(0.9f), 0.9f);
    // Speed above 1 counts half, and the result ends at 1.5: 1.4 becomes 1.2, 2.0 becomes 1.5, and
    // 3.0 would be 2.0 but stays at 1.5.
    EXPECT_FLOAT_EQ(PartyBuild::CapSpeed(1.4f), 1.0f + (1.4f - 1.0f) * 0.5f);
    EXPECT_FLOAT_EQ(PartyBuild::CapSpeed(2.0f), 1.5f);
    EXPECT_FLOAT_EQ(PartyBuild::CapSpeed(3.0f), 1.5f);
}

TEST(PartyBuild, WeponTermsAndTheBooster) {
    ST_WEPON_DETAIL q;
    q.BaseHp = 10;
    q.BaseAtk = 5;
    q.BaseVit = 3;
    q.BiasAtk = 1.5f;
    q.BaseAtkSpd = 0.3f;
    q.BiasAtkSpd = 0.05f;
    ST_CHAR_DETAIL r = Row(100, 20, 10, 0.5f);
    // Weapon speed 0.3 + 0.05 x 10 = 0.8 adds nothing; at level 20 it is 1.3 and adds 1.
    MemberStats s = PartyBuild::Compute(r, Char(1), &q, 10);
    EXPECT_EQ(s.MAXHP, 110);
    EXPECT_EQ(s.ATK, 20 + 5 + 15);
    EXPECT_FLOAT_EQ(s.SPD, 0.5f);
    s = PartyBuild::Compute(r, Char(1), &q, 20);
    // The cap applies to the sum: 1.0 + 0.5 = 1.5 comes out as 1.25.
    EXPECT_FLOAT_EQ(s.SPD, PartyBuild::CapSpeed(1.0f + 0.5f));
    // Passive 43 multiplies every weapon term by 1.2 before truncating.
    r.PusibSkill = 43;
    s = PartyBuild::Compute(r, Char(1), &q, 10);
    EXPECT_EQ(s.MAXHP, 100 + 12);
    // The weapon's 5 + 15 is summed before the factor and cut once, so attack is 20 + 24 = 44.
    // Vitality gets 3.6 cut to 3, which makes 13.
    EXPECT_EQ(s.ATK, 20 + static_cast<int>(1.2f * 20.0f));
    EXPECT_EQ(s.VIT, 10 + static_cast<int>(1.2f * 3.0f));
}

TEST(PartyBuild, SensorPlaces) {
    EXPECT_TRUE(PartyBuild::UsesNearSensor(1, 0));
    // For a first argument of 4 the second one decides, and the border lies between 62 and 63.
    EXPECT_TRUE(PartyBuild::UsesNearSensor(4, 62));
    EXPECT_FALSE(PartyBuild::UsesNearSensor(4, 63));
    EXPECT_FALSE(PartyBuild::UsesNearSensor(2, 0));
    EXPECT_FALSE(PartyBuild::UsesNearSensor(3, 0));
}

TEST(ElementRelation, TableAndWeponBonus) {
    EXPECT_FLOAT_EQ(ElementRelation::Check(0, 2), 1.0f);   // fire hit by water
    EXPECT_FLOAT_EQ(ElementRelation::Check(2, 0), -0.5f);  // water hit by fire
    EXPECT_FLOAT_EQ(ElementRelation::Check(3, 4), 1.0f);
    EXPECT_FLOAT_EQ(ElementRelation::Check(5, 0), 0.0f);
    // An element of -1 must give a neutral 0 and not reach into the table.
    EXPECT_FLOAT_EQ(ElementRelation::Check(-1, 0), 0.0f);
    EXPECT_FLOAT_EQ(ElementRelation::WeponBonus(215, 0), 0.2f);  // frost rod on fire
    // The same weapon id can give a bonus or none: 95 earns 0.2 against element 5 and nothing
    // against 0.
    EXPECT_FLOAT_EQ(ElementRelation::WeponBonus(95, 0), 0.0f);
    EXPECT_FLOAT_EQ(ElementRelation::WeponBonus(95, 5), 0.2f);
    EXPECT_FLOAT_EQ(ElementRelation::WeponBonus(0, 5), 0.0f);
    EXPECT_FLOAT_EQ(ElementRelation::WeponBonus(4, 4), 0.2f);  // dark warrior on light
    EXPECT_FLOAT_EQ(ElementRelation::WeponBonus(216, -1), 0.0f);
}

}  // namespace
}  // namespace dg
