/*
 * Checks what an enemy's hit does to a party member and which member a pick lands on. Random draws
 * come from a script: a test pushes the draws it expects, calls PartyDamage and compares the
 * result. Where a test ends with Remaining() at 0, the number of draws is pinned down too, so an
 * extra or dropped roll fails even if the result is right.
 */
#include "battle/party/PartyDamage.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "battle/party/EN_PUSIB_SKILL.h"
#include "battle/party/EN_WPN_SKILL.h"
#include "battle/party/ST_PARTY_PRM.h"
#include "platform/util/Random.h"
#include "platform/util/ScriptedRandom.h"

namespace dg {
namespace {

constexpr int NONE = -1, FIRE = 0, LEAF = 1, WATER = 2, DARK = 3, LIGHT = 4, ALL = 5;
constexpr int WAR = 1, WIZ = 2, MONK = 3, THIEF = 4;

constexpr int P(EN_PUSIB_SKILL s) {
    return static_cast<int>(s);
}
constexpr int W(EN_WPN_SKILL s) {
    return static_cast<int>(s);
}

// random draws through the pointer to script, so the two must live together; script is declared
// first and is therefore destroyed last.
struct Scripted {
    ScriptedRandom script{[](const std::string& m) { ADD_FAILURE() << m; }};
    Random random;
    Scripted() { random.SetSource(&script); }
};

struct HitCase {
    const char* name;
    int memberZokusei;
    int attacker;
    int wpn;
    int passive;  // both the record's and the copy's
    bool atkStance;
    float buffVit;
    int expected;
};

// dmg 100 on VIT 50 in single precision, no critical.
TEST(PartyDamage, HitTable) {
    // The stance and VIT rows follow 100 x 30 / (50 x (k + buffVit)), with k = 1 in attack, 2 in
    // defence and 3 in defence with the strong weapon. A buff of 0.5 is added to k, not
    // multiplied: 3000 / 75 = 40 in attack, 3000 / 125 = 24 in defence.
    const HitCase cases[] = {
        {"attack stance", ALL, ALL, 0, 0, true, 0.0f, 60},
        {"defence stance", ALL, ALL, 0, 0, false, 0.0f, 30},
        {"strong defence weapon", ALL, ALL, W(EN_WPN_SKILL::EN206_SP_VIT), 0, false, 0.0f, 20},
        {"strong defence weapon in attack stance", ALL, ALL, W(EN_WPN_SKILL::EN206_SP_VIT), 0, true, 0.0f,
         60},
        {"halved by the adam", ALL, ALL, 0, P(EN_PUSIB_SKILL::EN76_ADAM), true, 0.0f, 30},
        {"water on fire", FIRE, WATER, 0, 0, true, 0.0f, 120},
        {"fire on water", WATER, FIRE, 0, 0, true, 0.0f, 30},
        {"ward and passive against fire", LEAF, FIRE, W(EN_WPN_SKILL::EN141_FIRE_VIT_WAR2THE),
         P(EN_PUSIB_SKILL::EN47_VIT_FIRE10), true, 0.0f, 101},  // f is 1.6999999 in float
        {"neither ward matches water", LEAF, WATER, W(EN_WPN_SKILL::EN141_FIRE_VIT_WAR2THE),
         P(EN_PUSIB_SKILL::EN47_VIT_FIRE10), true, 0.0f, 30},
        {"light ward floors at 0.2", ALL, LIGHT, 0, P(EN_PUSIB_SKILL::EN39_LIGHT_VIT_50), true, 0.0f, 12},
        {"dark and light", DARK, LIGHT, 0, 0, true, 0.0f, 120},
        {"no attacker element", FIRE, NONE, W(EN_WPN_SKILL::EN141_FIRE_VIT_WAR2THE), 0, true, 0.0f, 60},
        {"vit down", ALL, ALL, 0, 0, true, -0.5f, 120},
        {"vit up", ALL, ALL, 0, 0, true, 0.5f, 40},
        {"vit up in defence", ALL, ALL, 0, 0, false, 0.5f, 24},
    };
    for (const auto& c : cases) {
        Scripted s;
        s.script.PushUnit(0.5f);  // no critical
        ST_PARTY_PRM p;
        p.VIT = 50;
        p.BuffVit = c.buffVit;
        p.ModeAtk = c.atkStance;
        p.WpnSkill = c.wpn;
        p.PushibSkill = c.passive;
        const PartyHit hit = PartyDamage::Compute(p, c.memberZokusei, c.passive, 100, c.attacker, s.random);
        EXPECT_EQ(hit.damage, c.expected) << c.name;
        EXPECT_FALSE(hit.critical) << c.name;
    }
    // This tolerates a few float steps, but the table's 101 does not: 60 x 1.6999999 falls just
    // below 102 and is truncated. Computing the factor in another precision could break that row
    // and still pass here.
    EXPECT_FLOAT_EQ(PartyDamage::Factor(LEAF, W(EN_WPN_SKILL::EN141_FIRE_VIT_WAR2THE),
                                        P(EN_PUSIB_SKILL::EN47_VIT_FIRE10), FIRE),
                    1.7f);
}

TEST(PartyDamage, CriticalsAndTheirImmunity) {
    Scripted s;
    ST_PARTY_PRM p;
    p.VIT = 50;
    p.PushibSkill = P(EN_PUSIB_SKILL::EN76_ADAM);
    s.script.PushUnit(0.1f);  // u <= 0.1 succeeds
    // The passive argument is 0, so the halving here and the immunity below can only come from the
    // record's PushibSkill.
    PartyHit hit = PartyDamage::Compute(p, ALL, 0, 100, ALL, s.random);
    EXPECT_EQ(hit.damage, 90);  // halved first, then tripled
    EXPECT_TRUE(hit.critical);
    p.PushibSkill = P(EN_PUSIB_SKILL::EN35_CLI_NONE);
    s.script.PushUnit(0.0f);
    hit = PartyDamage::Compute(p, ALL, 0, 100, ALL, s.random);
    EXPECT_EQ(hit.damage, 60);
    EXPECT_FALSE(hit.critical);
    // The immune hit used up its 0.0 as well, so immunity does not shift the draws that follow.
    EXPECT_EQ(s.script.Remaining(), 0u);
}

TEST(PartyDamage, DegenerateDefenceSaturates) {
    // With no defence, 100 / 0 saturates and 0 / 0 has to come out as 0. The last case is finite,
    // 6 x 10^10, but beyond int, where a plain cast from float would be undefined.
    EXPECT_EQ(PartyDamage::Formula(1.0f, 100, 0, 0.0f, 1), INT_MAX);
    EXPECT_EQ(PartyDamage::Formula(1.0f, 0, 0, 0.0f, 1), 0);
    EXPECT_EQ(PartyDamage::Formula(2.0f, 1000000000, 1, 0.0f, 1), INT_MAX);
}

std::array<ST_PARTY_PRM, 4> Party(std::array<int, 4> jobs) {
    std::array<ST_PARTY_PRM, 4> pp{};
    for (std::size_t i = 0; i < 4; ++i) {
        pp[i].Job = jobs[i];
        pp[i].HP = 100;
    }
    return pp;
}

TEST(PartyDamage, TargetChoice) {
    {  // a taunting weapon draws the hit, one chance per holder
        Scripted s;
        auto pp = Party({WAR, WIZ, THIEF, MONK});
        pp[1].WpnSkill = pp[3].WpnSkill = W(EN_WPN_SKILL::EN207_TARGET);
        // Both holders roll, even though the first already succeeded: 0.95 passes, 0.96 fails.
        // PushInt(0) then picks from the successes, here member 1 alone.
        s.script.PushUnit(0.95f).PushUnit(0.96f).PushInt(0);
        EXPECT_EQ(PartyDamage::PickTarget(pp, s.random), 1);
        // both miss: the rows decide
        s.script.PushUnit(0.99f).PushUnit(0.99f).PushUnit(0.2f).PushInt(1);
        EXPECT_EQ(PartyDamage::PickTarget(pp, s.random), 2);
        EXPECT_EQ(s.script.Remaining(), 0u);
    }
    {  // front row with 0.95, back row otherwise; the back-fire passive fights from the back
        Scripted s;
        auto pp = Party({WAR, WIZ, THIEF, MONK});
        pp[2].PushibSkill = P(EN_PUSIB_SKILL::EN17_BACK_FIRE);
        s.script.PushUnit(0.95f).PushInt(0);
        EXPECT_EQ(PartyDamage::PickTarget(pp, s.random), 0);
        s.script.PushUnit(0.951f).PushInt(1);  // back row: 1, 2, 3
        EXPECT_EQ(PartyDamage::PickTarget(pp, s.random), 2);
        // the front row gone: the back row takes the hit
        pp[0].HP = 0;
        // 0.1 still asks for the front row, but it is empty, so index 2 counts in 1, 2, 3.
        s.script.PushUnit(0.1f).PushInt(2);
        EXPECT_EQ(PartyDamage::PickTarget(pp, s.random), 3);
        for (auto& m : pp) {
            m.HP = 0;
        }
        s.script.PushUnit(0.1f);
        EXPECT_EQ(PartyDamage::PickTarget(pp, s.random), -1);
        // a dead taunter draws nothing
        pp[1].WpnSkill = W(EN_WPN_SKILL::EN207_TARGET);
        // One draw is enough: a dead holder gets no taunt roll, and with nobody living no pick
        // follows the row roll.
        s.script.PushUnit(0.1f);
        EXPECT_EQ(PartyDamage::PickTarget(pp, s.random), -1);
        EXPECT_EQ(s.script.Remaining(), 0u);
    }
}

TEST(PartyDamage, RandomPickers) {
    Scripted s;
    auto pp = Party({WAR, WAR, WAR, WAR});
    pp[0].HP = 0;
    pp[2].HP = -5;
    pp[3].BuffPoizon = 66;
    // A scripted integer is an index into the candidates in party order, not a member number.
    s.script.PushInt(1);
    EXPECT_EQ(PartyDamage::RandomLiving(pp, s.random), 3);  // living: 1, 3
    s.script.PushInt(0);
    // The second argument leaves one member out, and -1 leaves out nobody. HP below 0 counts as
    // dead, and a single candidate still costs a draw.
    EXPECT_EQ(PartyDamage::RandomDead(pp, 0, s.random), 2);  // dead but 0: 2
    s.script.PushInt(1);
    EXPECT_EQ(PartyDamage::RandomDead(pp, -1, s.random), 2);
    s.script.PushInt(0);
    EXPECT_EQ(PartyDamage::RandomDead(pp, 2, s.random), 0);
    s.script.PushInt(0);
    EXPECT_EQ(PartyDamage::RandomPoisoned(pp, s.random), 3);
    pp[3].HP = 0;
    EXPECT_EQ(PartyDamage::RandomPoisoned(pp, s.random), -1);  // poisoned but dead; no draw
    s.script.PushInt(0);
    EXPECT_EQ(PartyDamage::RandomLiving(pp, s.random), 1);
    EXPECT_EQ(s.script.Remaining(), 0u);
}

}  // namespace
}  // namespace dg
