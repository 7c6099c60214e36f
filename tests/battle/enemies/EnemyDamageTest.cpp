/*
 * Checks how a party member's hit on an enemy turns into damage, from the bare formula up to whole
 * normal and skill hits. Members and party powers are built by hand, and a scripted random source
 * supplies the draws in the order the hit takes them. The element factor, element power and
 * critical chance are tested alone first, because NormalHit and SkillHit combine them. Most whole
 * hits use 100 attack against 50 defence, which gives 60 before any factor, so each multiplier can
 * be read off the result.
 */
#include "battle/enemies/EnemyDamage.h"

#include <gtest/gtest.h>

#include <climits>

#include "battle/party/EN_PUSIB_SKILL.h"
#include "battle/party/EN_WPN_SKILL.h"
#include "battle/party/ST_PARTY_PRM.h"
#include "platform/util/Random.h"
#include "platform/util/ScriptedRandom.h"

namespace dg {
namespace {

// ALL and NONE are different things: ALL is the element of non-elemental members and enemies,
// while NONE marks a skill that brings no element.
constexpr int FIRE = 0, LEAF = 1, WATER = 2, DARK = 3, LIGHT = 4, ALL = 5, NONE = -1;

// Both buffs are set to 1 so that they leave the damage unscaled; a test then sets just the
// passive, weapon or second element it is about.
ST_PARTY_PRM Member(int atk, int zokusei) {
    ST_PARTY_PRM p;
    p.ATK = atk;
    p.Zokusei = zokusei;
    p.BUFF = 1.0f;
    p.BossBuff = 1.0f;
    return p;
}

// One call of the formula and its result. With 100 attack and 50 defence, 100 / 50 x 30 = 60,
// which E and the bias then multiply.
struct FormulaCase {
    const char* name;
    float E;
    int bias;
    float A;
    int atk;
    int vit;
    int expected;
};

// Worked cases in single precision; the order of the products decides the last bits.
TEST(EnemyDamageFormula, SinglePrecisionCases) {
    // Defence zero divides to infinity and zero over zero to NaN. Converting either straight to
    // int is undefined in C++, so the formula has to settle both before the cast: INT_MAX for the
    // first, 0 for the second.
    const FormulaCase cases[] = {
        {"plain non-elemental", 1.0f, 1, 1.0f, 100, 50, 60},
        {"rule bias ten", 1.0f, 10, 1.0f, 100, 50, 600},
        {"element beaten", 2.0f, 1, 1.0f, 100, 50, 120},
        {"element resisted", 0.5f, 1, 1.0f, 100, 50, 30},
        {"power with fractions", 1.2f, 1, 1.45f, 137, 23, 310},  // 1.2*((1.45*137/23)*30) = 310.9...
        {"truncates toward zero", 1.0f, 1, 1.0f, 1, 3, 10},
        {"negative power", 1.0f, 1, -0.5f, 100, 50, -30},
        {"defence zero saturates", 1.0f, 1, 1.0f, 100, 0, INT_MAX},
        {"zero over zero is no damage", 1.0f, 1, 0.0f, 0, 0, 0},
        {"large stays whole", 3.0f, 10, 3.0f, 1000, 1, 2700000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EnemyDamage::Formula(c.E, c.bias, c.A, c.atk, c.vit), c.expected) << c.name;
    }
    // The order written: (E x bias) x (((A x ATK) / VIT) x 30), all float.
    const float a = 1.15f, e = 1.7f;
    const int atk = 331, vit = 47;
    // Comes to about 413.05: 1.15 x 331 / 47 x 30 is near 242.97, times 1.7. The cast drops the
    // fraction.
    const float expected = (e * 1.0f) * (((a * static_cast<float>(atk)) / static_cast<float>(vit)) * 30.0f);
    EXPECT_EQ(EnemyDamage::Formula(e, 1, a, atk, vit), static_cast<int>(expected));
}

TEST(EnemyDamage, PlainHitAndCritical) {
    ScriptedRandom script([](const std::string& m) { ADD_FAILURE() << m; });
    script.PushUnit(0.5f).PushUnit(0.05f);  // first hit: no critical (0.5 > 0.1); second: critical
    Random random;
    random.SetSource(&script);
    ST_PARTY_PRM p = Member(100, ALL);
    PartyPowers w;
    EnemyHit first = EnemyDamage::NormalHit(p, ALL, 50, w, EnemyKind::Monster, random);
    EXPECT_EQ(first.damage, 60);
    EXPECT_FALSE(first.critical);
    EnemyHit second = EnemyDamage::NormalHit(p, ALL, 50, w, EnemyKind::Monster, random);
    // A critical triples the damage, 60 x 3 = 180.
    EXPECT_EQ(second.damage, 180);
    EXPECT_TRUE(second.critical);
    // The bias multiplies the damage, 60 x 10 = 600; the draw of 0.9 keeps this hit from being
    // critical.
    w.m_ZokuseiBias = 10;
    script.PushUnit(0.9f);
    EXPECT_EQ(EnemyDamage::NormalHit(p, ALL, 50, w, EnemyKind::Monster, random).damage, 600);
}

TEST(EnemyDamage, CriticalChances) {
    ST_PARTY_PRM p = Member(100, ALL);
    struct Case {
        int passive;
        int wepon;
        float chance;
    } cases[] = {
        {0, 0, 0.1f},
        {0, static_cast<int>(EN_WPN_SKILL::EN201_CLIT_THE), 0.25f},
        {static_cast<int>(EN_PUSIB_SKILL::EN41_GLIFON), static_cast<int>(EN_WPN_SKILL::EN201_CLIT_THE), 0.3f},
        {static_cast<int>(EN_PUSIB_SKILL::EN76_ADAM), 0, 0.6f},
        {static_cast<int>(EN_PUSIB_SKILL::EN74_BERY), 0, 0.4f},
    };
    // The bonuses add to a base of 0.1: the weapon brings 0.15, and the passive in the third case
    // another 0.05, making 0.3.
    for (const auto& c : cases) {
        p.PushibSkill = c.passive;
        p.WpnSkill = c.wepon;
        EXPECT_FLOAT_EQ(EnemyDamage::CriticalChance(p), c.chance) << c.passive << "/" << c.wepon;
    }
    // The loop leaves its last passive on the member, and its bonus would be added here too.
    // Without it the skill's own 0.2 joins the base and the weapon's 0.15, giving 0.45.
    p.PushibSkill = 0;
    p.WpnSkill = static_cast<int>(EN_WPN_SKILL::EN201_CLIT_THE);
    EXPECT_FLOAT_EQ(EnemyDamage::SkillCriticalChance(p, 0.2f), 0.1f + (0.2f + 0.15f));
}

TEST(EnemyDamage, OnlyOneElementPowerAndItsOrder) {
    PartyPowers w;
    w.m_DarkPower = 0.15f;
    w.m_FirePower = 0.3f;
    w.m_WaterPower = 0.2f;
    w.m_LightPower = 0.15f;
    ST_PARTY_PRM p = Member(100, FIRE);
    p.SubZokusei = DARK;
    // The main element would give 0.3 and the second 0.15. The answer is 0.15, so dark comes
    // before fire and the two are not summed.
    EXPECT_FLOAT_EQ(EnemyDamage::ElementPowerNormal(p, w, EnemyKind::Monster), 0.15f);
    // A skill without element from a water member: the water power only through the second element.
    ST_PARTY_PRM water = Member(100, WATER);
    EXPECT_FLOAT_EQ(EnemyDamage::ElementPowerSkill(water, NONE, w, EnemyKind::Monster), 0.0f);
    water.SubZokusei = WATER;
    EXPECT_FLOAT_EQ(EnemyDamage::ElementPowerSkill(water, NONE, w, EnemyKind::Monster), 0.2f);
    // Light members add nothing against the boss.
    ST_PARTY_PRM light = Member(100, LIGHT);
    EXPECT_FLOAT_EQ(EnemyDamage::ElementPowerNormal(light, w, EnemyKind::Monster), 0.15f);
    EXPECT_FLOAT_EQ(EnemyDamage::ElementPowerNormal(light, w, EnemyKind::Boss), 0.0f);
}

TEST(EnemyDamage, ElementFactorCases) {
    ST_PARTY_PRM p = Member(100, WATER);
    EXPECT_FLOAT_EQ(EnemyDamage::ElementFactor(p, WATER, FIRE, EnemyKind::Monster), 2.0f);
    EXPECT_FLOAT_EQ(EnemyDamage::ElementFactor(p, WATER, LEAF, EnemyKind::Monster), 0.5f);
    p.WpnSkill = static_cast<int>(EN_WPN_SKILL::EN214_FROST_ROD);
    // The rod raises the 2.0 of a beaten element to 2.2.
    EXPECT_FLOAT_EQ(EnemyDamage::ElementFactor(p, WATER, FIRE, EnemyKind::Monster), 2.2f);
    // Killers: 70 everywhere, 69 only against middle bosses and bosses, 76 against non-elementals.
    p.WpnSkill = 0;
    p.PushibSkill = static_cast<int>(EN_PUSIB_SKILL::EN68_ALL_MAGIC);
    EXPECT_FLOAT_EQ(EnemyDamage::ElementFactor(p, WATER, LEAF, EnemyKind::Monster), 0.5f);
    // The same pairing that stays resisted at 0.5 on an ordinary monster counts as 2.0 here, so
    // the enemy's kind decides.
    EXPECT_FLOAT_EQ(EnemyDamage::ElementFactor(p, WATER, LEAF, EnemyKind::MiddleBoss), 2.0f);
    p.PushibSkill = static_cast<int>(EN_PUSIB_SKILL::EN75_RITTER);
    EXPECT_FLOAT_EQ(EnemyDamage::ElementFactor(p, WATER, ALL, EnemyKind::Monster), 2.0f);
    // A second element skips the killers and adds its own term.
    p.PushibSkill = static_cast<int>(EN_PUSIB_SKILL::EN69_ALL_KILLER);
    p.SubZokusei = LIGHT;
    EXPECT_FLOAT_EQ(EnemyDamage::ElementFactor(p, WATER, DARK, EnemyKind::Monster), 2.0f);
}

TEST(EnemyDamage, InstantDeathDrawsOnlyForItsHolders) {
    ScriptedRandom script([](const std::string& m) { ADD_FAILURE() << m; });
    // At or under the weapon's 0.015, so the hit kills outright. It is the only draw queued: an
    // instant death must not go on to take a critical draw.
    script.PushUnit(0.01f);
    Random random;
    random.SetSource(&script);
    PartyPowers w;
    w.m_DeathPer = 0.015f;
    w.m_SkillDeathPer = 0.02f;
    ST_PARTY_PRM p = Member(100, ALL);
    p.WpnSkill = static_cast<int>(EN_WPN_SKILL::EN200_DEATH);
    EnemyHit hit = EnemyDamage::NormalHit(p, ALL, 50, w, EnemyKind::Monster, random);
    EXPECT_TRUE(hit.instantDeath);
    EXPECT_FLOAT_EQ(hit.dropBias, 0.0f);
    // Bosses are never killed outright: the draw goes to the critical test.
    script.PushUnit(0.01f);
    // The same 0.01 now meets the critical chance of 0.1 and makes a critical hit.
    hit = EnemyDamage::NormalHit(p, ALL, 50, w, EnemyKind::Boss, random);
    EXPECT_FALSE(hit.instantDeath);
    EXPECT_TRUE(hit.critical);
    p.WpnSkill = static_cast<int>(EN_WPN_SKILL::EN217_DROP_UP5);
    p.PushibSkill = static_cast<int>(EN_PUSIB_SKILL::EN21_DEATH);
    // 0.02 is above m_DeathPer and equal to m_SkillDeathPer, and the hit still kills. The drop
    // bias of 0.05 comes from the weapon, which has no part in the kill.
    script.PushUnit(0.02f);
    hit = EnemyDamage::NormalHit(p, ALL, 50, w, EnemyKind::Monster, random);
    EXPECT_TRUE(hit.instantDeath);
    EXPECT_FLOAT_EQ(hit.dropBias, 0.05f);
}

TEST(EnemyDamage, SkillHitSilentEyeAndDarkKing) {
    ScriptedRandom script([](const std::string& m) { ADD_FAILURE() << m; });
    // The first skill hit draws 0.0 and is critical; the second draws 0.99 and is not.
    script.PushUnit(0.0f).PushUnit(0.99f);
    Random random;
    random.SetSource(&script);
    PartyPowers w;
    ST_PARTY_PRM p = Member(100, ALL);
    EnemyHit hit = EnemyDamage::SkillHit(p, ALL, static_cast<int>(EN_PUSIB_SKILL::EN10_SIRENT_EYE), 0.0f,
                                         0.0f, ALL, 50, w, EnemyKind::Monster, random);
    // Nine times the plain 60 is 540, three times what an ordinary critical gives.
    EXPECT_EQ(hit.damage, 60 * 9);
    hit = EnemyDamage::SkillHit(p, ALL, static_cast<int>(EN_PUSIB_SKILL::EN06_DARK_KING), 1.0f, 0.0f, LIGHT,
                                50, w, EnemyKind::Monster, random);
    // Against a light enemy the factor is 1.5 and the power 2, so 1.5 x (2 x 100 / 50 x 30) = 180
    // without a critical.
    EXPECT_EQ(hit.damage, EnemyDamage::Formula(1.5f, 1, 2.0f, 100, 50));
}

}  // namespace
}  // namespace dg
