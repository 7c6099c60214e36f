/*
 * Turns a master row, a level and potion points or a weapon into the numbers and gauge fills of a
 * detail window. Detail gives the character's own sheet and WeponBonus the weapon's share;
 * WithWeponGauges then joins the two for the gauges only. The potion window and the level 100
 * sheet take separate paths because they cut fractions at other places. Nothing is stored between
 * calls.
 */
#include "collections/stats/CharcterStats.h"

#include "collections/stats/StatMath.h"
#include "core/Common.h"
#include "core/master/ST_CHAR_DETAIL.h"
#include "core/master/ST_WEPON_DETAIL.h"
#include "core/records/CharcterData.h"

namespace dg {
namespace {

using CommonLib::Common;

constexpr StatMath::Scales CHARCTER_SCALES{static_cast<float>(Common::PRM_MAX_HP),
                                           static_cast<float>(Common::PRM_MAX_ATK),
                                           static_cast<float>(Common::PRM_MAX_VIT), Common::PRM_MAX_ATKSPD};

constexpr auto Cut = StatMath::Cut;
constexpr auto F = StatMath::F;
constexpr auto Grown = StatMath::Grown;

}  // namespace

StatSheet CharcterStats::Detail(const ST_CHAR_DETAIL& row, int lv, const CharcterData& points) {
    StatSheet s;
    s.hp = Grown(row.BaseHp, row.BiasHp, lv) + Common::PRM_PHP * points.m_HPP;
    // Growth and potion part are cut separately, so two fractions never add up to a whole point:
    // growth 10.5 with 3 points at 0.5 each adds 10 + 1 = 11, not 12.
    s.atk = Grown(row.BaseAtk, row.BiasAtk, lv) + Cut(F(points.m_ATKP) * Common::PRM_PATK);
    s.vit = Grown(row.BaseVit, row.BiasVit, lv) + Cut(F(points.m_VITP) * Common::PRM_PVIT);
    s.spd = (row.BaseAtkSpd + row.BiasAtkSpd * F(lv)) + F(points.m_SPDP) * Common::PRM_PSPD;
    StatMath::FillGauges(s, CHARCTER_SCALES, F(s.hp), F(s.atk), F(s.vit), s.spd);
    return s;
}

// The fills stay 0 here; the bonus only gets a gauge once WithWeponGauges adds it to a detail.
StatSheet CharcterStats::WeponBonus(const ST_WEPON_DETAIL& wepon, int weponLv) {
    StatSheet s;
    s.hp = Grown(wepon.BaseHp, wepon.BiasHp, weponLv);
    s.atk = Grown(wepon.BaseAtk, wepon.BiasAtk, weponLv);
    s.vit = Grown(wepon.BaseVit, wepon.BiasVit, weponLv);
    s.spd = wepon.BaseAtkSpd + wepon.BiasAtkSpd * F(weponLv);
    return s;
}

// The sheet is taken by value, so the caller's detail keeps its weaponless gauges. The weapon's
// values must not be added to the stats here, since the bonus is shown as a text of its own.
StatSheet CharcterStats::WithWeponGauges(StatSheet detail, const StatSheet& bonus) {
    StatMath::FillGauges(detail, CHARCTER_SCALES, F(detail.hp + bonus.hp), F(detail.atk + bonus.atk),
                         F(detail.vit + bonus.vit), detail.spd + bonus.spd);
    return detail;
}

CharcterStats::PotionSheet CharcterStats::InPotionWindow(const ST_CHAR_DETAIL& row, int lv, int hpPoints,
                                                         int atkPoints, int vitPoints, int spdPoints) {
    PotionSheet s;
    s.hp = Grown(row.BaseHp, row.BiasHp, lv) + Common::PRM_PHP * hpPoints;
    // The growth is cut first and only then turned back to float, so the only fraction left is the
    // points' own: 3 points at 0.5 show as 1.5, where Detail would add 1.
    s.atk = F(Grown(row.BaseAtk, row.BiasAtk, lv)) + Common::PRM_PATK * F(atkPoints);
    s.vit = F(Grown(row.BaseVit, row.BiasVit, lv)) + Common::PRM_PVIT * F(vitPoints);
    s.spd = row.BaseAtkSpd + row.BiasAtkSpd * F(lv) + Common::PRM_PSPD * F(spdPoints);
    StatMath::FillGauges(s, CHARCTER_SCALES, F(s.hp), s.atk, s.vit, s.spd);
    return s;
}

// Cutting the whole sum can differ from Detail: base 10 with a growth of -2.5 gives 7 here, but 10
// - 2 = 8 there.
StatSheet CharcterStats::AtMaxLevel(const ST_CHAR_DETAIL& row) {
    return StatMath::WholeSumsCut(row, Common::PRM_MAX_LV, CHARCTER_SCALES);
}

}  // namespace dg
