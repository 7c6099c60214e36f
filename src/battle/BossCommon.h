#pragma once

#include <array>

#include "battle/ST_PARTY_PRM.h"

namespace dg {

class CanvasGroup;
class Image;
class ParameterManager;
class Text;

// What the middle bosses and the boss share: the start of their fight on the battle's one boss label,
// and the cut of their HP by the party's passives.
class BossCommon {
public:
    // The label shows the monster's name and element with a full bar, fading in over 0.5 s.
    static void ShowLabel(const ParameterManager* prm, int monsterId, int zokusei, Text* name,
                          Image* zokuseiImg, Image* bar, CanvasGroup* alpha);
    // 0.2 off for a member with EN40_BOSS_HP_15, 0.1 more for one with EN57_AMY: hp becomes
    // trunc((1 - cut) x maxHp) and the bar shows it. Without either passive nothing changes.
    static void Apply(const std::array<ST_PARTY_PRM, 4>& pp, int maxHp, int& hp, Image* bar);
    // hp - dm without wrapping (a huge fixed damage on a tiny HP).
    [[nodiscard]] static int Subtract(int hp, int dm);
};

}  // namespace dg
