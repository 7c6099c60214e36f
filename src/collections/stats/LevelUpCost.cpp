/*
 * Prices level steps from the master row in 64-bit, so that comparing and adding prices cannot
 * overflow an int. The single step and the max level-up share Price, and the result is narrowed to
 * int only on the way out. Nothing is spent here; the caller takes the gold.
 */
#include "collections/stats/LevelUpCost.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/Common.h"
#include "core/master/ST_CHAR_DETAIL.h"

namespace dg {
namespace {

using CommonLib::Common;

std::int64_t Price(const ST_CHAR_DETAIL& row, int lv) {
    return static_cast<std::int64_t>(row.BaseUpGold) + static_cast<std::int64_t>(row.BiasUpGold) * lv;
}

}  // namespace

int LevelUpCost::StepPrice(const ST_CHAR_DETAIL& row, int lv) {
    return static_cast<int>(std::clamp<std::int64_t>(Price(row, lv), INT_MIN, INT_MAX));
}

bool LevelUpCost::IsMaxLevel(int lv) {
    return lv >= Common::PRM_MAX_LV;
}

bool LevelUpCost::CanLevelUp(const ST_CHAR_DETAIL& row, int lv, int gold) {
    // Compares against the unclamped price, so a step dearer than INT_MAX stays out of reach even
    // with INT_MAX gold. Gold equal to the price is enough.
    return !IsMaxLevel(lv) && gold >= Price(row, lv);
}

std::string LevelUpCost::PriceText(const ST_CHAR_DETAIL& row, int lv) {
    if (IsMaxLevel(lv)) {
        return "レベルMAX";
    }
    return "x" + std::to_string(StepPrice(row, lv));
}

LevelUpCost::MaxLevelUp LevelUpCost::MaxLevel(const ST_CHAR_DETAIL& row, int lv, int gold) {
    MaxLevelUp offer;
    if (IsMaxLevel(lv)) {
        return offer;
    }
    std::int64_t total = 0;
    int target = lv;
    // With base 100, bias 10, level 1 and 300 gold the steps cost 110, 120 and 130. Two are paid,
    // the third would make 360, so the offer is level 3 for 230.
    for (int i = lv; i < Common::PRM_MAX_LV; ++i) {
        const std::int64_t step = Price(row, i);
        if (gold < total + step) {
            if (total == 0) {
                offer.outcome = MaxLevelUp::Outcome::NotEnoughGold;
                return offer;
            }
            break;
        }
        total += step;
        target = std::min(i + 1, Common::PRM_MAX_LV);
    }
    offer.outcome = MaxLevelUp::Outcome::Offered;
    offer.lv = target;
    // Never above the gold it was priced against, so it fits.
    offer.gold = static_cast<int>(total);
    return offer;
}

}  // namespace dg
