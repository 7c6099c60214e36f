#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/ui/UIVertex.h"

namespace dg {

// The vertex buffer a graphic fills and its mesh effects rewrite while it rebuilds. It holds a plain
// triangle stream: three vertices per triangle, a quad being two triangles (6 vertices: corners
// 0,1,2 and 2,3,0 of bottom-left, top-left, top-right, bottom-right).
class VertexHelper {
public:
    void Clear() { m_stream.clear(); }
    [[nodiscard]] std::size_t CurrentVertCount() const { return m_stream.size(); }

    // Copies the stream out (what an effect reads before it rewrites the mesh).
    void GetUIVertexStream(std::vector<UIVertex>& out) const { out = m_stream; }
    // Appends a stream as it stands; a count that is not a multiple of 3 is kept as given, for the
    // effect that made it to answer for.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
        m_stream.insert(m_stream.end(), stream.begin(), stream.end());
    }
    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const UIVertex& bottomLeft, const UIVertex& topLeft, const UIVertex& topRight,
                 const UIVertex& bottomRight) {
        m_stream.insert(m_stream.end(), {bottomLeft, topLeft, topRight, topRight, bottomRight, bottomLeft});
    }

    [[nodiscard]] const std::vector<UIVertex>& Stream() const { return m_stream; }

private:
    std::vector<UIVertex> m_stream;
};

}  // namespace dg
