/*
 * Finds the bounding box of six points, then checks that two triangles on its corners fill it
 * exactly.
 */
#include "platform/frontend/QuadBox.h"

#include <algorithm>
#include <bit>

namespace dg {

std::optional<QuadBox> QuadBox::Of(const std::array<Vec2, 6>& points) {
    QuadBox box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Vec2& p : points) {
        box.minX = std::min(box.minX, p.x);
        box.minY = std::min(box.minY, p.y);
        box.maxX = std::max(box.maxX, p.x);
        box.maxY = std::max(box.maxY, p.y);
    }
    // Negated comparisons also turn away a NaN in the first point, not just a flat box.
    if (!(box.maxX > box.minX) || !(box.maxY > box.minY)) {
        return std::nullopt;
    }
    unsigned leftOut[2] = {0, 0};
    for (std::size_t t = 0; t < 2; ++t) {
        unsigned seen = 0;  // a bit per corner
        for (std::size_t k = 0; k < 3; ++k) {
            const Vec2& p = points[t * 3 + k];
            const bool far = p.x == box.maxX;
            const bool high = p.y == box.maxY;
            if ((!far && p.x != box.minX) || (!high && p.y != box.minY)) {
                return std::nullopt;
            }
            seen |= 1u << ((far ? 1u : 0u) + (high ? 2u : 0u));
        }
        if (std::popcount(seen) != 3) {
            return std::nullopt;
        }
        // The one clear bit names the corner left out: seen 0111 leaves out corner 3.
        leftOut[t] = static_cast<unsigned>(std::countr_zero(~seen & 0xfu));
    }
    // Corners 0 and 3, 1 and 2 are opposite.
    if ((leftOut[0] ^ leftOut[1]) != 3u) {
        return std::nullopt;
    }
    return box;
}

}  // namespace dg
