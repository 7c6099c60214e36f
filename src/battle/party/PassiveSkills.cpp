/*
 * Turns the four members' passives, jobs, elements and weapon skills into battle-start numbers.
 * PassiveSkills::Apply first runs PassOne over the members, which collects shared totals in Sums
 * and team flags in PassiveTeam, then runs PassTwo, which scales each member's record from the
 * finished totals. The split matters because the last member's passive must also reach the first.
 * Values are scaled in place and the holder counts are not reset, so Apply expects fresh records
 * and a fresh PassiveTeam, with Job, Zokusei and WpnSkill already set. WeponSkillFor and
 * StageGimicFor touch no shared state and can be called on their own.
 */
#include "battle/party/PassiveSkills.h"

#include <algorithm>
#include <initializer_list>

#include "battle/controller/BattleMath.h"
#include "battle/party/EN_BUFF_TYPE.h"
#include "battle/party/EN_PUSIB_SKILL.h"
#include "battle/party/EN_SKILL_EF_TYPE.h"
#include "battle/party/EN_WPN_SKILL.h"
#include "battle/party/PassiveTeam.h"
#include "battle/party/ST_PARTY_PRM.h"
#include "core/enums/EN_DUNGEON_RULE.h"
#include "core/enums/EN_JOB_TYPE.h"
#include "core/enums/EN_ZOKUSEI.h"
#include "core/master/ST_CHAR_DETAIL.h"

namespace dg {
namespace {

using PS = EN_PUSIB_SKILL;

// The records hold enumerated values as plain ints, so P, Z and B bring enumerators to that type
// before a comparison or an array index.
constexpr int P(PS s) {
    return static_cast<int>(s);
}
constexpr int Z(EN_ZOKUSEI z) {
    return static_cast<int>(z);
}
constexpr int B(EN_BUFF_TYPE b) {
    return static_cast<int>(b);
}

bool In(int v, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), v) != set.end();
}

constexpr int WARRIOR = static_cast<int>(EN_JOB_TYPE::EN01_WARRIOR);
constexpr int WIZARD = static_cast<int>(EN_JOB_TYPE::EN02_WIZARD);
constexpr int MONK = static_cast<int>(EN_JOB_TYPE::EN03_MONK);
constexpr int THIEF = static_cast<int>(EN_JOB_TYPE::EN04_THIEF);

// Pass 1's accumulators. The element VIT terms are indexed by EN_ZOKUSEI fire to light.
struct Sums {
    float atkAll = 0.0f;
    // A complete factor that already contains its 1, unlike atkAll, which is a bare addend until
    // PassTwo adds the 1. boss, cooldown and hp start at 1 for the same reason.
    float vitAll = 1.0f;
    float thiefAtk = 0.0f;
    float leafAtk = 0.0f;
    float waterAtk = 0.0f;
    float leafHp = 0.0f;
    float waterHp = 0.0f;
    std::array<float, 5> vitOf{};
    float boss = 1.0f;
    float cooldown = 1.0f;
    float hp = 1.0f;
    float add54 = 0.0f;
    float add73 = 0.0f;
    // PassTwo adds this to attack, VIT and HP alike, so with no other passive one holder gives
    // every member 1.25 in all three.
    float b78 = 0.0f;
};

// Skill types whose power the element doubling passives raise.
bool Doubles(int type) {
    return In(type, {static_cast<int>(EN_SKILL_EF_TYPE::EN01_ZOKUSEI_ATK),
                     static_cast<int>(EN_SKILL_EF_TYPE::EN03_CLT),
                     static_cast<int>(EN_SKILL_EF_TYPE::EN18_ATK_AND_BUFF),
                     static_cast<int>(EN_SKILL_EF_TYPE::EN19_ATK_ABS)});
}

