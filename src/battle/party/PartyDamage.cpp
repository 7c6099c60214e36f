/*
 * Works out how hard a hit lands on a member, and picks the member that an attack or effect falls
 * on. Compute chains the element factor, the stance divisor and the formula, then applies a
 * halving passive and the critical test. The pickers gather the party slots that qualify and leave
 * the draw to Pick, where -1 means nobody. The party is only read, but random draws advance the
 * caller's generator, so their number and order affect later results.
 */
#include "battle/party/PartyDamage.h"

#include <vector>

#include "battle/controller/BattleMath.h"
#include "battle/enemies/ElementRelation.h"
#include "battle/party/EN_PUSIB_SKILL.h"
#include "battle/party/EN_WPN_SKILL.h"
#include "battle/party/ST_PARTY_PRM.h"
#include "core/enums/EN_JOB_TYPE.h"
#include "core/enums/EN_ZOKUSEI.h"
#include "platform/util/Random.h"

namespace dg {
namespace {

using PS = EN_PUSIB_SKILL;
using WS = EN_WPN_SKILL;

constexpr int FIRE = static_cast<int>(EN_ZOKUSEI::EN01_FIRE);
constexpr int LEAF = static_cast<int>(EN_ZOKUSEI::EN02_LEAF);
constexpr int WATER = static_cast<int>(EN_ZOKUSEI::EN03_WATER);
constexpr int DARK = static_cast<int>(EN_ZOKUSEI::EN04_DARK);
constexpr int LIGHT = static_cast<int>(EN_ZOKUSEI::EN05_LIGHT);

constexpr int W(WS s) {
    return static_cast<int>(s);
}

int Pick(const std::vector<int>& ids, Random& random) {
    if (ids.empty()) {
        return -1;
    }
    // The size itself is passed as the upper bound, so this relies on Range leaving that bound
    // out. An empty list returns above without a draw.
    return ids[static_cast<std::size_t>(random.Range(0, static_cast<int>(ids.size())))];
}

}  // namespace

// Answers a positive share that Factor subtracts, unlike PassiveWard, whose values are negative
// and get added. Mixing up the signs would turn a ward into extra damage.
float PartyDamage::WpnVitZokuseiCheck(int wpnSkill, int attacker) {
    bool ward = false;
    switch (attacker) {
        case FIRE:
            ward = wpnSkill == W(WS::EN141_FIRE_VIT_WAR2THE) || wpnSkill == W(WS::EN150_FIRE_VIT_MAI2MON);
            break;
        case LEAF:
            ward = wpnSkill == W(WS::EN143_LEAF_VIT_WAR2THE);
            break;
        case WATER:
            ward = wpnSkill == W(WS::EN142_WATER_VIT_WAR2THE);
            break;
        case DARK:
            ward = wpnSkill == W(WS::EN144_DARK_VIT_WAR2THE);
            break;
        case LIGHT:
            ward = wpnSkill == W(WS::EN140_LIGHT_VIT_WAR2THE);
            break;
        default:
            break;
    }
    return ward ? 0.2f : 0.0f;
}

float PartyDamage::PassiveWard(int p, int attacker) {
    switch (static_cast<PS>(p)) {
        case PS::EN26_VIT30_LIGHT_DARK_ZOKUSEI:
            return (attacker == DARK || attacker == LIGHT) ? -0.2f : 0.0f;
        case PS::EN27_VIT20_DARK_ZOKUSEI:
        case PS::EN41_GLIFON:
        case PS::EN75_RITTER:
            return attacker == DARK ? -0.2f : 0.0f;
        case PS::EN42_JOKER:
            return attacker == LIGHT ? -0.2f : 0.0f;
        case PS::EN39_LIGHT_VIT_50:
            return attacker == LIGHT ? -1.0f : 0.0f;
        case PS::EN45_VIT_LEAF10:
            return attacker == LEAF ? -0.1f : 0.0f;
        case PS::EN46_VIT_WATER10:
            return attacker == WATER ? -0.1f : 0.0f;
        case PS::EN47_VIT_FIRE10:
            return attacker == FIRE ? -0.1f : 0.0f;
        case PS::EN48_VIT_LIGHT10:
            return attacker == LIGHT ? -0.1f : 0.0f;
        case PS::EN49_VIT_DARK10:
            return attacker == DARK ? -0.1f : 0.0f;
        default:
            return 0.0f;
    }
}

// Element relation, weapon ward and passive ward are summed, not multiplied. With a relation of 0,
// a weapon ward of 0.2 and a passive of -0.2, the factor is 0.6; a passive of -1.0 alone would
// bring it to 0, which becomes 0.2.
float PartyDamage::Factor(int memberZokusei, int wpnSkill, int pusibSkill, int attacker) {
    const float E = ElementRelation::Check(memberZokusei, attacker);
    const float Wd = WpnVitZokuseiCheck(wpnSkill, attacker);
    const float P = PassiveWard(pusibSkill, attacker);
    const float f = ((1.0f + E) - Wd) + P;
    // A ward never turns a hit into a heal or into nothing; a small positive factor stays.
    return f <= 0.0f ? 0.2f : f;
}

// The result multiplies VIT in Formula's denominator, so a larger number means less damage: 1 in
// attack stance, 2 in defence, 3 in defence with the weapon skill.
int PartyDamage::StanceDivisor(bool modeAtk, int wpnSkill) {
    if (modeAtk) {
        return 1;
    }
    return wpnSkill == W(WS::EN206_SP_VIT) ? 3 : 2;
}

// With f 1, dmg 100, vit 50 and no buff, g 1 gives 100 / 50 * 30 = 60 and g 2 gives 30; a buffVit
// of -0.5 at g 1 halves the denominator to 25 and gives 120. VIT has to be above 0; then a buff of
// at least -0.5 and a g of at least 1 keep the denominator positive.
int PartyDamage::Formula(float f, int dmg, int vit, float buffVit, int g) {
    const float v = static_cast<float>(vit);
    const float denominator = v * buffVit + static_cast<float>(g) * v;
    return BattleMath::Trunc(f * ((static_cast<float>(dmg) / denominator) * 30.0f));
}

PartyHit PartyDamage::Compute(const ST_PARTY_PRM& p, int cdZokusei, int cdPassive, int dmg, int attacker,
                              Random& random) {
    // Element and ward passive come from the arguments, while the halving and no-critical passives
    // below are read from the member's own PushibSkill.
    const float f = Factor(cdZokusei, p.WpnSkill, cdPassive, attacker);
    const int g = StanceDivisor(p.ModeAtk, p.WpnSkill);
    PartyHit hit;
    hit.damage = Formula(f, dmg, p.VIT, p.BuffVit, g);
    // Whole-number halving comes before the critical's tripling, so 61 becomes 30 and then 90, not
    // 91.
    if (p.PushibSkill == static_cast<int>(PS::EN76_ADAM)) {
        hit.damage /= 2;
    }
    // The test is drawn for everyone; only the holder of the no-critical passive ignores its success.
    if (random.Chance(0.1f) && p.PushibSkill != static_cast<int>(PS::EN35_CLI_NONE)) {
        hit.damage = BattleMath::MulSat(hit.damage, 3);
        hit.critical = true;
    }
    return hit;
}

// Living holders of the target-drawing weapon skill come first; only if none of them qualifies is
// the party split into front and back rows. Answers a slot from 0 to 3, or -1 when nobody can be
// picked.
int PartyDamage::PickTarget(const std::array<ST_PARTY_PRM, 4>& pp, Random& random) {
    std::vector<int> taunt;
    for (std::size_t i = 0; i < 4; ++i) {
        // The chance stands last in the condition, so a number is drawn only for living holders,
        // one for each.
        if (pp[i].HP > 0 && pp[i].WpnSkill == W(WS::EN207_TARGET) && random.Chance(0.95f)) {
            taunt.push_back(static_cast<int>(i));
        }
    }
    if (!taunt.empty()) {
        return Pick(taunt, random);
    }
    std::vector<int> front;
    std::vector<int> back;
    for (std::size_t i = 0; i < 4; ++i) {
        if (pp[i].HP <= 0) {
            continue;
        }
        const int job = pp[i].Job;
        // This passive puts its holder in the back row whatever the job, so a warrior with it is
        // skipped by the first branch and caught by the second.
        const bool backFire = pp[i].PushibSkill == static_cast<int>(PS::EN17_BACK_FIRE);
        if ((job == static_cast<int>(EN_JOB_TYPE::EN01_WARRIOR) ||
             job == static_cast<int>(EN_JOB_TYPE::EN04_THIEF)) &&
            !backFire) {
            front.push_back(static_cast<int>(i));
        } else if (job == static_cast<int>(EN_JOB_TYPE::EN02_WIZARD) ||
                   job == static_cast<int>(EN_JOB_TYPE::EN03_MONK) || backFire) {
            back.push_back(static_cast<int>(i));
        }
    }
    // The front row is preferred 95 times in 100. The roll is made even if one row is empty, and
    // the other row then stands in.
    const bool frontFirst = random.Chance(0.95f);
    const std::vector<int>& first = frontFirst ? front : back;
    const std::vector<int>& second = frontFirst ? back : front;
    return Pick(first.empty() ? second : first, random);
}

int PartyDamage::RandomLiving(const std::array<ST_PARTY_PRM, 4>& pp, Random& random) {
    std::vector<int> ids;
    for (std::size_t i = 0; i < 4; ++i) {
        if (pp[i].HP > 0) {
            ids.push_back(static_cast<int>(i));
        }
    }
    return Pick(ids, random);
}

// `noTarget` is a slot to leave out; a value that matches no slot, such as -1, leaves out nobody.
int PartyDamage::RandomDead(const std::array<ST_PARTY_PRM, 4>& pp, int noTarget, Random& random) {
    std::vector<int> ids;
    for (std::size_t i = 0; i < 4; ++i) {
        if (pp[i].HP < 1 && static_cast<int>(i) != noTarget) {
            ids.push_back(static_cast<int>(i));
        }
    }
    return Pick(ids, random);
}

int PartyDamage::RandomPoisoned(const std::array<ST_PARTY_PRM, 4>& pp, Random& random) {
    std::vector<int> ids;
    for (std::size_t i = 0; i < 4; ++i) {
        // A fallen member may still carry a poison amount, so HP is tested as well.
        if (pp[i].HP > 0 && pp[i].BuffPoizon > 0) {
            ids.push_back(static_cast<int>(i));
        }
    }
    return Pick(ids, random);
}

}  // namespace dg
