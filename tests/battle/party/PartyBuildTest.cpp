/*
 * Checks how a member's battle stats are worked out from a master row, the player's character
 * record and an optional weapon with its level. PartyBuild::Compute adds base values, level
 * growth, bought points and weapon terms, truncates and then caps; the tests trace each of these,
 * up to inputs at the int limits. PartyBuild::BringInRange is the separate step that corrects the
 * records themselves and reports what it changed. The closing tests cover two small lookups, for
 * the sensor choice and for element relations.
 */
#include "battle/party/PartyBuild.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "battle/enemies/ElementRelation.h"
#include "core/master/ST_CHAR_DETAIL.h"
#include "core/master/ST_WEPON_DETAIL.h"
#include "core/records/CharcterData.h"

namespace dg {
namespace {

// Sets only the base values; growth per level and the passive keep their defaults, so a test that
// needs them assigns them afterwards.
ST_CHAR_DETAIL Row(int hp, int atk, int vit, float spd) {
    ST_CHAR_DETAIL r;
    r.BaseHp = hp;
    r.BaseAtk = atk;
    r.BaseVit = vit;
    r.BaseAtkSpd = spd;
    return r;
}

// The luck argument is stored in m_Mult, the field from which Compute takes LUC.
CharcterData Char(int lv, int luck = 1) {
    CharcterData c;
    c.m_LV = lv;
    c.m_Mult = luck;
    return c;
}

TEST(PartyBuild, CapsAndRounding) {
    struct Case {
        const char* name;
        ST_CHAR_DETAIL r;
        // Inputs come first, expected results second. An HP point is worth 10, so 9000 + 100 x 10
        // = 10000 is capped to 9999. ATK and VIT points are worth a half each and truncate: 3
        // points add 1, giving 10 + 1 = 11, and 5 points add 2.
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
        // Level 0 and no weapon leave just the base values and the points, so each row tests one
        // cap or rounding.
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
    // 1.36 x 10 = 13.6 is truncated to 13, so ATK is 33. The expectation repeats the float
    // arithmetic to get the same rounding as the build.
    EXPECT_EQ(s.ATK, 20 + static_cast<int>(1.36f * 10.0f));
    // Each speed point is worth 0.002, and there are none here. The sum, 0.79, is below 1, so the
    // cap leaves it as it is.
    EXPECT_FLOAT_EQ(s.SPD, (0.76f + 0.003f * 10.0f) + 0.0f * 0.002f);
    EXPECT_FLOAT_EQ(PartyBuild::CapSpeed(0.9f), 0.9f);
    // Only the part above 1 is halved, 1.4 becoming 1.2, and the result is then held at 1.5: 3.0
    // would halve to 2.0 and is cut back.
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
    // The weapon brings its base of 5 plus 1.5 x 10 = 15 for its own level, so ATK is 40. The
    // character's level plays no part in the weapon's growth.
    EXPECT_EQ(s.ATK, 20 + 5 + 15);
    EXPECT_FLOAT_EQ(s.SPD, 0.5f);
    s = PartyBuild::Compute(r, Char(1), &q, 20);
    // The weapon's speed is added before the cap, so 1.0 + 0.5 = 1.5 comes out as 1.25.
    EXPECT_FLOAT_EQ(s.SPD, PartyBuild::CapSpeed(1.0f + 0.5f));
    // Passive 43 multiplies every weapon term by 1.2 before truncating.
    r.PusibSkill = 43;
    s = PartyBuild::Compute(r, Char(1), &q, 10);
    EXPECT_EQ(s.MAXHP, 100 + 12);
    EXPECT_EQ(s.ATK, 20 + static_cast<int>(1.2f * 20.0f));
    // 1.2 x 3 = 3.6 truncates to 3, so VIT is 13; the booster touches the weapon's share and not
    // the character's own 10.
    EXPECT_EQ(s.VIT, 10 + static_cast<int>(1.2f * 3.0f));
}

// Values a damaged save or run file can hold, at the int limits, fed to the build under the sanitizers:
// every sum saturates, the caps hold, and nothing wraps.
TEST(PartyBuild, ValuesAtTheIntLimitsSaturate) {
    // With level 1 and weapon level 1 the untouched results are HP 100 + 2.5 + 10 + 5 = 117 after
    // truncation, ATK 22, VIT 12 and speed 0.503. Rows repeat these for each stat their extreme
    // input does not reach.
    ST_CHAR_DETAIL r = Row(100, 20, 10, 0.5f);
    r.BiasHp = 2.5f;
    r.BiasAtk = 1.5f;
    r.BiasVit = 1.0f;
    r.BiasAtkSpd = 0.003f;
    ST_WEPON_DETAIL q;
    q.BaseHp = 10;
    q.BiasHp = 5.0f;
    q.BiasAtk = 1.0f;
    q.BiasVit = 1.0f;
    q.BiasAtkSpd = 0.01f;
    constexpr int LOW = INT_MIN;  // far below zero, however the sum lands
    struct Case {
        const char* name;
        // Pushes one or more fields of an otherwise ordinary level 1 record to a limit before the
        // build runs.
        std::function<void(CharcterData&)> set;
        int wLV;
        int maxhp, atk, vit;
        // An expected speed of 0 stands for zero or anything below it, as LOW does for the whole
        // numbers.
        float spd;
        int luc;
    } cases[] = {
        {"HP points at the top", [](CharcterData& c) { c.m_HPP = INT_MAX; }, 1, 9999, 22, 12, 0.503f, 1},
        {"HP points at the bottom", [](CharcterData& c) { c.m_HPP = INT_MIN; }, 1, LOW, 22, 12, 0.503f, 1},
        {"attack points at the top", [](CharcterData& c) { c.m_ATKP = INT_MAX; }, 1, 117, 1000, 12, 0.503f,
         1},
        {"defence points at the bottom", [](CharcterData& c) { c.m_VITP = INT_MIN; }, 1, 117, 22, LOW, 0.503f,
         1},
        {"speed points at the top", [](CharcterData& c) { c.m_SPDP = INT_MAX; }, 1, 117, 22, 12, 1.5f, 1},
        {"level at the top", [](CharcterData& c) { c.m_LV = INT_MAX; }, 1, 9999, 1000, 500, 1.5f, 1},
        {"level at the bottom", [](CharcterData& c) { c.m_LV = INT_MIN; }, 1, LOW, LOW, LOW, 0.0f, 1},
        {"weapon level at the top", [](CharcterData&) {}, INT_MAX, 9999, 1000, 500, 1.5f, 1},
        {"weapon level at the bottom", [](CharcterData&) {}, INT_MIN, LOW, LOW, LOW, 0.0f, 1},
        {"luck at the top", [](CharcterData& c) { c.m_Mult = INT_MAX; }, 1, 117, 22, 12, 0.503f, 99},
        {"everything at the top",
         [](CharcterData& c) { c.m_LV = c.m_HPP = c.m_ATKP = c.m_VITP = c.m_SPDP = c.m_Mult = INT_MAX; },
         INT_MAX, 9999, 1000, 500, 1.5f, 99},
    };
    // LOW is a marker and not an exact expectation: the caps work from above only, so a stat
    // driven downwards stays negative and just its sign is checked.
    const auto expect = [](int got, int want) {
        if (want == LOW) {
            EXPECT_LT(got, 0);  // saturated downwards, never wrapped round to a large value
        } else {
            EXPECT_EQ(got, want);
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CharcterData ch = Char(1, 1);
        c.set(ch);
        const MemberStats s = PartyBuild::Compute(r, ch, &q, c.wLV);
        expect(s.MAXHP, c.maxhp);
        expect(s.ATK, c.atk);
        expect(s.VIT, c.vit);
        if (c.spd > 0.0f) {
            EXPECT_FLOAT_EQ(s.SPD, c.spd);
        } else {
            EXPECT_LE(s.SPD, 0.0f);
        }
        EXPECT_EQ(s.LUC, c.luc);
    }
}

// Where the records enter the battle, each field is brought inside its range and named.
TEST(PartyBuild, RecordsAreBroughtInRangeWhereTheyEnter) {
    struct Case {
        const char* name;
        std::function<void(CharcterData&)> set;
        int wLV;
        // A report holds the field's name and the value it had before the correction, so the
        // original number can still be read after the record has changed.
        const char* reported;
        std::function<bool(const CharcterData&, int)> check;
    } cases[] = {
        {"level above 100", [](CharcterData& c) { c.m_LV = INT_MAX; }, 50, "m_LV 2147483647",
         [](const CharcterData& c, int) { return c.m_LV == 100; }},
        {"level 0", [](CharcterData& c) { c.m_LV = 0; }, 50, "m_LV 0",
         [](const CharcterData& c, int) { return c.m_LV == 1; }},
        {"luck below 1", [](CharcterData& c) { c.m_Mult = INT_MIN; }, 50, "m_Mult -2147483648",
         [](const CharcterData& c, int) { return c.m_Mult == 1; }},
        {"HP points past the stock", [](CharcterData& c) { c.m_HPP = INT_MAX; }, 50, "m_HPP 2147483647",
         [](const CharcterData& c, int) { return c.m_HPP == 999999; }},
        {"negative attack points", [](CharcterData& c) { c.m_ATKP = -1; }, 50, "m_ATKP -1",
         [](const CharcterData& c, int) { return c.m_ATKP == 0; }},
        {"defence points past the stock", [](CharcterData& c) { c.m_VITP = 1000000; }, 50, "m_VITP 1000000",
         [](const CharcterData& c, int) { return c.m_VITP == 999999; }},
        {"negative speed points", [](CharcterData& c) { c.m_SPDP = INT_MIN; }, 50, "m_SPDP -2147483648",
         [](const CharcterData& c, int) { return c.m_SPDP == 0; }},
        {"weapon level above 100", [](CharcterData&) {}, INT_MAX, "wepon m_LV 2147483647",
         [](const CharcterData&, int w) { return w == 100; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Level and luck start at 50, well inside their ranges, so the one field a row spoils is
        // the only one that may be reported.
        CharcterData ch = Char(50, 50);
        c.set(ch);
        int wLV = c.wLV;
        // The record and the weapon level are both corrected in place, which is why the level is
        // passed by address.
        const auto fixed = PartyBuild::BringInRange(ch, &wLV);
        // This has to stop the test on failure, because the next line reads the first report.
        ASSERT_EQ(fixed.size(), 1u);
        EXPECT_EQ(fixed[0], c.reported);
        EXPECT_TRUE(c.check(ch, wLV));
    }
    // Inside every range nothing moves; luck 100 stays for the build to read as 99.
    CharcterData ch = Char(100, 100);
    // These are the highest accepted values, so the upper bounds are inclusive: 100 for the level
    // and 999999 for points.
    ch.m_HPP = ch.m_ATKP = ch.m_VITP = ch.m_SPDP = 999999;
    const CharcterData before = ch;
    // Null stands for a member without a weapon level to check.
    EXPECT_TRUE(PartyBuild::BringInRange(ch, nullptr).empty());
    EXPECT_EQ(ch, before);
}

TEST(PartyBuild, SensorPlaces) {
    EXPECT_TRUE(PartyBuild::UsesNearSensor(1, 0));
    // For a first argument of 4 the second one decides: 62 uses the near sensor and 63 does not.
    EXPECT_TRUE(PartyBuild::UsesNearSensor(4, 62));
    EXPECT_FALSE(PartyBuild::UsesNearSensor(4, 63));
    EXPECT_FALSE(PartyBuild::UsesNearSensor(2, 0));
    EXPECT_FALSE(PartyBuild::UsesNearSensor(3, 0));
}

TEST(ElementRelation, TableAndWeponBonus) {
    // The side being hit comes first and the attacker second. Swapping them changes the result
    // from 1.0 to -0.5, so callers must keep the order.
    EXPECT_FLOAT_EQ(ElementRelation::Check(0, 2), 1.0f);   // fire hit by water
    EXPECT_FLOAT_EQ(ElementRelation::Check(2, 0), -0.5f);  // water hit by fire
    EXPECT_FLOAT_EQ(ElementRelation::Check(3, 4), 1.0f);
    EXPECT_FLOAT_EQ(ElementRelation::Check(5, 0), 0.0f);
    // An element of -1 is accepted and gives no bonus or penalty, so it needs no check before the
    // call.
    EXPECT_FLOAT_EQ(ElementRelation::Check(-1, 0), 0.0f);
    EXPECT_FLOAT_EQ(ElementRelation::WeponBonus(215, 0), 0.2f);  // frost rod on fire
    // The same weapon gives 0.2 against element 5 and nothing against element 0, so the bonus
    // depends on the pair and not on the weapon alone.
    EXPECT_FLOAT_EQ(ElementRelation::WeponBonus(95, 0), 0.0f);
    EXPECT_FLOAT_EQ(ElementRelation::WeponBonus(95, 5), 0.2f);
    EXPECT_FLOAT_EQ(ElementRelation::WeponBonus(0, 5), 0.0f);
    EXPECT_FLOAT_EQ(ElementRelation::WeponBonus(4, 4), 0.2f);  // dark warrior on light
    EXPECT_FLOAT_EQ(ElementRelation::WeponBonus(216, -1), 0.0f);
}

}  // namespace
}  // namespace dg
