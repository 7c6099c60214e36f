#pragma once

#include <array>
#include <utility>
#include <vector>

namespace dg {

struct PassiveTeam;
struct ST_CHAR_DETAIL;
struct ST_PARTY_PRM;

// The passive and weapon skills at the battle start, as arithmetic on the member records: the job gate
// of the weapon skills, the two passes over the party's passives (the n-th holder of a passive adds its
// value divided by 1, 2, 4, 8) and the rule's start debuffs. Single precision in the written order. The
// controller applies the results to its fields and widgets.
class PassiveSkills {
public:
    // The weapon skill a member of job `job` actually gets from a weapon whose skill is `skill`.
    static int WeponSkillFor(int skill, int job);

    // Both passes of SetPusibSkill over the four members. `cd` holds each member's copy of its master
    // row (passives already cleared under the no-passive rule); its skill powers may be doubled.
    static void Apply(std::array<ST_PARTY_PRM, 4>& pp, std::array<ST_CHAR_DETAIL, 4>& cd, bool endless,
                      PassiveTeam& team);

    // The PUB_Buff calls (buff, end) the rule's start debuffs make for a member with passive `p` and
    // weapon skill `w`, in order.
    static std::vector<std::pair<int, bool>> StageGimicFor(int rule, int p, int w);
};

}  // namespace dg
