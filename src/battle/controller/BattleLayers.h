#pragma once

namespace dg {

class Physics2D;

// The collision layers of the battle. Each side's battle sensor looks for the other side's bodies and
// never for its own: a member would otherwise engage its team-mate and stop. The stage's sensors look
// for the party's bodies only, so a monster walking left through the boss area starts nothing.
struct BattleLayers {
    static constexpr int PARTY_BODY = 8;
    static constexpr int PARTY_SENSOR = 9;
    static constexpr int MONSTER_BODY = 10;
    static constexpr int MONSTER_SENSOR = 11;
    static constexpr int STAGE_SENSOR = 12;
    static constexpr int EFFECT = 13;  // projectiles, markers and effects: they meet nothing

    // Clears every pair of the layers above and sets the three that meet.
    static void Apply(Physics2D& physics);
};

}  // namespace dg
