/*
 * Works out what one status effect does to a member and reports it. Apply writes the new values
 * straight into the ST_PARTY_PRM and returns a BuffChange naming what has to be refreshed; the
 * picture functions turn the stored values into icon indexes. ATK and VIT modifiers are offsets
 * around 0, speed is a factor around 1. An effect that is blocked or unknown returns early, with
 * the member untouched and `changed` still false.
 */
#include "battle/party/BuffRules.h"

#include <algorithm>

#include "battle/party/BuffChange.h"
#include "battle/party/EN_BUFF_TYPE.h"
#include "battle/party/EN_PUSIB_SKILL.h"
#include "battle/party/EN_WPN_SKILL.h"
#include "battle/party/ST_PARTY_PRM.h"
#include "core/enums/EN_DUNGEON_RULE.h"

namespace dg {
namespace {

using PS = EN_PUSIB_SKILL;
using R = EN_DUNGEON_RULE;
using BT = EN_BUFF_TYPE;

constexpr int P(PS s) {
    return static_cast<int>(s);
}
constexpr int RULE(R r) {
    return static_cast<int>(r);
}

// Effects move in steps of 0.5, so from 0 the offset can only become -0.5, 0 or 0.5: a second up
// on 0.5 makes 1.0 and is cut back to 0.5.
float Offset(float v) {
    return std::clamp(v, -0.5f, 0.5f);
}
// Speed is multiplied, so its neutral value is 1 and the lower bound keeps it from reaching zero:
// two downs from 1.0 give 0.5, then 0.0, which is raised to 0.5 again.
float Factor(float v) {
    return std::clamp(v, 0.5f, 1.5f);
}

}  // namespace

int BuffRules::AtkPicture(float v) {
    return v == 0.0f ? -1 : (v > 0.0f ? 0 : 1);
}
int BuffRules::VitPicture(float v) {
    return v == 0.0f ? -1 : (v > 0.0f ? 2 : 3);
}
// The exact comparison holds because Apply writes multiples of 0.5, which a float stores without
// error. The ATK and VIT pictures rely on the same, with 0 as neutral.
int BuffRules::SpdPicture(float v) {
    return v == 1.0f ? -1 : (v > 1.0f ? 4 : 5);
}

bool BuffRules::PoisonImmune(int p) {
    return p == P(PS::EN20_DEBUFF_NO) || p == P(PS::EN30_POISON_NO) || p == P(PS::EN54_NO_JYOUTAIIJYOU) ||
           p == P(PS::EN58_BASTETO) || p == P(PS::EN59_CACA) || p == P(PS::EN70_SENKI_AURA);
}

bool BuffRules::HeatImmune(int p) {
    return p == P(PS::EN54_NO_JYOUTAIIJYOU) || p == P(PS::EN20_DEBUFF_NO) || p == P(PS::EN70_SENKI_AURA);
}

int BuffRules::PoisonAmount(int w) {
    return (w == static_cast<int>(EN_WPN_SKILL::EN209_POISON_50) ||
            w == static_cast<int>(EN_WPN_SKILL::EN216_FLOG_ROD))
               ? 33
               : 66;
}

BuffChange BuffRules::Apply(ST_PARTY_PRM& p, int cdPassive, int buff, bool end, int rule, bool poisonField) {
    BuffChange c;
    const bool allNone = cdPassive == P(PS::EN34_DEBUFF_ALLNONE);
    switch (static_cast<BT>(buff)) {
        case BT::EN01_ATK_UP:
            c.healSound = true;
            c.effect = BuffChange::Effect::Atk;
            // An end resets to neutral instead of taking 0.5 away, so it also closes a down: from
            // -0.5 it gives 0, as it does from 0.5.
            p.BuffAtk = Offset(end ? 0.0f : p.BuffAtk + 0.5f);
            // The rule's ATK down comes back when a timed change ends, whatever the passive.
            if (end && rule == RULE(R::EN12_ATK_DOWN50)) {
                p.BuffAtk = -0.5f;
            }
            c.atkIcon = true;
            break;
        case BT::EN02_ATK_DOWN:
            if (allNone) {
                return c;
            }
            // Ups and downs share one value and cancel out: a down on 0.5 gives 0. This case
            // ignores `end`; a timed down is closed through the matching up with `end` set.
            p.BuffAtk = Offset(p.BuffAtk - 0.5f);
            c.atkIcon = true;
            break;
        case BT::EN03_VIT_UP:
            c.healSound = true;
            c.effect = BuffChange::Effect::Vit;
            p.BuffVit = Offset(end ? 0.0f : p.BuffVit + 0.5f);
            if (end && rule == RULE(R::EN13_VIT_DOWN50)) {
                p.BuffVit = -0.5f;
            }
            c.vitIcon = true;
            break;
        case BT::EN04_VIT_DOWN:
            // The weapon skill blocks the VIT down just as the passive does, before anything is
            // written.
            if (allNone || p.WpnSkill == static_cast<int>(EN_WPN_SKILL::EN219_VIT_DEBUFF_NONE)) {
                return c;
            }
            p.BuffVit = Offset(p.BuffVit - 0.5f);
            c.vitIcon = true;
            break;
        case BT::EN05_SPD_UP:
            c.healSound = true;
            c.effect = BuffChange::Effect::Spd;
            p.BuffSpd = Factor(end ? 1.0f : p.BuffSpd + 0.5f);
            if (end && rule == RULE(R::EN10_ATK_SPD_DOWN50)) {
                p.BuffSpd = 0.5f;
            }
            c.spdIcon = true;
            c.spdAnimator = true;
            break;
        case BT::EN06_SPD_DOWN:
            if (allNone) {
                return c;
            }
            p.BuffSpd = Factor(p.BuffSpd - 0.5f);
            c.spdIcon = true;
            c.spdAnimator = true;
            break;
        case BT::EN07_POISON:
            // The poison field owns every member's poison while it lasts.
            if (poisonField) {
                return c;
            }
            if (end) {
                c.healSound = true;
                c.effect = BuffChange::Effect::Heal;
                p.BuffPoizon = 0;
                c.poisonIcon = BuffChange::Toggle::Off;
                c.material = BuffChange::Material::Normal;
            } else {
                // Immunity is asked only when poison is applied, so the cure above also works on
                // an immune member.
                if (PoisonImmune(cdPassive)) {
                    return c;
                }
                // The amount is assigned, not added: a second poisoning does not stack.
                p.BuffPoizon = PoisonAmount(p.WpnSkill);
                c.poisonIcon = BuffChange::Toggle::On;
                c.material = BuffChange::Material::Poison;
            }
            // The poison timer starts over after a cure and after a fresh poisoning alike.
            p.BuffPoizonSec = 0.0f;
            break;
        case BT::EN99_ALL: {
            // While the field lasts, the poison amount, its timer and its icon are left as they
            // are.
            if (!poisonField) {
                p.BuffPoizon = 0;
                p.BuffPoizonSec = 0.0f;
                c.poisonIcon = BuffChange::Toggle::Off;
            }
            // Everything goes to neutral first and the rule's debuffs are laid on top afterwards;
            // the other way round, this reset would wipe them out.
            p.BuffAtk = 0.0f;
            p.BuffVit = 0.0f;
            p.BuffSpd = 1.0f;
            c.atkIcon = c.vitIcon = c.spdIcon = true;
            c.material = BuffChange::Material::Normal;
            // The rule's permanent debuffs stay in force.
            const bool vitSafe = p.WpnSkill == static_cast<int>(EN_WPN_SKILL::EN219_VIT_DEBUFF_NONE);
            switch (static_cast<R>(rule)) {
                case R::EN10_ATK_SPD_DOWN50:
                    if (!allNone) {
                        p.BuffSpd = 0.5f;
                        c.spdAnimator = true;
                    }
                    break;
                case R::EN12_ATK_DOWN50:
                    if (!allNone && cdPassive != P(PS::EN64_VEPAL)) {
                        p.BuffAtk = -0.5f;
                    }
                    break;
                case R::EN13_VIT_DOWN50:
                    if (!allNone && !vitSafe) {
                        p.BuffVit = -0.5f;
                    }
                    break;
                // This rule lowers all three at once: an unprotected member leaves the reset with
                // speed 0.5, ATK -0.5 and VIT -0.5.
                case R::EN14_AVS_DOWN50:
                    if (!allNone) {
                        p.BuffSpd = 0.5f;
                        p.BuffAtk = -0.5f;
                        p.BuffVit = -0.5f;
                        c.spdAnimator = true;
                    }
                    break;
                default:
                    break;
            }
            break;
        }
        // Numbers without a case, EN00_NONE and EN08_RNDM among them, change nothing; a random
        // effect has to be resolved before it gets here.
        default:
            return c;
    }
    c.changed = true;
    return c;
}

}  // namespace dg
