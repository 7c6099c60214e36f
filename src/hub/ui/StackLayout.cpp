#include "hub/ui/StackLayout.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace dg {

void StackLayout::Arrange() {
    GameObject& column = GetGameObject();
    float total = 0.0f;
    int rows = 0;
    for (std::size_t i = 0; i < column.ChildCount(); ++i) {
        if (const GameObject* row = column.Child(i); row != nullptr && row->ActiveSelf()) {
            total += row->GetTransform().SizeDelta().y;
            ++rows;
        }
    }
    if (rows == 0) {
        return;
    }
    total += m_gap * static_cast<float>(rows - 1);
    const float height = column.GetTransform().SizeDelta().y;
    const float scale = total > height && total > 0.0f ? height / total : 1.0f;
    float top = height / 2.0f;
    for (std::size_t i = 0; i < column.ChildCount(); ++i) {
        GameObject* row = column.Child(i);
        if (row == nullptr || !row->ActiveSelf()) {
            continue;
        }
        Transform& t = row->GetTransform();
        const float rowHeight = t.SizeDelta().y * scale;
        const Vec3 at = t.LocalPosition();
        t.SetLocalPosition({at.x, top - rowHeight / 2.0f, at.z});
        t.SetLocalScale({scale, scale, 1.0f});
        top -= rowHeight + m_gap * scale;
    }
}

}  // namespace dg
