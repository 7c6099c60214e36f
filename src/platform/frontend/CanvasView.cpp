#include "platform/frontend/CanvasView.h"

#include <algorithm>

#include "platform/engine/ui/DrawList.h"

namespace dg {

CanvasView CanvasView::Fit(int outputWidth, int outputHeight) {
    const float w = static_cast<float>(std::max(1, outputWidth));
    const float h = static_cast<float>(std::max(1, outputHeight));
    CanvasView view;
    view.scale = std::min(w / DrawList::CANVAS_WIDTH, h / DrawList::CANVAS_HEIGHT);
    view.offsetX = (w - DrawList::CANVAS_WIDTH * view.scale) / 2.0f;
    view.offsetY = (h - DrawList::CANVAS_HEIGHT * view.scale) / 2.0f;
    return view;
}

}  // namespace dg
