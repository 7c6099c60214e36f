/*
 * Stacks rows downwards from a top edge and shrinks them together when they are too tall. Arrange
 * gathers the active children and hands them to Stack, which also works alone on rows a caller has
 * measured. Both write positions and scales directly into the row transforms.
 */
#include "hub/ui/StackLayout.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace dg {

void StackLayout::Arrange() {
    GameObject& column = GetGameObject();
    // Kept between frames: the column is laid every frame and should not allocate each time.
    std::vector<Row>& rows = m_rows;
    rows.clear();
    for (std::size_t i = 0; i < column.ChildCount(); ++i) {
        if (GameObject* row = column.Child(i); row != nullptr && row->ActiveSelf()) {
            rows.push_back({&row->GetTransform(), row->GetTransform().SizeDelta().y});
        }
    }
    const float height = column.GetTransform().SizeDelta().y;
    Stack(rows, height / 2.0f, height, m_gap);
}

void StackLayout::Stack(std::span<const Row> rows, float top, float height, float gap) {
    // The early return also keeps size() - 1 below from wrapping around.
    if (rows.empty()) {
        return;
    }
    float total = gap * static_cast<float>(rows.size() - 1);
    for (const Row& row : rows) {
        total += row.height;
    }
    // Three rows of 100 with a gap of 20 total 340; in a height of 170 the scale is 0.5, so rows
    // take 50, gaps 10.
    const float scale = total > height && total > 0.0f ? height / total : 1.0f;
    for (const Row& row : rows) {
        Transform& t = *row.transform;
        const float rowHeight = row.height * scale;
        const Vec3 at = t.LocalPosition();
        t.SetLocalPosition({at.x, top - rowHeight / 2.0f, at.z});
        t.SetLocalScale({scale, scale, 1.0f});
        top -= rowHeight + gap * scale;
    }
}

}  // namespace dg
