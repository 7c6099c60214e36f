/*
 * Centres the camera's object on its targets.
 */
#include "platform/engine/render/CameraRig.h"

#include <algorithm>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace dg {

void CameraRig::Follow() {
    if (!m_source) {
        return;
    }
    float left = std::numeric_limits<float>::max();
    // lowest(), not min(), which is the smallest positive float and would beat negative positions.
    float right = std::numeric_limits<float>::lowest();
    float ySum = 0.0f;
    int count = 0;
    for (const GameObject* target : m_source()) {
        if (target == nullptr) {
            continue;
        }
        const Vec3 p = target->GetTransform().Position();
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        ySum += p.y;
        ++count;
    }
    if (count == 0) {
        return;
    }
    Transform& t = GetGameObject().GetTransform();
    const Vec3 at = t.Position();
    // Across it takes the middle of the span, upwards the average: x of 0, 1, 8 gives 4, y of 0,
    // 0, 3 gives 1. Depth is kept.
    t.SetPosition({(left + right) / 2.0f + m_offset.x, ySum / static_cast<float>(count) + m_offset.y, at.z});
}

}  // namespace dg
