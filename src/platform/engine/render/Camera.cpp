#include "platform/engine/render/Camera.h"

#include <algorithm>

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

}  // namespace dg
