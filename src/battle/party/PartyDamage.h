#pragma once

#include <array>

namespace dg {

class Random;
struct ST_PARTY_PRM;

// What one monster hit does to a member before the pool, revivals and effects: the damage number and
// whether it was a critical hit.
struct PartyHit {
    int damage = 0;
    bool critical = false;
};

// The arithmetic of damage to the party and the choice of the member hit. Single precision in the
// written order; the draws come from the stream handed in, in a fixed order.
class PartyDamage {
public:
    // The weapon ward: 0.2 when the member's weapon skill wards off an attacker of that element.
    static float WpnVitZokuseiCheck(int wpnSkill, int attacker);
    // The passive ward (negative), from the member's passive as its master-row copy holds it.
    static float PassiveWard(int pusibSkill, int attacker);
    // f = 1 + E - W + P, and 0.2 when that comes to 0 or less.
    static float Factor(int memberZokusei, int wpnSkill, int pusibSkill, int attacker);
    // 1 in attack stance; 2 in defence, 3 with the strong-defence weapon.
    static int StanceDivisor(bool modeAtk, int wpnSkill);
    // trunc(f x ((dmg / (VIT x BuffVit + g x VIT)) x 30)), saturating.
    static int Formula(float f, int dmg, int vit, float buffVit, int g);
    // Steps 3 to 7 of a monster hit of power `dmg` by an attacker of element `attacker` on member `p`
    // (its element and passive as `m_CD` holds them): factor, stance, the halving passive, the critical.
    // Draws one chance, the critical test.
    static PartyHit Compute(const ST_PARTY_PRM& p, int cdZokusei, int cdPassive, int dmg, int attacker,
                            Random& random);

    // The member a monster attack hits (taunt, then front or back row), -1 when nobody lives.
    static int PickTarget(const std::array<ST_PARTY_PRM, 4>& pp, Random& random);
    // A uniformly drawn member with HP above 0, -1 if none.
    static int RandomLiving(const std::array<ST_PARTY_PRM, 4>& pp, Random& random);
    // A uniformly drawn member with HP below 1 other than `noTarget` (any when -1), -1 if none.
    static int RandomDead(const std::array<ST_PARTY_PRM, 4>& pp, int noTarget, Random& random);
    // A uniformly drawn living member that is poisoned, -1 if none.
    static int RandomPoisoned(const std::array<ST_PARTY_PRM, 4>& pp, Random& random);
};

}  // namespace dg
