#include "platform/frontend/CanvasView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace dg {
namespace {

TEST(CanvasViewTest, ARenderTargetIsTheResolutionScaleOfTheLetterboxedCanvas) {
    struct Case {
        int windowWidth;
        int windowHeight;
        float resolutionScale;
        bool direct;
        int width;
        int height;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases = {
        {1080, 1920, 1.0f, true, 1080, 1920},
        {1080, 1920, 0.5f, false, 540, 960},  // a quarter of the pixels
        {540, 960, 0.85f, false, 459, 816},
        // Letterboxed: the canvas is 450x800 in a wide window; the target scales that, not the window.
        {1200, 800, 0.5f, false, 225, 400},
        // Kept inside what the settings allow; NaN is no scale at all.
        {1080, 1920, 0.01f, false, 108, 192},
        {1080, 1920, 3.0f, true, 1080, 1920},
        {1080, 1920, nan, true, 1080, 1920},
    };
    for (const Case& c : cases) {
        const CanvasView fit = CanvasView::Fit(c.windowWidth, c.windowHeight);
        const CanvasView::Target t = fit.AtResolution(c.resolutionScale);
        SCOPED_TRACE(testing::Message()
                     << c.windowWidth << "x" << c.windowHeight << " at " << c.resolutionScale);
        EXPECT_EQ(t.direct, c.direct);
        EXPECT_EQ(t.width, c.width);
        EXPECT_EQ(t.height, c.height);
        // Stretched back onto the same place the canvas has in the window.
        EXPECT_FLOAT_EQ(t.onScreenX, fit.offsetX);
        EXPECT_FLOAT_EQ(t.onScreenY, fit.offsetY);
        EXPECT_FLOAT_EQ(t.onScreenWidth, 1080.0f * fit.scale);
        EXPECT_FLOAT_EQ(t.onScreenHeight, 1920.0f * fit.scale);
        if (c.direct) {
            EXPECT_FLOAT_EQ(t.view.scale, fit.scale);
            EXPECT_FLOAT_EQ(t.view.offsetX, fit.offsetX);
            EXPECT_FLOAT_EQ(t.view.offsetY, fit.offsetY);
            continue;
        }
        // The canvas fills the target: its corners land on the target's, within a pixel's rounding.
        const Vec2 topLeft = t.view.ToScreen({0.0f, 0.0f});
        const Vec2 bottomRight = t.view.ToScreen({1080.0f, 1920.0f});
        EXPECT_NEAR(topLeft.x, 0.0f, 0.5f);
        EXPECT_NEAR(topLeft.y, 0.0f, 0.5f);
        EXPECT_NEAR(bottomRight.x, static_cast<float>(c.width), 0.5f);
        EXPECT_NEAR(bottomRight.y, static_cast<float>(c.height), 0.5f);
    }
}

}  // namespace
}  // namespace dg
