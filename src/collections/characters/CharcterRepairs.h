#pragma once

#include <vector>

#include "core/records/CharcterData.h"

namespace dg {

// The one-time repairs a stored roster gets at load, each behind its own preferences flag. Each says
// whether it changed a record; the box decides what to save.
class CharcterRepairs {
public:
    CharcterRepairs() = delete;

    // Levels above the maximum come back to it.
    static bool ClampLevels(const std::vector<CharcterDataPtr>& roster);
    // SR and UR characters outside the rows that already had their luck raised get luck x 5, at most
    // 99.
    static bool RaiseLuck(const std::vector<CharcterDataPtr>& roster);
    // Potion points above 100 in total lose one point at a time from the first of HP, ATK and VIT that
    // has any, SPD last, until 100 remain.
    static bool CapPotionPoints(const std::vector<CharcterDataPtr>& roster);
};

}  // namespace dg
