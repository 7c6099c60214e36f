/*
 * Binds the shared whole-sum formula to the weapon gauge scales, so both entry points round alike.
 */
#include "collections/stats/WeponStats.h"

#include "collections/stats/StatMath.h"
#include "core/Common.h"
#include "core/master/ST_WEPON_DETAIL.h"

namespace dg {
namespace {

using CommonLib::Common;

constexpr StatMath::Scales WEPON_SCALES{
    static_cast<float>(Common::PRM_MAX_WPN_HP), static_cast<float>(Common::PRM_MAX_WPN_ATK),
    static_cast<float>(Common::PRM_MAX_WPN_VIT), Common::PRM_MAX_WPN_ATKSPD};

}  // namespace

StatSheet WeponStats::AtLevel(const ST_WEPON_DETAIL& row, int lv) {
    return StatMath::WholeSumsCut(row, lv, WEPON_SCALES);
}

// Goes through AtLevel, so a weapon at PRM_MAX_LV reads the same in the box and in the
// encyclopedia.
StatSheet WeponStats::AtMaxLevel(const ST_WEPON_DETAIL& row) {
    return AtLevel(row, Common::PRM_MAX_LV);
}

}  // namespace dg
