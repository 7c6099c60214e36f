#pragma once

#include "platform/engine/Math.h"

namespace dg {

// Where the 1080x1920 canvas sits in a window: scaled to fit whole, centred, the rest letterboxed.
struct CanvasView {
    struct Target;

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
    // The render target for drawing this view's canvas at `resolutionScale` of its pixels each way.
    [[nodiscard]] Target AtResolution(float resolutionScale) const;
};

// How the canvas is drawn at a resolution scale: into a render target of `width` x `height` pixels,
// the scale of the letterboxed canvas each way, through `view`, then stretched onto `onScreen` of
// the output; or, at the full scale, straight onto the output (`direct`).
struct CanvasView::Target {
    bool direct = true;
    int width = 0;
    int height = 0;
    float resolutionScale = 1.0f;  // as used: kept inside 0.1..1, NaN taken for 1
    CanvasView view;               // the canvas inside the target
    float onScreenX = 0.0f;
    float onScreenY = 0.0f;
    float onScreenWidth = 0.0f;
    float onScreenHeight = 0.0f;
};

}  // namespace dg