// Adds passive p of member i to the totals, with d the divisor for repeat holders. Effects added
// with += shrink by d, while those set with = ignore it, so a second holder of the latter adds
// nothing to a total. Writes to m and to the arrays indexed by i affect the holder alone.
void PassOne(std::size_t i, int p, float d, ST_PARTY_PRM& m, Sums& s, PassiveTeam& t) {
    switch (static_cast<PS>(p)) {
        // Repeat holders are counted per passive, not per effect: one EN02_DARK_GIA and one
        // EN13_DEMON_KING add 0.15 each, 0.3 in all, while two EN02_DARK_GIA add 0.15 + 0.075 =
        // 0.225.
        case PS::EN02_DARK_GIA:
        case PS::EN13_DEMON_KING:
            t.m_DarkPower += 0.15f / d;
            break;
        case PS::EN36_LIGHT_ATK_15:
            t.m_LightPower += 0.15f / d;
            break;
        case PS::EN04_WATER_MARIA:
            t.m_WaterPower += 0.15f / d;
            break;
        case PS::EN32_WATER_ADD20:
            t.m_WaterPower += 0.2f / d;
            break;
        case PS::EN17_BACK_FIRE:
            t.m_FirePower += 0.15f / d;
            break;
        case PS::EN28_LEAF_ATK_15:
            t.m_LeafPower += 0.15f / d;
            break;
        case PS::EN05_HUNTER_SKILL:
            s.thiefAtk += 0.25f / d;
            break;
        case PS::EN08_RUNE_NIGHT:
        case PS::EN12_EITI:
            s.atkAll += 0.3f / d;
            break;
        case PS::EN78_HAKURYUU:
            s.atkAll += 0.15f / d;
            break;
        case PS::EN38_ATK_VIT_15:
        case PS::EN51_ATK_VIT_15:
            s.atkAll += 0.15f / d;
            s.vitAll += 0.15f / d;
            break;
        case PS::EN07_ICE_QUEEN:
            s.vitAll += 0.3f / d;
            break;
        case PS::EN29_ALL_VIT_10:
            s.vitAll += 0.1f / d;
            break;
        case PS::EN50_ALL_VIT_15:
            s.vitAll += 0.15f / d;
            break;
        case PS::EN55_S_UNDINE:
            s.vitAll += 0.15f / d;
            // Assigned, not multiplied, so this passive together with EN15_RA_TENBIN or
            // EN58_BASTETO still leaves the factor at 0.8.
            s.cooldown = 0.8f;
            break;
        case PS::EN15_RA_TENBIN:
        case PS::EN58_BASTETO:
            s.cooldown = 0.8f;
            break;
        case PS::EN45_VIT_LEAF10:
            s.vitOf[Z(EN_ZOKUSEI::EN02_LEAF)] += 0.1f / d;
            break;
        case PS::EN46_VIT_WATER10:
            s.vitOf[Z(EN_ZOKUSEI::EN03_WATER)] += 0.1f / d;
            break;
        case PS::EN47_VIT_FIRE10:
            s.vitOf[Z(EN_ZOKUSEI::EN01_FIRE)] += 0.1f / d;
            break;
        case PS::EN48_VIT_LIGHT10:
            s.vitOf[Z(EN_ZOKUSEI::EN05_LIGHT)] += 0.1f / d;
            break;
        case PS::EN49_VIT_DARK10:
            s.vitOf[Z(EN_ZOKUSEI::EN04_DARK)] += 0.1f / d;
            break;
        case PS::EN53_LEAF_HP_ATK_VIT_10:
            s.leafAtk += 0.1f / d;
            s.leafHp += 0.1f / d;
            s.vitOf[Z(EN_ZOKUSEI::EN02_LEAF)] += 0.1f / d;
            break;
        case PS::EN56_S_ARIEES:
            s.waterAtk += 0.15f / d;
            s.waterHp += 0.15f / d;
            s.vitOf[Z(EN_ZOKUSEI::EN03_WATER)] += 0.15f / d;
            break;
        case PS::EN16_HERO_POWER:
            // Two holders give 1 + 0.5 + 0.25 = 1.75.
            s.boss += 0.5f / d;
            break;
        case PS::EN31_SYNDROM:
            s.hp = 1.2f;
            break;
        case PS::EN52_RED_WOLF_HEAR:
            s.add54 = 0.1f;
            break;
        case PS::EN72_FENEXUS:
            s.add73 = 0.2f;
            break;
        case PS::EN77_EVE:
            s.b78 = 0.25f;
            t.speedBonus = true;
            break;
        case PS::EN18_TRESURE_HUNTER:
        case PS::EN62_BACK_THIF:
            t.m_RareDropUp = 0.05f;
            break;
        case PS::EN19_ADD_DARK_ZOKUSEI:
            m.SubZokusei = Z(EN_ZOKUSEI::EN04_DARK);
            break;
        case PS::EN22_ADD_FIRE_ZOKUSEI:
            m.SubZokusei = Z(EN_ZOKUSEI::EN01_FIRE);
            break;
        case PS::EN24_ADD_LIGHT_ZOKUSEI:
            m.SubZokusei = Z(EN_ZOKUSEI::EN05_LIGHT);
            break;
        case PS::EN25_VIT_UP:
            // Replaces the record's default of 70, for the holder only.
            m.DFE_CNT = 140;
            break;
        case PS::EN23_FULL_SKILL:
            t.m_FullSloto = true;
            break;
        case PS::EN33_REBORN_20:
            t.m_Reborn20 = true;
            break;
        case PS::EN42_JOKER:
            t.m_Exp2x = true;
            break;
        case PS::EN52_FIRE_SKILL2X:
            t.m_FireSkill2x = true;
            break;
        case PS::EN63_LEAF_SKILL2X:
            t.m_LeafSkill2x = true;
            break;
        case PS::EN65_WATER_SKILL2X:
            t.m_WaterSkill2x = true;
            break;
        case PS::EN44_AUTO_HEAL_H50:
        case PS::EN70_SENKI_AURA:
            t.m_AutoHeal[i] = true;
            break;
        case PS::EN59_CACA:
            t.m_RdmAutoHeal[i] = true;
            break;
        case PS::EN71_HOLLY_NOLUN:
            t.m_RdmAutoHeal2[i] = true;
            break;
        case PS::EN66_BUFF_5SEC:
            t.m_BuffTime = 5;
            break;
        // Passives with no case here change nothing in this pass, though some act elsewhere:
        // EN64_VEPAL is read by StageGimicFor and EN11_REVENGE by SkillRules::StrikePower.
        default:
            break;
    }
}

