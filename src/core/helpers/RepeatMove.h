#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace dg {

class GameObject;

// An endless scroll of three strips (a background that slides past): the left strip reaches m_MoveX
// in m_Speed seconds, the centre one in twice that, the right one in three times; whichever arrives
// jumps back to where the right strip started and crosses again in three times m_Speed. Laid out one
// strip length apart, they travel at one speed and follow each other without a gap. Scaled time.
class RepeatMove : public Component {
public:
    void Start() override;

    // Scene data.
    float m_MoveX = 0.0f;  // where a strip's x ends
    float m_Speed = 0.0f;  // seconds per strip length
    Ref<GameObject> m_RightMoveTra;
    Ref<GameObject> m_CenterMoveTra;
    Ref<GameObject> m_LeftMoveTra;
    // The right strip's local position at start: where every strip re-enters.
    Vec3 m_InitPos{};

private:
    void MoveStrip(const Ref<GameObject>& strip, double seconds);
    void Restart(const Ref<GameObject>& strip);
};

}  // namespace dg
