/*
 * Picks the camera's pixel size and maps world points to pixels.
 */
#include "platform/engine/render/Camera.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace dg {

int Camera::PixelWidth() const {
    return m_target ? m_target->Width() : m_screenWidth;
}

int Camera::PixelHeight() const {
    return m_target ? m_target->Height() : m_screenHeight;
}

void Camera::SetScreenPixelSize(int width, int height) {
    m_screenWidth = std::max(width, 1);
    m_screenHeight = std::max(height, 1);
}

void Camera::SetOrthographicSize(float halfHeight) {
    // A view of no height would put every sprite at infinity.
    m_orthographicSize = std::max(halfHeight, 0.01f);
}

Vec2 Camera::WorldToPixels(Vec3 world, float width, float height) const {
    const Vec3 eye = GetGameObject().GetTransform().Position();
    const float ppu = PixelsPerUnit(height);
    // World y points up and pixel y down, hence the minus. With size 5 and a 1080 x 1920 picture a
    // unit is 192 pixels, so a point one right and one above the eye lands at (732, 768).
    return {width / 2.0f + (world.x - eye.x) * ppu, height / 2.0f - (world.y - eye.y) * ppu};
}

}  // namespace dg
