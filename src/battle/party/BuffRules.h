#pragma once

namespace dg {

struct BuffChange;
struct ST_PARTY_PRM;

// The status arithmetic of PUB_Buff on one member: the three additive modifiers with their bounds, the
// poison amount, the immunities and the dungeon rule's permanent debuffs. A status icon always shows
// what its modifier holds, so the controller refreshes the icons the change names from the values.
class BuffRules {
public:
    // Applies `buff` (EN_BUFF_TYPE) with `end` to `p`; `cdPassive` is the member's passive as its
    // master-row copy holds it, `rule` the run's EN_DUNGEON_RULE, `poisonField` the stage's poison field.
    static BuffChange Apply(ST_PARTY_PRM& p, int cdPassive, int buff, bool end, int rule, bool poisonField);

    // The icon picture for a modifier: -1 off, else the index into the buff sprites.
    static int AtkPicture(float buffAtk);
    static int VitPicture(float buffVit);
    static int SpdPicture(float buffSpd);
    // Whether the passive keeps poison off (also the poison field's ticks).
    static bool PoisonImmune(int cdPassive);
    // Whether the passive keeps the heat field off.
    static bool HeatImmune(int cdPassive);
    // The poison per tick a member takes: halved by two weapon skills.
    static int PoisonAmount(int wpnSkill);
};

}  // namespace dg
