#pragma once

#include "collections/stats/StatSheet.h"

namespace dg {

struct ST_WEPON_DETAIL;

// A weapon's own stats, as the weapon box's detail and the weapon encyclopedia show them: the integer
// base turned to float, the growth added, and the whole sum cut toward zero (speed is not cut), all in
// single precision. The gauges take the uncut sums over PRM_MAX_WPN_HP, PRM_MAX_WPN_ATK, PRM_MAX_WPN_VIT
// and PRM_MAX_WPN_ATKSPD.
//
// Not the bonus a character's detail shows for its weapon: that one cuts only the growth
// (CharcterStats::WeponBonus).
class WeponStats {
public:
    WeponStats() = delete;

    // At weapon level `lv` (the box's detail, at the record's m_LV).
    [[nodiscard]] static StatSheet AtLevel(const ST_WEPON_DETAIL& row, int lv);
    // At level 100 (the encyclopedia).
    [[nodiscard]] static StatSheet AtMaxLevel(const ST_WEPON_DETAIL& row);
};

}  // namespace dg
