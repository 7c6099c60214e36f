#pragma once

#include <array>
#include <vector>

#include "platform/util/WeightedList.h"

namespace dg {

class ParameterManager;
class Random;

// The draws that pick a master row "until it carries a flag": a weapon a random alchemy result or the
// daily shop may give, an item the daily shop may sell. Picking uniformly among the rows that carry the
// flag gives every such row the odds the repeated draw gives it, and always ends.
class EligibleDraw {
public:
    enum class Flag { Renkin, Shop };

    // Rows of rarity `rare`'s weapon table with the flag set, in table order.
    [[nodiscard]] static std::vector<int> WeponRows(const ParameterManager& prm, int rare, Flag flag);
    // Item kinds with the shop flag, in table order.
    [[nodiscard]] static std::vector<int> ShopItems(const ParameterManager& prm);
    // One of `rows`, uniformly; -1 (and no draw) for an empty list.
    [[nodiscard]] static int Pick(Random& random, const std::vector<int>& rows);
    // The rarity list of a weighted draw: `weights` by EN_RARE_TYPE, a rarity without a flagged weapon
    // left out so that the draw after it always finds one.
    [[nodiscard]] static WeightedList<int> Rarities(const ParameterManager& prm,
                                                    const std::array<float, 4>& weights, Flag flag);
};

}  // namespace dg
