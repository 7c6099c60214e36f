#pragma once

#include <string>

namespace dg {

struct ST_CHAR_DETAIL;

// What levelling a character costs and where it ends. The step from level i to i + 1 costs
// BaseUpGold + BiasUpGold x i gold; nothing goes past PRM_MAX_LV. The box's detail and the party
// member's detail (in both their button and service forms) price from here.
class LevelUpCost {
public:
    LevelUpCost() = delete;

    // The offer of a max level-up.
    struct MaxLevelUp {
        enum class Outcome {
            AtMax,          // level 100 or more: the button does nothing
            NotEnoughGold,  // not even one step: the "not enough gold" toast, no window
            Offered,        // the confirmation shows LV `lv` for `gold`
        };
        Outcome outcome = Outcome::AtMax;
        int lv = 0;    // target level
        int gold = 0;  // total price
    };

    // Gold of the step from `lv` (saturating: a price past the int range can never be paid anyway).
    [[nodiscard]] static int StepPrice(const ST_CHAR_DETAIL& row, int lv);
    [[nodiscard]] static bool IsMaxLevel(int lv);
    // One step: below level 100 with at least the step price in gold.
    [[nodiscard]] static bool CanLevelUp(const ST_CHAR_DETAIL& row, int lv, int gold);
    // The detail's price line: "x" + the step price, or "レベルMAX" from level 100 on.
    [[nodiscard]] static std::string PriceText(const ST_CHAR_DETAIL& row, int lv);

    // As many steps from `lv` as `gold` pays for, one after the other; the first it cannot pay ends
    // the run. The gold is not looked at again when the offer is taken.
    [[nodiscard]] static MaxLevelUp MaxLevel(const ST_CHAR_DETAIL& row, int lv, int gold);
};

}  // namespace dg
