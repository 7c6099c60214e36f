/*
 * Checks how the passives of a party of four change its members before the battle. Party fills the
 * stat records and character details with round numbers, its builder calls set passives and
 * elements, and Run hands everything to PassiveSkills::Apply, which writes into the records, the
 * details and the shared team state. The tests then read those back. WeponSkillFor and
 * StageGimicFor need no party and are checked from tables of plain values.
 */
#include "battle/party/PassiveSkills.h"

#include <gtest/gtest.h>

#include <array>

#include "battle/party/EN_BUFF_TYPE.h"
#include "battle/party/EN_PUSIB_SKILL.h"
#include "battle/party/EN_SKILL_EF_TYPE.h"
#include "battle/party/EN_WPN_SKILL.h"
#include "battle/party/PassiveTeam.h"
#include "battle/party/ST_PARTY_PRM.h"
#include "core/master/ST_CHAR_DETAIL.h"

namespace dg {
namespace {

constexpr int WAR = 1, WIZ = 2, MONK = 3, THIEF = 4;
constexpr int FIRE = 0, LEAF = 1, WATER = 2, DARK = 3, LIGHT = 4, ALL = 5;

constexpr int P(EN_PUSIB_SKILL s) {
    return static_cast<int>(s);
}

// Four members of 1000 HP, 100 VIT, speed 1 and cooldowns of 25 s, as the member build leaves them.
struct Party {
    std::array<ST_PARTY_PRM, 4> pp{};
    std::array<ST_CHAR_DETAIL, 4> cd{};
    PassiveTeam team;

