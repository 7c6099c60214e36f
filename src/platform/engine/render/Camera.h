#pragma once

#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/render/RenderTexture.h"

namespace dg {

// A camera as the game sees it: the pixel size it renders at and, optionally, the texture it renders
// into instead of the screen. It looks straight down the z axis at its object's world x and y and sees
// OrthographicSize world units above and below that point, and as far to the sides as its pixels'
// aspect allows. Headless nothing is drawn; the front end reads these.
class Camera : public Component {
public:
    static constexpr int DEFAULT_PIXEL_WIDTH = 1080;
    static constexpr int DEFAULT_PIXEL_HEIGHT = 1920;
    static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 5.0f;

    // Without a target texture, the screen's size; with one, the texture's.
    [[nodiscard]] int PixelWidth() const;
    [[nodiscard]] int PixelHeight() const;
    // The screen size the front end reports (headless: the portrait canvas).
    void SetScreenPixelSize(int width, int height);

    [[nodiscard]] const RenderTexturePtr& TargetTexture() const { return m_target; }
    // nullptr renders to the screen again.
    void SetTargetTexture(RenderTexturePtr texture) { m_target = std::move(texture); }

    // Half the height of the view, in world units.
    [[nodiscard]] float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float halfHeight);

    // A world point in the pixels of a picture `width` x `height` that shows this camera's whole view
    // (origin at the top-left corner, y down): the portrait canvas for a screen camera, the texture for
    // one with a target.
    [[nodiscard]] Vec2 WorldToPixels(Vec3 world, float width, float height) const;
    [[nodiscard]] float PixelsPerUnit(float height) const { return height / (2.0f * m_orthographicSize); }

private:
    float m_orthographicSize = DEFAULT_ORTHOGRAPHIC_SIZE;
    int m_screenWidth = DEFAULT_PIXEL_WIDTH;
    int m_screenHeight = DEFAULT_PIXEL_HEIGHT;
    RenderTexturePtr m_target;
};

}  // namespace dg
