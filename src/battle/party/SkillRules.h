#pragma once

#include <array>

#include "battle/enemies/EnemyDamage.h"

namespace dg {

struct ST_PARTY_PRM;

// The call a skill's hit makes on an enemy, by skill type and kind of enemy.
struct SkillHitCall {
    enum class Op { SkillDamege, AbsDamege, SkillDeath };
    Op op = Op::SkillDamege;
    int dm = 0;              // fixed damage (AbsDamege)
    float per = 0.0f;        // instant-death chance (SkillDeath)
    float skillBias = 0.0f;  // power bias (SkillDamege)
    float cltBias = 0.0f;    // critical bias (SkillDamege)
};

// The numbers of the active skills: powers, heal amounts, the lowest-HP pick, the form change and the
// hit dispatch. Single precision as written.
class SkillRules {
public:
    // p = Max / 100.
    static float Power(int max);
    // The power of a strike of `type` from slot `slot` (1 or 2) by member `caster` with passive
    // `cdPassive` and the slot's Max: the revenge passive raises an element strike under half HP.
    static float StrikePower(int type, int slot, int max, const ST_PARTY_PRM& caster, int cdPassive);
    // trunc(k x value), k = 1.2 with the heal-up weapon.
    static int HealAmount(int wpnSkill, int value);
    // The living member with the lowest HP (ties: the lowest index), by the search as written.
    static int LowestHp(const std::array<ST_PARTY_PRM, 4>& pp);
    // The form after a change from `zokusei`: fire to dark (form 1), dark to light (2), light to fire
    // (0). False for any other element.
    static bool FormChange(int zokusei, int& newZokusei, int& form);
    // Whether a skill's Buff is one a skill can give (ATK, VIT or SPD up).
    static bool GivableBuff(int buff);
    // Sets the timer that goes with an up buff to `seconds`.
    static void SetBuffTimer(ST_PARTY_PRM& p, int buff, float seconds);
    // What the hit of a skill of `type` with power `skillPer` and element `zok` does to an enemy of `kind`.
    static SkillHitCall Dispatch(int type, float skillPer, EnemyKind kind);
    // Types whose effect is a strike.
    static bool IsStrike(int type);
};

}  // namespace dg
