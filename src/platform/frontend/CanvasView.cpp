/*
 * Works out the scale and offsets that place the canvas in an output, and the size of a smaller
 * target to draw it in. AtResolution takes the result of an earlier Fit and calls Fit again for
 * the target's own size.
 */
#include "platform/frontend/CanvasView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/DrawList.h"
#include "platform/services/DisplaySettings.h"

namespace dg {

CanvasView CanvasView::Fit(int outputWidth, int outputHeight) {
    // Sizes of zero, as a collapsed window may have, count as 1, so the scale stays above zero and
    // ToCanvas can divide by it.
    const float w = static_cast<float>(std::max(1, outputWidth));
    const float h = static_cast<float>(std::max(1, outputHeight));
    CanvasView view;
    // The tighter side decides: a 1080 by 1080 output gives 0.5625, a canvas 607.5 wide and an
    // offsetX of 236.25.
    view.scale = std::min(w / DrawList::CANVAS_WIDTH, h / DrawList::CANVAS_HEIGHT);
    view.offsetX = (w - DrawList::CANVAS_WIDTH * view.scale) / 2.0f;
    view.offsetY = (h - DrawList::CANVAS_HEIGHT * view.scale) / 2.0f;
    return view;
}

CanvasView::Target CanvasView::AtResolution(float resolutionScale) const {
    Target t;
    // NaN is tested first because clamp would let it through.
    t.resolutionScale = std::isnan(resolutionScale) ? DisplaySettings::MAX_SCALE
                                                    : std::clamp(resolutionScale, DisplaySettings::MIN_SCALE,
                                                                 DisplaySettings::MAX_SCALE);
    t.onScreenX = offsetX;
    t.onScreenY = offsetY;
    t.onScreenWidth = DrawList::CANVAS_WIDTH * scale;
    t.onScreenHeight = DrawList::CANVAS_HEIGHT * scale;
    t.direct = t.resolutionScale >= DisplaySettings::MAX_SCALE;
    if (t.direct) {
        t.width = static_cast<int>(std::lround(t.onScreenWidth));
        t.height = static_cast<int>(std::lround(t.onScreenHeight));
        t.view = *this;
        return t;
    }
    t.width = std::max(1, static_cast<int>(std::lround(t.onScreenWidth * t.resolutionScale)));
    t.height = std::max(1, static_cast<int>(std::lround(t.onScreenHeight * t.resolutionScale)));
    // The canvas fills the target; whole pixels may leave a sliver over, split on both sides.
    t.view = Fit(t.width, t.height);
    return t;
}

}  // namespace dg
