/*
 * Reads the element's triangle stream out of the helper, builds a longer stream from it and writes
 * that back in its place. Both lists are members that are emptied rather than recreated on each
 * pass, so the outline list's storage is reused by later rebuilds.
 */
#include "core/ui/MultiOutline.h"

#include <cmath>

#include "platform/engine/ui/VertexHelper.h"

namespace dg {

void MultiOutline::ModifyMesh(VertexHelper& vertexHelper) {
    if (!IsActive()) {
        return;
    }
    _vertexList.clear();
    _outlineVertexList.clear();
    vertexHelper.GetUIVertexStream(_vertexList);

    const Color32 copyColor = ToColor32(_color);
    if (_amount >= 1) {
        // With _amount 4, a quad of 6 vertices needs 6 * 5 = 30 entries: 24 for the copies, 6 for
        // the original.
        _outlineVertexList.reserve(_vertexList.size() * (static_cast<std::size_t>(_amount) + 1));
        const float step = 360.0f / static_cast<float>(_amount);
        for (int i = 0; i < _amount; ++i) {
            const float angle = static_cast<float>(i) * step * DEG_TO_RAD;
            // Cosine and sine in double, rounded once to float.
            const float dx = static_cast<float>(std::cos(static_cast<double>(angle))) * _offset;
            const float dy = static_cast<float>(std::sin(static_cast<double>(angle))) * _offset;
            for (const UIVertex& v : _vertexList) {
                UIVertex copy = v;
                copy.position.x += dx;
                copy.position.y += dy;
                copy.color = copyColor;
                _outlineVertexList.push_back(copy);
            }
        }
    }
    _outlineVertexList.insert(_outlineVertexList.end(), _vertexList.begin(), _vertexList.end());
    // The list already holds the original vertices, so the helper's old mesh has to go first.
    vertexHelper.Clear();
    vertexHelper.AddUIVertexTriangleStream(_outlineVertexList);
}

}  // namespace dg
