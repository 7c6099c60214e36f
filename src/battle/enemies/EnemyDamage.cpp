/*
 * Turns one party hit into an EnemyHit. NormalHit and SkillHit each add up an attack power, take
 * an element factor, and hand both to Formula with the member's ATK and the enemy's defence. The
 * critical roll comes after that and multiplies the finished number. Nothing is kept between calls
 * apart from the state of the random stream passed in, and taking the damage off the enemy's HP is
 * left to the caller.
 */
#include "battle/enemies/EnemyDamage.h"

#include "battle/controller/BattleMath.h"
#include "battle/enemies/ElementRelation.h"
#include "battle/party/EN_PUSIB_SKILL.h"
#include "battle/party/EN_WPN_SKILL.h"
#include "battle/party/ST_PARTY_PRM.h"
#include "core/enums/EN_ZOKUSEI.h"
#include "platform/util/Random.h"

namespace dg {
namespace {

constexpr int FIRE = static_cast<int>(EN_ZOKUSEI::EN01_FIRE);
constexpr int LEAF = static_cast<int>(EN_ZOKUSEI::EN02_LEAF);
constexpr int WATER = static_cast<int>(EN_ZOKUSEI::EN03_WATER);
constexpr int DARK = static_cast<int>(EN_ZOKUSEI::EN04_DARK);
constexpr int LIGHT = static_cast<int>(EN_ZOKUSEI::EN05_LIGHT);
constexpr int ALL = static_cast<int>(EN_ZOKUSEI::EN06_ALL);
constexpr int NO_ELEMENT = static_cast<int>(EN_ZOKUSEI::EN00_NONE);

constexpr int P(EN_PUSIB_SKILL s) {
    return static_cast<int>(s);
}
constexpr int W(EN_WPN_SKILL s) {
    return static_cast<int>(s);
}

// A main or a sub element counts alike, so a member with two elements can pass two of the tests
// below, and the order of those tests decides.
bool Has(const ST_PARTY_PRM& p, int element) {
    return p.Zokusei == element || p.SubZokusei == element;
}

float PowerA(const ST_PARTY_PRM& p, EnemyKind kind) {
    // Middle bosses and bosses add the boss factor before the status offset.
    if (kind == EnemyKind::Monster) {
        return p.BUFF + p.BuffAtk;
    }
    // Float sums depend on their grouping, so regrouping this one can change the last bit and,
    // after truncation, the damage by one.
    return (p.BUFF + p.BossBuff) + p.BuffAtk;
}

float PoisonRage(const ST_PARTY_PRM& p, EnemyKind kind) {
    if (kind == EnemyKind::Boss) {
        return 0.0f;
    }
    // The 0.3 is added to the power and does not multiply it: a power of 1.5 becomes 1.8. It needs
    // BuffPoizon of at least 1.
    return (p.PushibSkill == P(EN_PUSIB_SKILL::EN37_UBNORMAL_ATK_30) && p.BuffPoizon >= 1) ? 0.3f : 0.0f;
}

}  // namespace

float EnemyDamage::ElementPowerNormal(const ST_PARTY_PRM& p, const PartyPowers& w, EnemyKind kind) {
    // The first match wins and powers never add up: a dark and fire member gets m_DarkPower alone,
    // even when m_FirePower is larger.
    if (Has(p, DARK)) {
        return w.m_DarkPower;
    }
    // The boss has no light step: a light member adds no element power against it.
    if (kind != EnemyKind::Boss && Has(p, LIGHT)) {
        return w.m_LightPower;
    }
    if (Has(p, WATER)) {
        return w.m_WaterPower;
    }
    if (Has(p, FIRE)) {
        return w.m_FirePower;
    }
    if (Has(p, LEAF)) {
        return w.m_LeafPower;
    }
    return 0.0f;
}

float EnemyDamage::ElementPowerSkill(const ST_PARTY_PRM& p, int skillZokusei, const PartyPowers& w,
                                     EnemyKind kind) {
    // Dark and water look at the skill's element, light, fire and leaf at the member's own.
    if (skillZokusei == DARK || p.SubZokusei == DARK) {
        return w.m_DarkPower;
    }
    if (kind != EnemyKind::Boss && Has(p, LIGHT)) {
        return w.m_LightPower;
    }
    if (skillZokusei == WATER || p.SubZokusei == WATER) {
        return w.m_WaterPower;
    }
    if (Has(p, FIRE)) {
        return w.m_FirePower;
    }
    if (Has(p, LEAF)) {
        return w.m_LeafPower;
    }
    return 0.0f;
}

float EnemyDamage::ElementFactor(const ST_PARTY_PRM& p, int attackZokusei, int enemyZokusei, EnemyKind kind) {
    const float wpn = ElementRelation::WeponBonus(p.WpnSkill, enemyZokusei);
    // The passives in this branch count only for a member without a sub element; with one, the two
    // relations at the end decide alone.
    if (p.SubZokusei == NO_ELEMENT) {
        const bool killer =
            p.PushibSkill == P(EN_PUSIB_SKILL::EN69_ALL_KILLER) ||
            (kind != EnemyKind::Monster && p.PushibSkill == P(EN_PUSIB_SKILL::EN68_ALL_MAGIC));
        if (killer) {
            // The flat 2.0 takes the place of 1.0 plus the relation, so the enemy's element
            // matters only through the weapon bonus.
            return wpn + 2.0f;
        }
        if (p.PushibSkill == P(EN_PUSIB_SKILL::EN75_RITTER) && enemyZokusei == ALL) {
            return wpn + 2.0f;
        }
        return ElementRelation::Check(enemyZokusei, attackZokusei) + 1.0f + wpn;
    }
    // Both relations share a single base of 1.0: values of 0.5 and -0.5 cancel out and leave 1.0
    // plus the weapon bonus.
    return ((ElementRelation::Check(enemyZokusei, attackZokusei) + 1.0f) +
            ElementRelation::Check(enemyZokusei, p.SubZokusei)) +
           wpn;
}

int EnemyDamage::Formula(float E, int zokuseiBias, float A, int ATK, int enemyVit) {
    // With E 1.5, bias 1, A 1.5, ATK 100 and VIT 50: 150 / 50 is 3, times 30 is 90, times 1.5 is
    // 135. The casts keep fractions through the division, and enemyVit must not be 0.
    const float d = (E * static_cast<float>(zokuseiBias)) *
                    (((A * static_cast<float>(ATK)) / static_cast<float>(enemyVit)) * 30.0f);
    return BattleMath::Trunc(d);
}

namespace {

// The critical rate a member's passive gives, or a negative value when its passive gives none.
float PassiveCriticalRate(const ST_PARTY_PRM& p) {
    switch (static_cast<EN_PUSIB_SKILL>(p.PushibSkill)) {
        case EN_PUSIB_SKILL::EN41_GLIFON:
            return 0.2f;
        case EN_PUSIB_SKILL::EN67_CLTUP30_DMGVIT:
        case EN_PUSIB_SKILL::EN74_BERY:
            return 0.3f;
        case EN_PUSIB_SKILL::EN76_ADAM:
            return 0.5f;
        default:
            // Both callers test for a value below 0, so a passive added here must return 0 or more
            // to be used.
            return -1.0f;
    }
}

}  // namespace

float EnemyDamage::CriticalChance(const ST_PARTY_PRM& p) {
    float c = PassiveCriticalRate(p);
    if (c < 0.0f) {
        // The weapon's rate stands only where no passive gives one.
        c = p.WpnSkill == W(EN_WPN_SKILL::EN201_CLIT_THE) ? 0.15f : 0.0f;
    }
    // The base is 0.1: EN76_ADAM makes it 0.6, and the weapon without such a passive makes it
    // 0.25.
    return 0.1f + c;
}

float EnemyDamage::SkillCriticalChance(const ST_PARTY_PRM& p, float cltBias) {
    float c = PassiveCriticalRate(p);
    if (c < 0.0f) {
        // A passive's rate also replaces the skill's own bias. With cltBias 0.4, EN41_GLIFON gives
        // 0.3 in total, while no passive plus the weapon gives 0.65.
        c = cltBias;
        if (p.WpnSkill == W(EN_WPN_SKILL::EN201_CLIT_THE)) {
            c = c + 0.15f;
        }
    }
    return 0.1f + c;
}

float EnemyDamage::DropBias(int wpnSkill) {
    if (wpnSkill == W(EN_WPN_SKILL::EN211_DROP_UP2)) {
        return 0.02f;
    }
    // This compares enum numbers, so a skill added between these two would get 0.03 as well.
    if (wpnSkill >= W(EN_WPN_SKILL::EN212_DROP_UP3) && wpnSkill <= W(EN_WPN_SKILL::EN216_FLOG_ROD)) {
        return 0.03f;
    }
    if (wpnSkill == W(EN_WPN_SKILL::EN217_DROP_UP5)) {
        return 0.05f;
    }
    return 0.0f;
}

EnemyHit EnemyDamage::NormalHit(const ST_PARTY_PRM& p, int enemyZokusei, int enemyVit, const PartyPowers& w,
                                EnemyKind kind, Random& random) {
    EnemyHit hit;
    if (kind == EnemyKind::Monster) {
        const bool deathWepon =
            p.WpnSkill == W(EN_WPN_SKILL::EN200_DEATH) || p.WpnSkill == W(EN_WPN_SKILL::EN220_SP_DEATH);
        // The weapon test comes first, so other weapons make no roll here. A failed weapon roll
        // still leaves the passive its own roll below.
        if (deathWepon && random.Chance(w.m_DeathPer)) {
            hit.instantDeath = true;
            hit.dropBias = 0.0f;
            return hit;
        }
        if (p.PushibSkill == P(EN_PUSIB_SKILL::EN21_DEATH) && random.Chance(w.m_SkillDeathPer)) {
            hit.instantDeath = true;
            // Unlike a death by the weapon, this one keeps the weapon's drop bias.
            hit.dropBias = DropBias(p.WpnSkill);
            return hit;
        }
    }
    float a = PowerA(p, kind);
    a = a + ElementPowerNormal(p, w, kind);
    a = a + PoisonRage(p, kind);
    const float e = ElementFactor(p, p.Zokusei, enemyZokusei, kind);
    int d = Formula(e, w.m_ZokuseiBias, a, p.ATK, enemyVit);
    if (random.Chance(CriticalChance(p))) {
        // Tripling follows truncation: 33.9 has become 33 and gives 99, not 101.
        d = BattleMath::MulSat(d, 3);
        hit.critical = true;
    }
    hit.damage = d;
    hit.dropBias = DropBias(p.WpnSkill);
    return hit;
}

EnemyHit EnemyDamage::SkillHit(const ST_PARTY_PRM& p, int skillZokusei, int pSkill, float skillBias,
                               float cltBias, int enemyZokusei, int enemyVit, const PartyPowers& w,
                               EnemyKind kind, Random& random) {
    EnemyHit hit;
    float a = PowerA(p, kind);
    a = a + ElementPowerSkill(p, skillZokusei, w, kind);
    a = a + PoisonRage(p, kind);
    // Only the element factor uses this fallback; ElementPowerSkill above was given the skill's
    // element unchanged.
    const int attackZokusei = skillZokusei == NO_ELEMENT ? p.Zokusei : skillZokusei;
    float e = ElementFactor(p, attackZokusei, enemyZokusei, kind);
    if (pSkill == P(EN_PUSIB_SKILL::EN06_DARK_KING) && enemyZokusei == LIGHT) {
        // Added to the factor, not multiplied: 1.5 becomes 2.0.
        e = e + 0.5f;
    }
    float a2 = a + skillBias;
    if (p.WpnSkill == W(EN_WPN_SKILL::EN203_SKILL_UP_MAI2MON)) {
        // This raises the power before the formula, so ATK, defence and element scale it too.
        a2 = a2 + 0.7f;
    }
    int d = Formula(e, w.m_ZokuseiBias, a2, p.ATK, enemyVit);
    if (random.Chance(SkillCriticalChance(p, cltBias))) {
        // A base of 100 becomes 900 with this passive and 300 without it.
        d = BattleMath::MulSat(d, pSkill == P(EN_PUSIB_SKILL::EN10_SIRENT_EYE) ? 9 : 3);
        hit.critical = true;
    }
    hit.damage = d;
    hit.dropBias = DropBias(p.WpnSkill);
    return hit;
}

}  // namespace dg