// Applies the finished totals to member i. VIT, the skill seconds and MAXHP are multiplied where
// they stand, so a second run would compound them, while BUFF and BossBuff are simply replaced.
// Float sums are cut to ints, so regrouping the additions can shift a result by one.
void PassTwo(std::size_t i, ST_PARTY_PRM& m, ST_CHAR_DETAIL& cd, const Sums& s, PassiveTeam& t) {
    const int j = m.Job;
    const int z = m.Zokusei;
    const int w = m.WpnSkill;
    const bool leaf = z == Z(EN_ZOKUSEI::EN02_LEAF);
    const bool water = z == Z(EN_ZOKUSEI::EN03_WATER);

    if (t.speedBonus) {
        // The cap is applied after the raise: 1.2 becomes 1.35, while 1.4 would reach 1.575 and
        // stops at 1.5.
        m.SPD = std::min(m.SPD * 1.125f, 1.5f);
    }

    float buff = (1.0f + s.atkAll) + s.b78;
    if (j == THIEF) {
        buff += s.thiefAtk;
    }
    if (leaf) {
        buff += s.leafAtk;
    } else if (water) {
        buff += s.waterAtk;
    }
    m.BUFF = buff;

    // Non-elemental members (and any value outside fire to light) get no element part.
    float vit = s.vitAll + s.b78;
    // An element of -1 cast to std::size_t would index far outside vitOf, so the range is tested
    // first.
    if (z >= Z(EN_ZOKUSEI::EN01_FIRE) && z <= Z(EN_ZOKUSEI::EN05_LIGHT)) {
        vit += s.vitOf[static_cast<std::size_t>(z)];
    }
    // The fraction is dropped: a factor of 1.25 on VIT 101 gives 126.25, stored as 126.
    m.VIT = BattleMath::Trunc(vit * static_cast<float>(m.VIT));

    m.BossBuff = s.boss;

    // The weapon takes off a flat 0.1 rather than a tenth of the factor: 0.9 alone, about 0.7 with
    // a cooldown passive. At 0.9 a wait of 25 becomes 22.
    const float c =
        w == static_cast<int>(EN_WPN_SKILL::EN202_SHOR_INT_MAI2MON) ? s.cooldown - 0.1f : s.cooldown;
    m.Skill1Sec = BattleMath::Trunc(c * static_cast<float>(m.Skill1Sec));
    m.Skill2Sec = BattleMath::Trunc(c * static_cast<float>(m.Skill2Sec));

    // A general HP factor takes the element HP with it; the element HP alone applies only without one.
    bool scale = false;
    float f = 1.0f;
    // With EN31_SYNDROM and one EN53_LEAF_HP_ATK_VIT_10 in the party, a leaf member gets 1.2 + 0.1
    // = 1.3 and the others 1.2. Without EN31_SYNDROM the leaf member gets 1.1 and the others keep
    // their HP, with scale left false.
    if (s.hp > 1.0f || s.add54 > 0.0f || s.add73 > 0.0f || s.b78 > 0.0f) {
        f = ((s.hp + s.add54) + s.add73) + s.b78;
        if (leaf) {
            f += s.leafHp;
        } else if (water) {
            f += s.waterHp;
        }
        scale = true;
    } else if (leaf && s.leafHp > 0.0f) {
        f = 1.0f + s.leafHp;
        scale = true;
    } else if (water && s.waterHp > 0.0f) {
        f = 1.0f + s.waterHp;
        scale = true;
    }
    if (scale) {
        m.MAXHP = BattleMath::Trunc(f * static_cast<float>(m.MAXHP));
        // HP follows the new maximum, so a scaled member starts full whatever HP it held before.
        m.HP = m.MAXHP;
        t.hpScaled[i] = true;
    }

    // Only the first doubling flag that is set counts.
    int element = -2;
    if (t.m_FireSkill2x) {
        element = Z(EN_ZOKUSEI::EN01_FIRE);
    } else if (t.m_LeafSkill2x) {
        element = Z(EN_ZOKUSEI::EN02_LEAF);
    } else if (t.m_WaterSkill2x) {
        element = Z(EN_ZOKUSEI::EN03_WATER);
    }
    // -2 stands for no doubling, since -1 already marks a missing element in the records.
    if (element != -2) {
        // Matches the element of the skill, not of the member, and tests each slot on its own:
        // under m_FireSkill2x a water member's fire skill can double while its water skill does
        // not.
        if (cd.Skill1Zokusei == element && Doubles(cd.Skill1Type)) {
            cd.Skill1Max = BattleMath::MulSat(cd.Skill1Max, 2);
        }
        if (cd.Skill2Zokusei == element && Doubles(cd.Skill2Type)) {
            cd.Skill2Max = BattleMath::MulSat(cd.Skill2Max, 2);
        }
    }
}

}  // namespace

