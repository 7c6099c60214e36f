/*
 * Lists the master rows that carry a flag first and draws afterwards, so a draw needs one random
 * number and no retries. Rarities uses WeponRows to see which rarities have a flagged weapon at
 * all; a list from WeponRows or ShopItems can go to Pick.
 */
#include "activities/content/EligibleDraw.h"

#include <cstddef>

#include "core/ParameterManager.h"
#include "platform/util/Random.h"

namespace dg {

std::vector<int> EligibleDraw::WeponRows(const ParameterManager& prm, int rare, Flag flag) {
    std::vector<int> rows;
    if (rare < 0 || static_cast<std::size_t>(rare) >= prm.m_WeponInfo.size()) {
        return rows;
    }
    const auto& table = prm.m_WeponInfo[static_cast<std::size_t>(rare)].get;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (flag == Flag::Renkin ? table[i].Renkin : table[i].Shop) {
            rows.push_back(static_cast<int>(i));
        }
    }
    return rows;
}

std::vector<int> EligibleDraw::ShopItems(const ParameterManager& prm) {
    std::vector<int> kinds;
    for (std::size_t i = 0; i < prm.m_ItemInfo.size(); ++i) {
        if (prm.m_ItemInfo[i].Shop) {
            kinds.push_back(static_cast<int>(i));
        }
    }
    return kinds;
}

int EligibleDraw::Pick(Random& random, const std::vector<int>& rows) {
    if (rows.empty()) {
        return -1;
    }
    // Needs Range to leave out its upper bound: for three rows the index is 0, 1 or 2.
    return rows[static_cast<std::size_t>(random.Range(0, static_cast<int>(rows.size())))];
}

WeightedList<int> EligibleDraw::Rarities(const ParameterManager& prm, const std::array<float, 4>& weights,
                                         Flag flag) {
    WeightedList<int> list;
    for (int r = 0; r < static_cast<int>(weights.size()); ++r) {
        // A rarity without rows keeps its entry at weight zero: 50, 30, 15, 5 with nothing flagged
        // in rarity 3 become 50, 30, 15, 0.
        list.Add(r, WeponRows(prm, r, flag).empty() ? 0.0f : weights[static_cast<std::size_t>(r)]);
    }
    return list;
}

}  // namespace dg
