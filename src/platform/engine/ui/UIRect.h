#pragma once

namespace dg {

// A layout rectangle in scene data: the centre's offset from the parent's centre (x right, y up) and
// the size, in units of the 1080x1920 portrait canvas.
struct UIRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 100.0f;
    float height = 100.0f;
};

}  // namespace dg
