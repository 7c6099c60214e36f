/*
 * Works out luck in 64-bit and caps it at PRM_MAX_LUC before narrowing, so large sums cannot wrap.
 */
#include "collections/stats/LuckGrowth.h"

#include <algorithm>
#include <cstdint>

#include "core/Common.h"
#include "core/enums/EN_POTION.h"
#include "core/enums/EnumCast.h"
#include "platform/util/Random.h"

namespace dg {

using CommonLib::Common;

int LuckGrowth::FusionPreview(int startingLuck, std::span<const CharcterDataPtr> materials) {
    std::int64_t luck = startingLuck;
    for (const CharcterDataPtr& material : materials) {
        // Empty entries are skipped, so a span with gaps still adds up.
        if (material) {
            luck += material->m_Mult;
        }
    }
    return static_cast<int>(std::min<std::int64_t>(luck, Common::PRM_MAX_LUC));
}

bool LuckGrowth::CanAddMaterial(int preview) {
    return preview < Common::PRM_MAX_LUC;
}

int LuckGrowth::RollLuckUp(Random& random) {
    return random.Range(LUCK_UP_MIN, LUCK_UP_END);
}

int LuckGrowth::AfterPotion(int luck, int potion, int gain) {
    // The drawn gain is ignored for this potion. Every other potion id falls through to the capped
    // sum, so callers pass only luck potions.
    if (potion == ToInt(CommonLib::EN_POTION::EN02_SP_LUC_UP)) {
        return Common::PRM_MAX_LUC;
    }
    return static_cast<int>(
        std::min<std::int64_t>(static_cast<std::int64_t>(luck) + gain, Common::PRM_MAX_LUC));
}

}  // namespace dg
