/*
 * Turns stat sheets into display strings, with the markup that colours them. Plain formats the
 * four values; WeponPart starts from those lines and adds yellow for potion points and cyan for
 * the weapon. PotionLine formats one stat at a time for the potion window, with more decimals.
 */
#include "collections/stats/StatText.h"

#include "core/enums/EN_STATE_POTION.h"
#include "core/enums/EnumCast.h"
#include "core/records/CharcterData.h"
#include "platform/util/TextUtil.h"

namespace dg {
namespace {

using CommonLib::EN_STATE_POTION;

// These enum values serve as array positions, so they must stay within 0 to 3 and in the order HP,
// ATK, VIT, SPD.
constexpr std::size_t HP = ToInt(EN_STATE_POTION::EN01_HP);
constexpr std::size_t ATK = ToInt(EN_STATE_POTION::EN02_ATK);
constexpr std::size_t VIT = ToInt(EN_STATE_POTION::EN03_VIT);
constexpr std::size_t SPD = ToInt(EN_STATE_POTION::EN04_SPD);

}  // namespace

std::string StatText::Whole(int value) {
    return std::to_string(value);
}

std::string StatText::OneDecimal(float value) {
    return TextUtil::FormatFixed(static_cast<double>(value), 1);
}

std::string StatText::ThreeDecimals(float value) {
    return TextUtil::FormatFixed(static_cast<double>(value), 3);
}

StatText::Lines StatText::Plain(const StatSheet& stats) {
    Lines lines;
    lines[HP] = Whole(stats.hp);
    lines[ATK] = Whole(stats.atk);
    lines[VIT] = Whole(stats.vit);
    lines[SPD] = OneDecimal(stats.spd);
    return lines;
}

std::string StatText::Yellow(std::string_view value) {
    std::string line = "<color=yellow>";
    line += value;
    line += "</color>";
    return line;
}

// The value "120" with bonus "15" and 3 points gives a yellow 120 followed by a cyan +15. With
// points at 0 or below the value carries no tag and keeps the text's own colour.
std::string StatText::WithBonus(std::string_view value, std::string_view bonus, int points) {
    std::string line = points < 1 ? std::string(value) : Yellow(value);
    line += "<color=cyan>    +";
    line += bonus;
    line += "</color>";
    return line;
}

StatText::LineChanges StatText::WeponPart(const StatSheet& stats, const StatSheet* bonus,
                                          const CharcterData& points) {
    const Lines values = Plain(stats);
    // Listed in the same order as the line positions above; a swap would colour the wrong stat.
    const std::array<int, 4> held = {points.m_HPP, points.m_ATKP, points.m_VITP, points.m_SPDP};
    LineChanges lines;
    if (bonus != nullptr) {
        const Lines extra = Plain(*bonus);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            lines[k] = WithBonus(values[k], extra[k], held[k]);
        }
        return lines;
    }
    // A line left without a value tells the caller to keep its present text, which is not the same
    // as an empty string, which would blank it.
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (held[k] > 0) {
            lines[k] = Yellow(values[k]);
        }
    }
    return lines;
}

std::string StatText::PotionLine(const CharcterStats::PotionSheet& stats, int stat) {
    switch (stat) {
        case static_cast<int>(HP):
            return Whole(stats.hp);
        case static_cast<int>(ATK):
            return OneDecimal(stats.atk);
        case static_cast<int>(VIT):
            return OneDecimal(stats.vit);
        case static_cast<int>(SPD):
            return ThreeDecimals(stats.spd);
        default:
            return {};
    }
}

}  // namespace dg
