/*
 * Maps linear progress to eased progress with one closed formula per curve, keeping no state.
 */
#include "platform/engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace dg {

// The negated test also sends NaN to 0.
float EvaluateEase(Ease ease, float t) {
    // The ends are pinned so a finished tween lands on its end value exactly, whatever the curve.
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad: {
            if (t < 0.5f) {
                return 2.0f * t * t;
            }
            // At t = 0.75, u is 0.5 and the result 0.875; both halves meet at 0.5.
            const float u = -2.0f * t + 2.0f;
            return 1.0f - u * u / 2.0f;
        }
        case Ease::OutBack: {
            constexpr float C1 = 1.70158f;
            constexpr float C3 = C1 + 1.0f;
            const float u = t - 1.0f;
            // At t = 0.5 this gives about 1.088, already past the end.
            return 1.0f + C3 * u * u * u + C1 * u * u;
        }
        case Ease::InOutSine:
            return static_cast<float>(-(std::cos(std::numbers::pi * static_cast<double>(t)) - 1.0) / 2.0);
    }
    return t;
}

}  // namespace dg
