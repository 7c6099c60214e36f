/*
 * Turns an image's stored settings into one textured quad. Each setter compares with the stored
 * value and marks the vertices dirty just on a real change, so writing the same gauge value again
 * costs no rebuild. OnPopulateMesh later reads those settings and the rectangle's size, cuts the
 * quad when the type is Filled, and hands it to AddRectQuad.
 */
#include "platform/engine/ui/Image.h"

#include <cmath>
#include <utility>

#include "platform/engine/Transform.h"
#include "platform/engine/ui/VertexHelper.h"

namespace dg {

void Image::SetSpriteKey(std::string key) {
    if (key == m_spriteKey) {
        return;
    }
    m_spriteKey = std::move(key);
    SetVerticesDirty();
}

void Image::SetType(Type type) {
    if (type != m_type) {
        m_type = type;
        SetVerticesDirty();
    }
}

void Image::SetFillMethod(FillMethod method) {
    if (method != m_fillMethod) {
        m_fillMethod = method;
        SetVerticesDirty();
    }
}

void Image::SetFillOrigin(FillOrigin origin) {
    if (origin != m_fillOrigin) {
        m_fillOrigin = origin;
        SetVerticesDirty();
    }
}

void Image::SetFillAmount(float amount) {
    // Clamp01 lets NaN through (both comparisons are false); a gauge must never hold one.
    const float clamped = std::isnan(amount) ? 0.0f : Clamp01(amount);
    if (clamped == m_fillAmount) {
        return;
    }
    m_fillAmount = clamped;
    SetVerticesDirty();
}

void Image::OnPopulateMesh(VertexHelper& vertexHelper) {
    const Vec2 size = GetTransform().SizeDelta();
    float x0 = -size.x * 0.5f;
    float y0 = -size.y * 0.5f;
    float x1 = size.x * 0.5f;
    float y1 = size.y * 0.5f;
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
    if (m_type == Type::Filled) {
        // Leaves the buffer empty instead of adding a quad with no area.
        if (m_fillAmount <= 0.0f) {
            return;
        }
        const float f = m_fillAmount;
        const bool fromFar = m_fillOrigin == FillOrigin::RightOrTop;
        if (m_fillMethod == FillMethod::Horizontal) {
            if (fromFar) {
                // The far edge stays put: at width 200 and fill 0.25, x0 moves from -100 to 50 and
                // u0 from 0 to 0.75, so the sprite is cropped and not squeezed.
                x0 = x1 - size.x * f;
                u0 = 1.0f - f;
            } else {
                x1 = x0 + size.x * f;
                u1 = f;
            }
        } else {
            if (fromFar) {
                y0 = y1 - size.y * f;
                v0 = 1.0f - f;
            } else {
                y1 = y0 + size.y * f;
                v1 = f;
            }
        }
    }
    AddRectQuad(vertexHelper, x0, y0, x1, y1, u0, v0, u1, v1);
}

}  // namespace dg
