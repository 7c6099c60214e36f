#pragma once

namespace dg {

class VertexHelper;

// A component that rewrites the vertex buffer of the graphic on its object. Every enabled modifier on
// the object runs, in component order, each time the graphic rebuilds (frame step 8).
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vertexHelper) = 0;
};

}  // namespace dg
