#pragma once

#include "platform/engine/tween/RotateMode.h"
#include "platform/engine/tween/TweenTrack.h"

namespace dg {

class Transform;

// Local rotation about z, in degrees, the short way round or literally (RotateMode).
class RotationTrack final : public TweenTrack {
public:
    RotationTrack(Transform& transform, float endDegrees, RotateMode mode)
        : m_transform(transform), m_endOrOffset(endDegrees), m_mode(mode) {}

    void Begin(bool relative) override;
    void Apply(float t) override;

private:
    Transform& m_transform;
    float m_endOrOffset;
    RotateMode m_mode;
    float m_start = 0.0f;
    float m_end = 0.0f;
    float m_turn = 0.0f;  // signed degrees from start to end along the chosen way
};

}  // namespace dg
