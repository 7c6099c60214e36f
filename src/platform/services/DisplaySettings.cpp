/*
 * Stores a clamped scale and counts it; NaN, which clamp would pass through, changes neither.
 */
#include "platform/services/DisplaySettings.h"

#include <algorithm>
#include <cmath>

namespace dg {

void DisplaySettings::SetResolutionScale(float scale) {
    if (std::isnan(scale)) {
        return;
    }
    m_resolutionScale = std::clamp(scale, MIN_SCALE, MAX_SCALE);
    ++m_applyCount;
}

}  // namespace dg
