#pragma once

#include <array>
#include <string>
#include <vector>

#include "activities/content/GatyaContent.h"
#include "platform/util/WeightedList.h"

namespace dg {

// The odds a banner's draws really give, from the very lists they draw with, so the rate detail can
// never advertise other figures than the draws use. Percentages of one draw of the rarity list: the
// confirmed redraw moves its share of N, R and SR results to UR; `pick` and `other` split the UR share
// between the pick-up rows and the rest.
class GatyaRates {
public:
    struct Lists {
        const WeightedList<int>& rare;    // rarity of one draw
        const WeightedList<int>& urPick;  // rarity of the confirmed redraw
        float kakuteiPer = 0.0f;          // chance of the confirmed redraw
        const WeightedList<int>& ur;      // UR rows of a UR result
        const WeightedList<int>& redraw;  // UR rows of the confirmed redraw
        const std::vector<int>& pickRows;
    };

    explicit GatyaRates(const Lists& lists);

    // By rarity N, R, SR, UR.
    [[nodiscard]] const std::array<double, 4>& Rare() const { return m_rare; }
    [[nodiscard]] double Pick() const { return m_pick; }
    [[nodiscard]] double Other() const { return m_other; }

    // The figures as the rate text writes them: the rarities in full-width digits ("７．９３％"), the
    // UR split in plain ones ("3.62%"), all with two decimals.
    [[nodiscard]] GatyaContent::RateFigures Figures() const;

    [[nodiscard]] static std::string FullWidth(const std::string& ascii);

private:
    std::array<double, 4> m_rare{};
    double m_pick = 0.0;
    double m_other = 0.0;
};

}  // namespace dg
