#pragma once

#include <span>

#include "core/records/CharcterData.h"

namespace dg {

class Random;

// Luck (1 to PRM_MAX_LUC) grows by fusion, which adds the luck of consumed copies, and by luck
// potions.
class LuckGrowth {
public:
    LuckGrowth() = delete;

    // A luck-up potion adds a draw from 1 to 30.
    static constexpr int LUCK_UP_MIN = 1;
    static constexpr int LUCK_UP_END = 31;  // excluded

    // The fusion preview: the base's luck when fusion started plus the luck of every material ticked
    // now, at most 99. Worked out afresh from the ticks at every tap, so unticking a material after the
    // cap gives what the remaining ticks give (base 60 with two 30s: 99, and 90 again once one goes),
    // never the capped value minus the material.
    [[nodiscard]] static int FusionPreview(int startingLuck, std::span<const CharcterDataPtr> materials);
    // Another material can be ticked only while the preview is below 99.
    [[nodiscard]] static bool CanAddMaterial(int preview);

    // One draw of the luck-up potion's gain.
    [[nodiscard]] static int RollLuckUp(Random& random);
    // Luck after potion `potion` (EN_POTION) with a drawn gain: the SP potion gives 99 from any luck,
    // the luck-up potion min(luck + gain, 99).
    [[nodiscard]] static int AfterPotion(int luck, int potion, int gain);
};

}  // namespace dg
