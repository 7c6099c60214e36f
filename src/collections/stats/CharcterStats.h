#pragma once

#include "collections/stats/StatSheet.h"

namespace dg {

struct CharcterData;
struct ST_CHAR_DETAIL;
struct ST_WEPON_DETAIL;

// A character's stats, in the single precision the game has always computed them in (every product
// is a float, and float to int cuts toward zero). The windows show them by three formulas that differ
// on purpose and must stay apart:
//   Detail          the box's and the party member's detail at a level, potion points included, the
//                   potion part of attack and defence cut to whole numbers;
//   InPotionWindow  the stat-potion window: attack and defence keep their half points;
//   AtMaxLevel      the encyclopedia at level 100: the whole sum is cut, no points, no weapon.
// Gauges run over PRM_MAX_HP, PRM_MAX_ATK, PRM_MAX_VIT and PRM_MAX_ATKSPD.
class CharcterStats {
public:
    CharcterStats() = delete;

    // The potion-window form keeps fractional attack and defence.
    struct PotionSheet {
        int hp = 0;
        float atk = 0.0f;
        float vit = 0.0f;
        float spd = 0.0f;

        float hpFill = 0.0f;
        float atkFill = 0.0f;
        float vitFill = 0.0f;
        float spdFill = 0.0f;
    };

    // At level `lv` with the record's potion points (the party detail passes its own copy of the
    // level). Gauges without a weapon.
    //   HP  BaseHp + trunc(BiasHp x LV) + 10 x HP points
    //   ATK BaseAtk + trunc(BiasAtk x LV) + trunc(ATK points x 0.5)      (VIT alike)
    //   SPD (BaseAtkSpd + BiasAtkSpd x LV) + SPD points x 0.002, not cut
    [[nodiscard]] static StatSheet Detail(const ST_CHAR_DETAIL& row, int lv, const CharcterData& points);

    // What the equipped weapon at level `weponLv` adds beside the detail's stats:
    // Base + trunc(Bias x level) per stat, speed not cut. No gauges.
    [[nodiscard]] static StatSheet WeponBonus(const ST_WEPON_DETAIL& wepon, int weponLv);
    // The detail's gauges once a weapon is shown, each over value + bonus; the values stay the
    // character's own.
    [[nodiscard]] static StatSheet WithWeponGauges(StatSheet detail, const StatSheet& bonus);

    // The stat-potion window at level `lv` with p points on each stat (held plus pending).
    //   HP  BaseHp + trunc(BiasHp x LV) + 10 x p
    //   ATK (BaseAtk + trunc(BiasAtk x LV)) + 0.5 x p, a fraction     (VIT alike)
    //   SPD BaseAtkSpd + BiasAtkSpd x LV + 0.002 x p
    [[nodiscard]] static PotionSheet InPotionWindow(const ST_CHAR_DETAIL& row, int lv, int hpPoints,
                                                    int atkPoints, int vitPoints, int spdPoints);

    // The encyclopedia's detail at level 100: trunc(Base + Bias x 100) per stat, speed not cut; the
    // gauges from the uncut sums.
    [[nodiscard]] static StatSheet AtMaxLevel(const ST_CHAR_DETAIL& row);
};

}  // namespace dg
