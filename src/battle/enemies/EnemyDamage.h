#pragma once

namespace dg {

class Random;
struct ST_PARTY_PRM;

// Which enemy a party hit lands on: the one damage formula differs in a few points by kind.
enum class EnemyKind { Monster, MiddleBoss, Boss };

// The controller's values every party hit reads.
struct PartyPowers {
    float m_DarkPower = 0.0f;
    float m_LightPower = 0.0f;
    float m_FirePower = 0.0f;
    float m_LeafPower = 0.0f;
    float m_WaterPower = 0.0f;
    int m_ZokuseiBias = 1;
    float m_DeathPer = 0.0f;       // weapon instant death
    float m_SkillDeathPer = 0.0f;  // passive instant death
};

// What one party hit comes to.
struct EnemyHit {
    bool instantDeath = false;
    int damage = 0;  // after the critical multiplier
    bool critical = false;
    float dropBias = 0.0f;  // what the kill passes to the drop roll
};

// The damage formula of every hit the party lands on an ordinary monster, a middle boss or the boss.
// All arithmetic is single precision in the written order, so the same inputs give the same bits on
// every machine; the draws come from the random stream handed in, in a fixed order.
class EnemyDamage {
public:
    // A normal hit (melee or magic impact) by member P on an enemy of element `enemyZokusei` and
    // defence `enemyVit`. Instant death is tried only on ordinary monsters.
    static EnemyHit NormalHit(const ST_PARTY_PRM& P, int enemyZokusei, int enemyVit,
                              const PartyPowers& powers, EnemyKind kind, Random& random);
    // A skill hit: the skill's element (-1 = the member's own), the caster's passive as the battle
    // copy holds it, the skill's power and critical biases. Never an instant death.
    static EnemyHit SkillHit(const ST_PARTY_PRM& P, int skillZokusei, int pSkill, float skillBias,
                             float cltBias, int enemyZokusei, int enemyVit, const PartyPowers& powers,
                             EnemyKind kind, Random& random);

    // The parts, for the middle boss and the boss and for tests.
    static float ElementPowerNormal(const ST_PARTY_PRM& P, const PartyPowers& powers, EnemyKind kind);
    static float ElementPowerSkill(const ST_PARTY_PRM& P, int skillZokusei, const PartyPowers& powers,
                                   EnemyKind kind);
    // E for an attack of element `attackZokusei` (the member's own, or the skill's).
    static float ElementFactor(const ST_PARTY_PRM& P, int attackZokusei, int enemyZokusei, EnemyKind kind);
    // trunc((E x bias) x (((A x ATK) / VIT) x 30)), saturating.
    static int Formula(float E, int zokuseiBias, float A, int ATK, int enemyVit);
    static float CriticalChance(const ST_PARTY_PRM& P);
    static float SkillCriticalChance(const ST_PARTY_PRM& P, float cltBias);
    // The drop bias of the killer's weapon skill.
    static float DropBias(int wpnSkill);
};

}  // namespace dg
