#include "platform/engine/tween/RotationTrack.h"

#include <cmath>

#include "platform/engine/Transform.h"

namespace dg {

void RotationTrack::Begin(bool relative) {
    m_start = m_transform.LocalRotation();
    m_end = relative ? m_start + m_endOrOffset : m_endOrOffset;
    m_turn = m_end - m_start;
    if (m_mode == RotateMode::Shortest) {
        m_turn = std::fmod(m_turn, 360.0f);
        if (m_turn > 180.0f) {
            m_turn -= 360.0f;
        } else if (m_turn <= -180.0f) {
            m_turn += 360.0f;
        }
    }
}

void RotationTrack::Apply(float t) {
    if (t == 0.0f) {
        m_transform.SetLocalRotation(m_start);
    } else if (t == 1.0f) {
        // The short way may arrive a whole turn away from the angle asked for (350 -> 10 ends at 370);
        // land on the angle as given.
        m_transform.SetLocalRotation(m_end);
    } else {
        m_transform.SetLocalRotation(m_start + m_turn * t);
    }
}

}  // namespace dg
