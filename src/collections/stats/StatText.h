#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "collections/stats/CharcterStats.h"
#include "collections/stats/StatSheet.h"

namespace dg {

struct CharcterData;

// The stats as text, through the game's one number format (TextUtil): whole numbers as they are,
// speeds with one decimal in the details and three in the stat-potion window, attack and defence
// with one decimal there too. And the detail's stat lines, which mark potion-raised stats in yellow and
// show the weapon's bonus in cyan after four blanks.
class StatText {
public:
    StatText() = delete;

    // Lines by EN_STATE_POTION: HP, ATK, VIT, SPD.
    using Lines = std::array<std::string, 4>;
    using LineChanges = std::array<std::optional<std::string>, 4>;

    [[nodiscard]] static std::string Whole(int value);
    [[nodiscard]] static std::string OneDecimal(float value);
    [[nodiscard]] static std::string ThreeDecimals(float value);

    // The details' plain lines: three whole numbers and the speed with one decimal.
    [[nodiscard]] static Lines Plain(const StatSheet& stats);
    // "<color=yellow>" + value + "</color>"
    [[nodiscard]] static std::string Yellow(std::string_view value);
    // value + "<color=cyan>    +" + bonus + "</color>", the value in yellow when the stat has points.
    [[nodiscard]] static std::string WithBonus(std::string_view value, std::string_view bonus, int points);

    // The detail's weapon part. With a weapon's bonus every line shows it; without one, only the lines
    // of stats that carry potion points change (to yellow), the others are left as they stand.
    [[nodiscard]] static LineChanges WeponPart(const StatSheet& stats, const StatSheet* bonus,
                                               const CharcterData& points);

    // The stat-potion window's line of stat `stat` (EN_STATE_POTION): HP whole, ATK and VIT with one
    // decimal, SPD with three.
    [[nodiscard]] static std::string PotionLine(const CharcterStats::PotionSheet& stats, int stat);
};

}  // namespace dg
