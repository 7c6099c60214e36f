/*
 * Cuts a finished UI mesh at a fill position. SetFillAmount stores the ratio and marks the
 * vertices dirty; ModifyMesh then measures the whole mesh, works out the cut for each quad and
 * hands the changed vertices back to the helper.
 */
#include "core/ui/ImageFilled.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ui/VertexHelper.h"

namespace dg {

namespace {

constexpr std::size_t QUAD_VERTICES = 6;

float& Along(Vec3& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float& Along(Vec4& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void ImageFilled::SetFillAmount(float value) {
    // NaN needs its own test: it compares false with everything, so both the test against 0 and
    // std::min would let it through.
    _fillAmount = (std::isnan(value) || value < 0.0f) ? 0.0f : std::min(value, 1.0f);
    SetGraphicVerticesDirty();
}

void ImageFilled::ModifyMesh(VertexHelper& vertexHelper) {
    _vertexList.clear();
    vertexHelper.GetUIVertexStream(_vertexList);
    const std::size_t count = _vertexList.size();
    // The cut works on whole quads; any other mesh is left as it was made.
    if (count == 0 || count % QUAD_VERTICES != 0) {
        return;
    }
    const int a = static_cast<int>(_axis);

    float min = Along(_vertexList[0].position, a);
    float max = min;
    for (UIVertex& v : _vertexList) {
        min = std::min(min, Along(v.position, a));
        max = std::max(max, Along(v.position, a));
    }
    const float start = isReverse ? max : min;
    const float end = isReverse ? min : max;
    const float fill = _fillAmount < 0.0f ? 0.0f : std::min(_fillAmount, 1.0f);
    // With x from 10 to 110 and a fill of 0.25 this is 35; reversed, start is 110 and the result
    // is 85.
    const float fillPos = start + (end - start) * fill;

    // Each quad gets its own texture cut because the pieces of a sliced sprite cover different
    // texture ranges.
    for (std::size_t i = 0; i < count; i += QUAD_VERTICES) {
        float uvMin = Along(_vertexList[i].uv0, a);
        float uvMax = uvMin;
        float posMin = Along(_vertexList[i].position, a);
        float posMax = posMin;
        for (std::size_t j = i; j < i + QUAD_VERTICES; ++j) {
            uvMin = std::min(uvMin, Along(_vertexList[j].uv0, a));
            uvMax = std::max(uvMax, Along(_vertexList[j].uv0, a));
            posMin = std::min(posMin, Along(_vertexList[j].position, a));
            posMax = std::max(posMax, Along(_vertexList[j].position, a));
        }
        const float posStart = isReverse ? posMax : posMin;
        const float posEnd = isReverse ? posMin : posMax;
        const float uvStart = isReverse ? uvMax : uvMin;
        const float uvEnd = isReverse ? uvMin : uvMax;

        float t = 0.0f;
        if (posStart != posEnd) {
            // A quad from 30 to 50 cut at 35 gives t = 0.25, so a texture range of 0.2 to 0.6 is
            // cut at 0.3. A quad wholly beyond the cut gets t = 0 and collapses to no width.
            t = (fillPos - posStart) / (posEnd - posStart);
            t = t < 0.0f ? 0.0f : std::min(t, 1.0f);
        }
        const float uvCut = uvStart + (uvEnd - uvStart) * t;

        for (std::size_t j = i; j < i + QUAD_VERTICES; ++j) {
            UIVertex& v = _vertexList[j];
            float r = 0.0f;
            // A mesh with no extent along the axis keeps r at 0, which avoids dividing by zero and
            // moves nothing.
            if (start != end) {
                r = (Along(v.position, a) - start) / (end - start);
                r = r < 0.0f ? 0.0f : std::min(r, 1.0f);
            }
            // A vertex exactly at the fill position stays where it is.
            if (_fillAmount < r) {
                Along(v.position, a) = fillPos;
                Along(v.uv0, a) = uvCut;
            }
        }
    }
    // Without clearing first, the uncut mesh would stay in the helper beside the cut one.
    vertexHelper.Clear();
    vertexHelper.AddUIVertexTriangleStream(_vertexList);
}

}  // namespace dg
