#pragma once

#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/render/RenderTexture.h"

namespace dg {

// A camera as the game sees it: the pixel size it renders at and, optionally, the texture it renders
// into instead of the screen. Headless nothing is drawn; the front end reads these.
class Camera : public Component {
public:
    static constexpr int DEFAULT_PIXEL_WIDTH = 1080;
    static constexpr int DEFAULT_PIXEL_HEIGHT = 1920;

    // Without a target texture, the screen's size; with one, the texture's.
    [[nodiscard]] int PixelWidth() const;
    [[nodiscard]] int PixelHeight() const;
    // The screen size the front end reports (headless: the portrait canvas).
    void SetScreenPixelSize(int width, int height);

    [[nodiscard]] const RenderTexturePtr& TargetTexture() const { return m_target; }
    // nullptr renders to the screen again.
    void SetTargetTexture(RenderTexturePtr texture) { m_target = std::move(texture); }

private:
    int m_screenWidth = DEFAULT_PIXEL_WIDTH;
    int m_screenHeight = DEFAULT_PIXEL_HEIGHT;
    RenderTexturePtr m_target;
};

}  // namespace dg