// Tests the id ranges in turn and returns 0 both for a job that may not use the skill and for an
// id in no range. Skill 12 passes for a THIEF and becomes 0 for a WARRIOR; 92 passes for every
// job.
int PassiveSkills::WeponSkillFor(int s, int j) {
    bool ok = false;
    if (s >= 1 && s <= 5) {
        ok = j == WARRIOR;
    } else if (s >= 10 && s <= 14) {
        ok = j == THIEF;
    } else if ((s >= 50 && s <= 54) || In(s, {150, 203, 204, 211, 221})) {
        ok = j == WIZARD || j == MONK;
    } else if ((s >= 140 && s <= 144) || s == 219) {
        ok = j == WARRIOR || j == THIEF;
    } else if (s == 200) {
        ok = j == WIZARD;
    } else if (s == 201) {
        ok = j == THIEF;
    } else if ((s >= 90 && s <= 95) ||
               In(s, {202, 205, 206, 207, 208, 209, 210, 212, 213, 214, 215, 216, 217, 218, 220, 222})) {
        // The ids from 200 to 222 that this list leaves out are bound to jobs and were settled by
        // the branches above.
        ok = true;
    }
    return ok ? s : 0;
}

void PassiveSkills::Apply(std::array<ST_PARTY_PRM, 4>& pp, std::array<ST_CHAR_DETAIL, 4>& cd, bool endless,
                          PassiveTeam& team) {
    Sums sums;
    for (std::size_t i = 0; i < 4; ++i) {
        const int p = cd[i].PusibSkill;
        // A passive outside the table (a damaged row) counts as none rather than indexing past it.
        const bool known = p >= 0 && p < static_cast<int>(team.m_PushibSkillCnt.size());
        if (known) {
            // The count is read before it is raised, so the first holder divides by 1 and the
            // second by 2. The min keeps the index inside the four entries of m_PushibDeg. Three
            // holders of EN78_HAKURYUU give 0.15 + 0.075 + 0.0375 = 0.2625.
            const int held = team.m_PushibSkillCnt[static_cast<std::size_t>(p)];
            const float d = static_cast<float>(team.m_PushibDeg[static_cast<std::size_t>(std::min(held, 3))]);
            PassOne(i, p, d, pp[i], sums, team);
            ++team.m_PushibSkillCnt[static_cast<std::size_t>(p)];
        }
        // Stored even when the passive was skipped as unknown, so the record can hold a value
        // outside the count table.
        pp[i].PushibSkill = p;
        // Depends on the mode alone, not on a passive, so each turn of the loop writes the same
        // value.
        team.m_SkillDeathPer = endless ? 0.0f : 0.02f;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        PassTwo(i, pp[i], cd[i], sums, team);
    }
}

