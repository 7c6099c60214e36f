#pragma once

#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/ui/BaseMeshEffect.h"
#include "platform/engine/ui/UIVertex.h"

namespace dg {

// A thick, evenly coloured outline (the rarity labels): the element's mesh drawn _amount more times
// underneath itself, each copy shifted _offset units in its own direction around the circle and
// painted flat in _color. Copy 0 lies to the right; the element's own vertices come last, on top.
//
// Callers set _color directly and change the label's text at the same time; the text write is what
// rebuilds the mesh, so the new colour shows from that rebuild on.
class MultiOutline : public BaseMeshEffect {
public:
    // Degrees to radians, as the outline has always turned them.
    static constexpr float DEG_TO_RAD = 0.017453292f;

    void ModifyMesh(VertexHelper& vertexHelper) override;

    // Scene data.
    int _amount = 0;
    Color _color{0.0f, 0.0f, 0.0f, 0.0f};
    float _offset = 0.0f;

private:
    std::vector<UIVertex> _outlineVertexList;
    std::vector<UIVertex> _vertexList;
};

}  // namespace dg
