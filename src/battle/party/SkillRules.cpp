/*
 * Computes the numbers behind the active skills without calling enemies or the controller.
 * StrikePower turns a slot's Max into a power, in the form Dispatch expects when it picks the
 * enemy call by skill type and enemy kind. The remaining functions cover heals, the form change
 * and buffs, and only SetBuffTimer writes to a member record.
 */
#include "battle/party/SkillRules.h"

#include "battle/controller/BattleMath.h"
#include "battle/party/EN_BUFF_TYPE.h"
#include "battle/party/EN_PUSIB_SKILL.h"
#include "battle/party/EN_SKILL_EF_TYPE.h"
#include "battle/party/EN_WPN_SKILL.h"
#include "battle/party/ST_PARTY_PRM.h"
#include "core/enums/EN_ZOKUSEI.h"

namespace dg {
namespace {

using T = EN_SKILL_EF_TYPE;

constexpr int TY(T t) {
    return static_cast<int>(t);
}

}  // namespace

float SkillRules::Power(int max) {
    return static_cast<float>(max) / 100.0f;
}

float SkillRules::StrikePower(int type, int slot, int max, const ST_PARTY_PRM& caster, int cdPassive) {
    // Fixed damage keeps Max undivided: 500 stays 500 and Dispatch cuts it to an int, while other
    // types turn 500 into 5.0.
    if (type == TY(T::EN19_ATK_ABS)) {
        return static_cast<float>(max);
    }
    float p = Power(max);
    // HP must be strictly under half: of 100, 49 counts and 50 does not. A Max of 250 then gives
    // 7.5 from slot 1 and 3.5 from slot 2.
    if (type == TY(T::EN01_ZOKUSEI_ATK) && cdPassive == static_cast<int>(EN_PUSIB_SKILL::EN11_REVENGE) &&
        static_cast<float>(caster.MAXHP) * 0.5f > static_cast<float>(caster.HP)) {
        p += slot == 1 ? 5.0f : 1.0f;
    }
    return p;
}

int SkillRules::HealAmount(int wpnSkill, int value) {
    const float k = wpnSkill == static_cast<int>(EN_WPN_SKILL::EN202_HEAL_UP) ? 1.2f : 1.0f;
    return BattleMath::Trunc(k * static_cast<float>(value));
}

int SkillRules::LowestHp(const std::array<ST_PARTY_PRM, 4>& pp) {
    std::size_t pick = 0;
    for (std::size_t i = 1; i < 4; ++i) {
        // A dead pick is dropped for the next member before comparing: HP 0, 40, 25, 25 moves the
        // pick from 0 to 1, then to 2, and the tie keeps 2. With all four dead the result is 3,
        // not -1, so a caller must check that the pick lives.
        if (pp[pick].HP < 1) {
            pick = i;
        }
        if (pp[i].HP < pp[pick].HP && pp[i].HP > 0) {
            pick = i;
        }
    }
    return static_cast<int>(pick);
}

bool SkillRules::FormChange(int zokusei, int& newZokusei, int& form) {
    switch (static_cast<EN_ZOKUSEI>(zokusei)) {
        case EN_ZOKUSEI::EN01_FIRE:
            newZokusei = static_cast<int>(EN_ZOKUSEI::EN04_DARK);
            form = 1;
            return true;
        case EN_ZOKUSEI::EN04_DARK:
            newZokusei = static_cast<int>(EN_ZOKUSEI::EN05_LIGHT);
            form = 2;
            return true;
        case EN_ZOKUSEI::EN05_LIGHT:
            newZokusei = static_cast<int>(EN_ZOKUSEI::EN01_FIRE);
            form = 0;
            return true;
        default:
            // newZokusei and form stay untouched here, so they mean something only after a true
            // result.
            return false;
    }
}

bool SkillRules::GivableBuff(int buff) {
    return buff == static_cast<int>(EN_BUFF_TYPE::EN01_ATK_UP) ||
           buff == static_cast<int>(EN_BUFF_TYPE::EN03_VIT_UP) ||
           buff == static_cast<int>(EN_BUFF_TYPE::EN05_SPD_UP);
}

void SkillRules::SetBuffTimer(ST_PARTY_PRM& p, int buff, float seconds) {
    switch (static_cast<EN_BUFF_TYPE>(buff)) {
        case EN_BUFF_TYPE::EN01_ATK_UP:
            p.BuffAtkSec = seconds;
            break;
        case EN_BUFF_TYPE::EN03_VIT_UP:
            p.BuffVitSec = seconds;
            break;
        case EN_BUFF_TYPE::EN05_SPD_UP:
            p.BuffSpdSec = seconds;
            break;
        default:
            break;
    }
}

SkillHitCall SkillRules::Dispatch(int type, float skillPer, EnemyKind kind) {
    SkillHitCall c;
    if (type == TY(T::EN19_ATK_ABS)) {
        c.op = SkillHitCall::Op::AbsDamege;
        c.dm = BattleMath::Trunc(skillPer);
    } else if (type == TY(T::EN03_CLT)) {
        // The power feeds the critical bias while the power bias is fixed: skillPer 0.5 gives
        // skillBias 3.0 and cltBias 0.5.
        c.skillBias = 3.0f;
        c.cltBias = skillPer;
    } else if (type == TY(T::EN22_ATK_DEATH) && kind == EnemyKind::Monster) {
        c.op = SkillHitCall::Op::SkillDeath;
        c.per = skillPer;
    } else if (type == TY(T::EN22_ATK_DEATH) && kind == EnemyKind::MiddleBoss) {
        // The instant-death skill never reaches a middle boss: it lands as no damage.
        c.op = SkillHitCall::Op::AbsDamege;
        c.dm = 0;
    } else {
        c.skillBias = skillPer;
    }
    return c;
}

bool SkillRules::IsStrike(int type) {
    return type == TY(T::EN01_ZOKUSEI_ATK) || type == TY(T::EN03_CLT) || type == TY(T::EN18_ATK_AND_BUFF) ||
           type == TY(T::EN19_ATK_ABS) || type == TY(T::EN22_ATK_DEATH);
}

}  // namespace dg