// Builds the list without applying it. A rule with no case gives an empty list.
std::vector<std::pair<int, bool>> PassiveSkills::StageGimicFor(int rule, int p, int w) {
    using R = EN_DUNGEON_RULE;
    const bool allNone = p == P(PS::EN34_DEBUFF_ALLNONE);
    const bool vepal = p == P(PS::EN64_VEPAL);
    const bool vitSafe = w == static_cast<int>(EN_WPN_SKILL::EN219_VIT_DEBUFF_NONE);
    std::vector<std::pair<int, bool>> calls;
    switch (static_cast<R>(rule)) {
        case R::EN10_ATK_SPD_DOWN50:
            if (!allNone) {
                calls.emplace_back(B(EN_BUFF_TYPE::EN06_SPD_DOWN), false);
            }
            break;
        case R::EN11_POIZON_START: {
            // The other rules leave the call out for a protected member; poison is listed for an
            // immune one too, with true as its second value.
            const bool immune =
                In(p, {P(PS::EN20_DEBUFF_NO), P(PS::EN30_POISON_NO), P(PS::EN54_NO_JYOUTAIIJYOU),
                       P(PS::EN58_BASTETO), P(PS::EN59_CACA), P(PS::EN70_SENKI_AURA)});
            calls.emplace_back(B(EN_BUFF_TYPE::EN07_POISON), immune);
            break;
        }
        case R::EN12_ATK_DOWN50:
            // EN64_VEPAL turns the attack debuff into an attack buff, but gives no cover against
            // the VIT and speed debuffs.
            if (vepal) {
                calls.emplace_back(B(EN_BUFF_TYPE::EN01_ATK_UP), false);
            } else if (!allNone) {
                calls.emplace_back(B(EN_BUFF_TYPE::EN02_ATK_DOWN), false);
            }
            break;
        case R::EN13_VIT_DOWN50:
            if (!allNone && !vitSafe) {
                calls.emplace_back(B(EN_BUFF_TYPE::EN04_VIT_DOWN), false);
            }
            break;
        case R::EN14_AVS_DOWN50:
            if (!allNone) {
                calls.emplace_back(vepal ? B(EN_BUFF_TYPE::EN01_ATK_UP) : B(EN_BUFF_TYPE::EN02_ATK_DOWN),
                                   false);
                // The weapon blocks the VIT part alone, so its bearer still gets the attack entry
                // and then the speed entry.
                if (!vitSafe) {
                    calls.emplace_back(B(EN_BUFF_TYPE::EN04_VIT_DOWN), false);
                }
                calls.emplace_back(B(EN_BUFF_TYPE::EN06_SPD_DOWN), false);
            }
            break;
        default:
            break;
    }
    return calls;
}

}  // namespace dg
