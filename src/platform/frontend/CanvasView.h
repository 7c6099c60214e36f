#pragma once

#include "platform/engine/Math.h"

namespace dg {

// Where the 1080x1920 canvas sits in a window: scaled to fit whole, centred, the rest letterboxed.
struct CanvasView {
    float scale = 1.0f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;

    [[nodiscard]] static CanvasView Fit(int outputWidth, int outputHeight);
    [[nodiscard]] Vec2 ToScreen(Vec2 canvasPixels) const {
        return {offsetX + canvasPixels.x * scale, offsetY + canvasPixels.y * scale};
    }
    [[nodiscard]] Vec2 ToCanvas(Vec2 screen) const {
        return {(screen.x - offsetX) / scale, (screen.y - offsetY) / scale};
    }
};

}  // namespace dg
