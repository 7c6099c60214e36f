/*
 * Checks the rules behind party skills by feeding fixed inputs to SkillRules and comparing what
 * comes back. Most tests loop over a table in which a row holds the arguments and the expected
 * result, so a new case is normally one more row. The calls are static and work on plain numbers
 * and ST_PARTY_PRM values, so no engine, scene or random source is set up. Powers travel as
 * factors in the strike tests and are then sorted by Dispatch into the fields of a SkillHitCall.
 */
#include "battle/party/SkillRules.h"

#include <gtest/gtest.h>

#include "battle/party/EN_BUFF_TYPE.h"
#include "battle/party/EN_PUSIB_SKILL.h"
#include "battle/party/EN_SKILL_EF_TYPE.h"
#include "battle/party/EN_WPN_SKILL.h"
#include "battle/party/ST_PARTY_PRM.h"

namespace dg {
namespace {

using T = EN_SKILL_EF_TYPE;

// A scoped enum does not convert to int by itself, and the case tables and SkillRules both take
// the type as an int.
constexpr int TY(T t) {
    return static_cast<int>(t);
}

TEST(SkillRules, StrikePowers) {
    ST_PARTY_PRM caster;
    caster.MAXHP = 1000;
    caster.HP = 500;  // exactly half: no revenge
    const int revenge = static_cast<int>(EN_PUSIB_SKILL::EN11_REVENGE);
    struct Case {
        int type, slot, max, hp, passive;
        float expected;
    } cases[] = {
        {TY(T::EN01_ZOKUSEI_ATK), 1, 150, 500, revenge, 1.5f},
        {TY(T::EN01_ZOKUSEI_ATK), 1, 150, 499, revenge, 1.5f + 5.0f},
        {TY(T::EN01_ZOKUSEI_ATK), 2, 150, 499, revenge, 1.5f + 1.0f},
        {TY(T::EN01_ZOKUSEI_ATK), 1, 150, 499, 0, 1.5f},
        {TY(T::EN18_ATK_AND_BUFF), 1, 150, 1, revenge, 1.5f},  // no passive bonus for 18
        {TY(T::EN03_CLT), 2, 35, 1000, 0, 0.35f},
        {TY(T::EN19_ATK_ABS), 1, 777, 1000, 0, 777.0f},  // fixed damage is Max itself
        {TY(T::EN22_ATK_DEATH), 1, 7, 1000, 0, 0.07f},
    };
    for (const auto& c : cases) {
        // MAXHP stays 1000 for all rows, so 499 is the first HP below half. There, 150 in slot 1
        // gives 1.5 + 5.0 = 6.5, while slot 2 gains just 1.0 and ends at 2.5.
        caster.HP = c.hp;
        EXPECT_FLOAT_EQ(SkillRules::StrikePower(c.type, c.slot, c.max, caster, c.passive), c.expected)
            << c.type << " slot " << c.slot;
    }
    EXPECT_FLOAT_EQ(SkillRules::Power(150), 150.0f / 100.0f);
}

TEST(SkillRules, HealAmounts) {
    const int up = static_cast<int>(EN_WPN_SKILL::EN202_HEAL_UP);
    EXPECT_EQ(SkillRules::HealAmount(0, 150), 150);
    // The heal-up skill adds a fifth: 150 * 1.2 = 180. With skill 0 the amount passes through
    // unchanged.
    EXPECT_EQ(SkillRules::HealAmount(up, 150), 180);
    EXPECT_EQ(SkillRules::HealAmount(up, 7), 8);  // 8.4 truncated
    EXPECT_EQ(SkillRules::HealAmount(up, 0), 0);
}

// The expected value is a member's index, not an HP. Zero and negative HP count as dead, so {10,
// 0, -5, 0} gives 0 although -5 is the smallest number.
TEST(SkillRules, LowestHpSearch) {
    struct Case {
        std::array<int, 4> hp;
        int expected;
    } cases[] = {
        {{100, 50, 50, 80}, 1},                                           // ties: the lowest index
        {{0, 70, 30, 30}, 2},   {{0, 0, 0, 40}, 3}, {{10, 0, -5, 0}, 0},  // the dead are never lower
        {{0, 40, 0, 0}, 1},
    };
    for (const auto& c : cases) {
        std::array<ST_PARTY_PRM, 4> pp{};
        for (std::size_t i = 0; i < 4; ++i) {
            pp[i].HP = c.hp[i];
        }
        EXPECT_EQ(SkillRules::LowestHp(pp), c.expected)
            << c.hp[0] << "," << c.hp[1] << "," << c.hp[2] << "," << c.hp[3];
    }
}

TEST(SkillRules, FormChangeCycle) {
    // -9 is a value the cycle never yields, so an output left unwritten by the first call would
    // fail the checks below.
    int z = -9, form = -9;
    ASSERT_TRUE(SkillRules::FormChange(0, z, form));
    EXPECT_EQ(z, 3);
    EXPECT_EQ(form, 1);
    ASSERT_TRUE(SkillRules::FormChange(3, z, form));
    EXPECT_EQ(z, 4);
    EXPECT_EQ(form, 2);
    ASSERT_TRUE(SkillRules::FormChange(4, z, form));
    EXPECT_EQ(z, 0);
    EXPECT_EQ(form, 0);
    // The accepted inputs are 0, 3 and 4, which lead round as 0, 3, 4, 0. Anything else is refused
    // through the return value.
    for (int other : {1, 2, 5, -1}) {
        EXPECT_FALSE(SkillRules::FormChange(other, z, form)) << other;
    }
}

TEST(SkillRules, HitDispatch) {
    using Op = SkillHitCall::Op;
    struct Case {
        int type;
        EnemyKind kind;
        Op op;
        int dm;
        float per, skillBias, cltBias;
    } cases[] = {
        {TY(T::EN19_ATK_ABS), EnemyKind::Monster, Op::AbsDamege, 300, 0, 0, 0},
        {TY(T::EN19_ATK_ABS), EnemyKind::Boss, Op::AbsDamege, 300, 0, 0, 0},
        {TY(T::EN03_CLT), EnemyKind::MiddleBoss, Op::SkillDamege, 0, 0, 3.0f, 300.5f},
        {TY(T::EN22_ATK_DEATH), EnemyKind::Monster, Op::SkillDeath, 0, 300.5f, 0, 0},
        {TY(T::EN22_ATK_DEATH), EnemyKind::MiddleBoss, Op::AbsDamege, 0, 0, 0, 0},
        {TY(T::EN22_ATK_DEATH), EnemyKind::Boss, Op::SkillDamege, 0, 0, 300.5f, 0},
        {TY(T::EN01_ZOKUSEI_ATK), EnemyKind::Monster, Op::SkillDamege, 0, 0, 300.5f, 0},
        {TY(T::EN18_ATK_AND_BUFF), EnemyKind::Boss, Op::SkillDamege, 0, 0, 300.5f, 0},
    };
    for (const auto& c : cases) {
        // The power has a fraction on purpose. Fixed damage carries it as the int 300, while the
        // float fields keep 300.5, so the row shows which field received it. A death skill turns
        // into zero fixed damage on a middle boss and an ordinary skill hit on a boss.
        const SkillHitCall call = SkillRules::Dispatch(c.type, 300.5f, c.kind);
        EXPECT_EQ(call.op, c.op) << c.type;
        EXPECT_EQ(call.dm, c.dm) << c.type;
        EXPECT_FLOAT_EQ(call.per, c.per) << c.type;
        EXPECT_FLOAT_EQ(call.skillBias, c.skillBias) << c.type;
        EXPECT_FLOAT_EQ(call.cltBias, c.cltBias) << c.type;
    }
}

TEST(SkillRules, BuffsASkillCanGive) {
    ST_PARTY_PRM p;
    for (int b : {0, 2, 4}) {
        EXPECT_TRUE(SkillRules::GivableBuff(b));
    }
    for (int b : {-1, 1, 3, 5, 6, 7, 8}) {
        EXPECT_FALSE(SkillRules::GivableBuff(b));
    }
    SkillRules::SetBuffTimer(p, static_cast<int>(EN_BUFF_TYPE::EN03_VIT_UP), 35.0f);
    EXPECT_FLOAT_EQ(p.BuffVitSec, 35.0f);
    EXPECT_FLOAT_EQ(p.BuffAtkSec, 0.0f);
    // A down type is passed with 35 seconds, yet the speed timer stays at 0.
    SkillRules::SetBuffTimer(p, static_cast<int>(EN_BUFF_TYPE::EN06_SPD_DOWN), 35.0f);
    EXPECT_FLOAT_EQ(p.BuffSpdSec, 0.0f);
}

}  // namespace
}  // namespace dg
