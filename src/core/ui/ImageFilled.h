#pragma once

#include <vector>

#include "platform/engine/ui/BaseMeshEffect.h"
#include "platform/engine/ui/UIVertex.h"

namespace dg {

// The gauge fill behind every bar of the game (HP, stamina, quests, stats). Rather than ask the image
// to fill itself, it cuts the finished mesh: every vertex beyond the fill position along the axis is
// pulled back onto it and its texture coordinate is cut in proportion, so a sliced or patterned
// sprite shrinks without stretching.
class ImageFilled : public BaseMeshEffect {
public:
    // The axis the gauge fills along: x or y.
    enum class Axis { Horizontal = 0, Vertical = 1 };

    [[nodiscard]] float FillAmount() const { return _fillAmount; }
    // Kept inside 0..1 (callers pass raw ratios; a 0/0 ratio, NaN, reads as empty) and rebuilds the
    // gauge before the next frame is drawn.
    void SetFillAmount(float value);

    void ModifyMesh(VertexHelper& vertexHelper) override;

    // Scene data.
    Axis _axis = Axis::Horizontal;
    // Fills from the far end (right or top).
    bool isReverse = false;

private:
    float _fillAmount = 0.0f;
    std::vector<UIVertex> _vertexList;
};

}  // namespace dg
