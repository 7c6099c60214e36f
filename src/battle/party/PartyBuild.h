#pragma once

#include <string>
#include <vector>

namespace dg {

struct CharcterData;
struct ST_CHAR_DETAIL;
struct ST_WEPON_DETAIL;

// The stats one member brings to a battle, before the passives of the whole party are applied.
struct MemberStats {
    int MAXHP = 0;
    int ATK = 0;
    int VIT = 0;
    float SPD = 0.0f;
    int LUC = 0;
};

// The member build's arithmetic: master row, level, potion points and weapon with the fixed caps.
// Single precision in the written order; "trunc" is toward zero.
class PartyBuild {
public:
    // `q` is the weapon's master row and `wLV` its level, or null when the member goes without one.
    static MemberStats Compute(const ST_CHAR_DETAIL& r, const CharcterData& c, const ST_WEPON_DETAIL* q,
                               int wLV);
    // A member record as it enters the battle, with its weapon's level when it has one: level 1 to
    // 100, luck 1 to 100, potion points 0 to the largest stock. A value outside (a damaged save or run
    // file) is brought to the nearest bound; answers each field it moved, with its value as found.
    static std::vector<std::string> BringInRange(CharcterData& c, int* weponLV);
    // The speed rule: values above 1 count half, and 1.5 is the ceiling.
    static float CapSpeed(float s);
    // Warriors and thieves fight from the near positions unless their passive sends them back.
    static bool UsesNearSensor(int job, int pusibSkill);
};

}  // namespace dg
