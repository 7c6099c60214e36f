#pragma once

#include <array>
#include <optional>

#include "platform/engine/Math.h"

namespace dg {

// The rectangle a quad sent as two triangles fills: six points on the corners of their bounding box,
// each triangle on three different corners, leaving out opposite ones, so that together they cover the
// box once. Anything else (a corner left open, a point off the corners, a flat box) is no such quad.
struct QuadBox {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;

    [[nodiscard]] static std::optional<QuadBox> Of(const std::array<Vec2, 6>& points);
};

}  // namespace dg