    Party() {
        for (std::size_t i = 0; i < 4; ++i) {
            pp[i].MAXHP = pp[i].HP = 1000;
            pp[i].VIT = 100;
            pp[i].SPD = 1.0f;
            pp[i].Skill1Sec = pp[i].Skill2Sec = 25;
            pp[i].Job = WAR;
            pp[i].Zokusei = cd[i].zokusei = ALL;
        }
    }
    // Sets the passive in the character details only; the record's PushibSkill is left for Apply
    // to fill. Element, by contrast, sets both copies. Run returns nothing, so it has to end a
    // chain.
    Party& Passives(std::array<int, 4> p) {
        for (std::size_t i = 0; i < 4; ++i) {
            cd[i].PusibSkill = p[i];
        }
        return *this;
    }
    Party& Element(std::size_t i, int z) {
        pp[i].Zokusei = cd[i].zokusei = z;
        return *this;
    }
    void Run(bool endless = false) { PassiveSkills::Apply(pp, cd, endless, team); }
};

TEST(PassiveSkills, WeponSkillJobGate) {
    // The result is the skill's own number if the job may use it and 0 if not: 52 stays 52 for a
    // wizard but becomes 0 for a thief. The rows with 0, 223 and -1 give 0 too, while 222 is still
    // accepted.
    struct Case {
        int skill;
        int job;
        int expected;
    } cases[] = {
        {1, WAR, 1},      {5, WIZ, 0},     {12, THIEF, 12},   {12, WAR, 0},     {52, WIZ, 52},
        {54, MONK, 54},   {52, THIEF, 0},  {150, MONK, 150},  {203, WAR, 0},    {204, WIZ, 204},
        {211, MONK, 211}, {221, THIEF, 0}, {142, THIEF, 142}, {219, WAR, 219},  {140, WIZ, 0},
        {200, WIZ, 200},  {200, MONK, 0},  {201, THIEF, 201}, {201, WAR, 0},    {93, MONK, 93},
        {95, WAR, 95},    {222, WIZ, 222}, {209, THIEF, 209}, {205, MONK, 205}, {6, WAR, 0},
        {96, WAR, 0},     {0, WAR, 0},     {223, WAR, 0},     {-1, WAR, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PassiveSkills::WeponSkillFor(c.skill, c.job), c.expected) << c.skill << " job " << c.job;
    }
}

// The n-th holder of the same passive adds its value over 1, 2, 4, 8.
TEST(PassiveSkills, LaterHoldersAddLess) {
    const int ice = P(EN_PUSIB_SKILL::EN07_ICE_QUEEN);
    Party two;
    two.Passives({ice, ice, 0, 0}).Run();
    for (const auto& m : two.pp) {
        EXPECT_EQ(m.VIT, 145);  // 1 + 0.3 + 0.15
    }
    Party four;
    // The factor is 1 + 0.3 + 0.15 + 0.075 + 0.0375 = 1.5625, so 200 gives 312.5 and the fraction
    // is dropped.
    for (auto& m : four.pp) {
        m.VIT = 200;
    }
    four.Passives({ice, ice, ice, ice}).Run();
    EXPECT_EQ(four.pp[3].VIT, 312);  // 1.5625 x 200
    EXPECT_EQ(four.team.m_PushibSkillCnt[static_cast<std::size_t>(ice)], 4);

    // Two dark passives are counted apart: each first holder adds the full 0.15.
    Party dark;
    // Member 2 is the third dark holder but only the second of EN02, so it adds 0.15 / 2; one
    // count for both kinds would give 0.15 + 0.075 + 0.0375.
    dark.Passives({P(EN_PUSIB_SKILL::EN02_DARK_GIA), P(EN_PUSIB_SKILL::EN13_DEMON_KING),
                   P(EN_PUSIB_SKILL::EN02_DARK_GIA), 0})
        .Run();
    EXPECT_FLOAT_EQ(dark.team.m_DarkPower, 0.15f + 0.15f + 0.075f);
}

TEST(PassiveSkills, SetFactorsDoNotStack) {
    Party cool;
    // Three passives still leave a single factor of 0.8 on both slots, 25 s to 20 s. The weapon's
    // stronger cut reaches its holder alone.
    cool.Passives({P(EN_PUSIB_SKILL::EN15_RA_TENBIN), P(EN_PUSIB_SKILL::EN55_S_UNDINE),
                   P(EN_PUSIB_SKILL::EN58_BASTETO), 0});
    cool.pp[2].Job = WIZ;
    cool.pp[2].WpnSkill = static_cast<int>(EN_WPN_SKILL::EN202_SHOR_INT_MAI2MON);
    cool.Run();
    EXPECT_EQ(cool.pp[0].Skill1Sec, 20);
    EXPECT_EQ(cool.pp[3].Skill2Sec, 20);
    EXPECT_EQ(cool.pp[2].Skill1Sec, 17);  // 0.7 x 25, truncated

    Party hp;
    // The second holder changes nothing: the halving rule would give 1300. HP rises with the
    // maximum, so a full member stays full.
    hp.Passives({P(EN_PUSIB_SKILL::EN31_SYNDROM), P(EN_PUSIB_SKILL::EN31_SYNDROM), 0, 0}).Run();
    EXPECT_EQ(hp.pp[3].MAXHP, 1200);
    EXPECT_EQ(hp.pp[3].HP, 1200);
    EXPECT_TRUE(hp.team.hpScaled[3]);

    Party adds;
    // Different HP passives do combine, and by addition: 1.1 x 1.2 would give 1320.
    adds.Passives({P(EN_PUSIB_SKILL::EN52_RED_WOLF_HEAR), P(EN_PUSIB_SKILL::EN72_FENEXUS),
                   P(EN_PUSIB_SKILL::EN72_FENEXUS), 0})
        .Run();
    EXPECT_EQ(adds.pp[0].MAXHP, 1300);  // 1 + 0.1 + 0.2
}

TEST(PassiveSkills, ElementMembersAndTheEve) {
    // The leaf passive lifts leaf members only; with no general HP factor its HP part applies alone.
    Party leaf;
    leaf.Passives({P(EN_PUSIB_SKILL::EN53_LEAF_HP_ATK_VIT_10), 0, 0, 0})
        .Element(0, LEAF)
        .Element(1, FIRE)
        .Run();
    EXPECT_FLOAT_EQ(leaf.pp[0].BUFF, 1.1f);
    EXPECT_EQ(leaf.pp[0].MAXHP, 1100);
    EXPECT_EQ(leaf.pp[0].VIT, 110);
    EXPECT_FLOAT_EQ(leaf.pp[1].BUFF, 1.0f);
    EXPECT_EQ(leaf.pp[1].MAXHP, 1000);
    // The flag goes with a changed maximum: member 1 kept its 1000, so it must stay unmarked.
    EXPECT_FALSE(leaf.team.hpScaled[1]);

    // 78 raises attack, defence and HP by 0.25 and speed by an eighth, capped at 1.5.
    Party eve;
    eve.Passives({P(EN_PUSIB_SKILL::EN77_EVE), 0, 0, 0}).Element(1, WATER);
    // From 1.4 an eighth more passes the cap, whether added (1.525) or multiplied (1.575).
    eve.pp[1].SPD = 1.4f;
    eve.Run();
    EXPECT_TRUE(eve.team.speedBonus);
    EXPECT_FLOAT_EQ(eve.pp[0].SPD, 1.125f);
    EXPECT_FLOAT_EQ(eve.pp[1].SPD, 1.5f);
    EXPECT_FLOAT_EQ(eve.pp[2].BUFF, 1.25f);
    EXPECT_EQ(eve.pp[2].VIT, 125);
    EXPECT_EQ(eve.pp[2].MAXHP, 1250);

    // Thieves and elemental wards; non-elemental members get no element VIT.
    Party mix;
    // The receiver's job and element decide, not who holds the passive: member 1 carries the fire
    // passive but keeps VIT 100 because its own element is ALL, while fire member 2 gets the 0.1.
    mix.Passives({P(EN_PUSIB_SKILL::EN05_HUNTER_SKILL), P(EN_PUSIB_SKILL::EN47_VIT_FIRE10), 0, 0})
        .Element(2, FIRE);
    mix.pp[3].Job = THIEF;
    mix.Run();
    EXPECT_FLOAT_EQ(mix.pp[3].BUFF, 1.25f);
    EXPECT_FLOAT_EQ(mix.pp[0].BUFF, 1.0f);
    EXPECT_EQ(mix.pp[2].VIT, 110);
    EXPECT_EQ(mix.pp[1].VIT, 100);

    Party boss;
    boss.Passives({P(EN_PUSIB_SKILL::EN16_HERO_POWER), P(EN_PUSIB_SKILL::EN16_HERO_POWER), 0, 0}).Run();
    EXPECT_FLOAT_EQ(boss.pp[0].BossBuff, 1.75f);
}

TEST(PassiveSkills, FlagsAndMemberEffects) {
    Party p;
    // The extra dark element, the doubled DFE_CNT (140 against 70) and the auto-heal flag stay
    // with the member holding the passive, while m_BuffTime is one value for the team.
    p.Passives({P(EN_PUSIB_SKILL::EN19_ADD_DARK_ZOKUSEI), P(EN_PUSIB_SKILL::EN25_VIT_UP),
                P(EN_PUSIB_SKILL::EN70_SENKI_AURA), P(EN_PUSIB_SKILL::EN66_BUFF_5SEC)})
        .Run();
    EXPECT_EQ(p.pp[0].SubZokusei, DARK);
    EXPECT_EQ(p.pp[1].SubZokusei, -1);
    EXPECT_EQ(p.pp[1].DFE_CNT, 140);
    EXPECT_EQ(p.pp[0].DFE_CNT, 70);
    EXPECT_TRUE(p.team.m_AutoHeal[2]);
    EXPECT_FALSE(p.team.m_AutoHeal[0]);
    EXPECT_EQ(p.team.m_BuffTime, 5);
    EXPECT_EQ(p.pp[3].PushibSkill, P(EN_PUSIB_SKILL::EN66_BUFF_5SEC));
    // This needs no passive: a party without any has the same 0.02 outside the endless mode.
    EXPECT_FLOAT_EQ(p.team.m_SkillDeathPer, 0.02f);

    Party q;
    q.Passives({P(EN_PUSIB_SKILL::EN18_TRESURE_HUNTER), P(EN_PUSIB_SKILL::EN62_BACK_THIF),
                P(EN_PUSIB_SKILL::EN59_CACA), P(EN_PUSIB_SKILL::EN71_HOLLY_NOLUN)})
        .Run(true);
    EXPECT_FLOAT_EQ(q.team.m_RareDropUp, 0.05f);  // set, not added
    EXPECT_TRUE(q.team.m_RdmAutoHeal[2]);
    EXPECT_TRUE(q.team.m_RdmAutoHeal2[3]);
    EXPECT_FLOAT_EQ(q.team.m_SkillDeathPer, 0.0f);  // the endless mode has no passive instant death
}

// Under the no-passive rule every copy holds 0: nothing changes but the instant-death chance.
TEST(PassiveSkills, NoPassivesLeaveTheStatsAlone) {
    Party p;
    p.Run();
    for (const auto& m : p.pp) {
        EXPECT_EQ(m.PushibSkill, 0);
        EXPECT_FLOAT_EQ(m.BUFF, 1.0f);
        EXPECT_FLOAT_EQ(m.BossBuff, 1.0f);
        EXPECT_EQ(m.VIT, 100);
        EXPECT_EQ(m.MAXHP, 1000);
        EXPECT_EQ(m.Skill1Sec, 25);
    }
    EXPECT_FLOAT_EQ(p.team.m_SkillDeathPer, 0.02f);
    // Passive 0 is counted like any other number, so four members without a passive make 4.
    EXPECT_EQ(p.team.m_PushibSkillCnt[0], 4);
}

TEST(PassiveSkills, OnlyTheFirstDoublingElementDoubles) {
    const int atk = static_cast<int>(EN_SKILL_EF_TYPE::EN01_ZOKUSEI_ATK);
    const int heal = static_cast<int>(EN_SKILL_EF_TYPE::EN02_HEAL);
    Party p;
    // The leaf passive sits in the earlier place and still loses, so party order does not pick the
    // winner. The doubled Max, 150 to 300, is written back into the character details.
    p.Passives({P(EN_PUSIB_SKILL::EN63_LEAF_SKILL2X), P(EN_PUSIB_SKILL::EN52_FIRE_SKILL2X), 0, 0});
    p.cd[2].Skill1Zokusei = FIRE;
    p.cd[2].Skill1Type = atk;
    p.cd[2].Skill1Max = 150;
    p.cd[2].Skill2Zokusei = FIRE;
    p.cd[2].Skill2Type = heal;
    p.cd[2].Skill2Max = 150;
    p.cd[3].Skill1Zokusei = LEAF;
    p.cd[3].Skill1Type = atk;
    p.cd[3].Skill1Max = 150;
    p.Run();
    EXPECT_EQ(p.cd[2].Skill1Max, 300);
    EXPECT_EQ(p.cd[2].Skill2Max, 150);  // a heal is not an attack
    EXPECT_EQ(p.cd[3].Skill1Max, 150);  // leaf loses to fire
}

TEST(PassiveSkills, RuleStartDebuffs) {
    using BT = EN_BUFF_TYPE;
    const int atkUp = static_cast<int>(BT::EN01_ATK_UP), atkDown = static_cast<int>(BT::EN02_ATK_DOWN),
              vitDown = static_cast<int>(BT::EN04_VIT_DOWN), spdDown = static_cast<int>(BT::EN06_SPD_DOWN),
              poison = static_cast<int>(BT::EN07_POISON);
    // allNone does not stop everything: under rule 10 the poison entry comes out the same as with
    // no passive. noPoison keeps that entry too and only turns its flag to true.
    const int allNone = P(EN_PUSIB_SKILL::EN34_DEBUFF_ALLNONE), vepal = P(EN_PUSIB_SKILL::EN64_VEPAL),
              noPoison = P(EN_PUSIB_SKILL::EN30_POISON_NO);
    const int vitSafe = static_cast<int>(EN_WPN_SKILL::EN219_VIT_DEBUFF_NONE);
    using Calls = std::vector<std::pair<int, bool>>;
    // The lists are compared whole, so order counts: rule 13 joins the entries of rules 11, 12 and
    // 9 as attack, defence, speed. With vepal the attack entry becomes an up, and vitSafe drops
    // the defence entry, which leaves atkUp and spdDown. Rule 4 has no start effect and gives an
    // empty list.
    struct Case {
        int rule, p, w;
        Calls calls;
    } cases[] = {
        {9, 0, 0, {{spdDown, false}}},
        {9, allNone, 0, {}},
        {10, 0, 0, {{poison, false}}},
        {10, noPoison, 0, {{poison, true}}},
        {10, allNone, 0, {{poison, false}}},
        {11, vepal, 0, {{atkUp, false}}},
        {11, 0, 0, {{atkDown, false}}},
        {11, allNone, 0, {}},
        {12, 0, vitSafe, {}},
        {12, 0, 0, {{vitDown, false}}},
        {13, vepal, vitSafe, {{atkUp, false}, {spdDown, false}}},
        {13, 0, 0, {{atkDown, false}, {vitDown, false}, {spdDown, false}}},
        {13, allNone, 0, {}},
        {4, 0, 0, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PassiveSkills::StageGimicFor(c.rule, c.p, c.w), c.calls)
            << "rule " << c.rule << " p " << c.p;
    }
}

}  // namespace
}  // namespace dg
