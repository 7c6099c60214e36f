#pragma once

#include <span>
#include <vector>

#include "platform/engine/Component.h"

namespace dg {

class Transform;

// Lays the active children of its object out as a column from the top edge of its rectangle down, in
// their sibling order, each at its own height with a gap between; hidden children take no place. A
// column taller than the rectangle is scaled down as a whole until it fits, so no row covers another.
// The game shows, hides and reorders rows (unlocked stages, a sort); the column follows every frame.
class StackLayout : public Component {
public:
    void SetGap(float gap) { m_gap = gap; }
    void OnEnable() override { Arrange(); }
    void Update() override { Arrange(); }
    // Places the rows now.
    void Arrange();

    // The column itself, for a list whose rows are not simply its active children: each row's transform
    // and height, laid from `top` down within `height`, scaled down as a whole when taller.
    struct Row {
        Transform* transform;
        float height;
    };
    static void Stack(std::span<const Row> rows, float top, float height, float gap);

private:
    float m_gap = 20.0f;
    std::vector<Row> m_rows;
};

}  // namespace dg
