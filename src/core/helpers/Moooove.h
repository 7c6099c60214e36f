#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class GameObject;

// Moves an object's local x (or y) to a set coordinate at an even speed, once or back and forth
// forever, from its creation, on scaled time.
class Moooove : public Component {
public:
    void Start() override;

    // Scene data.
    float m_MoveX = 0.0f;  // the target coordinate
    float m_Speed = 0.0f;  // seconds
    Ref<GameObject> m_Tra;
    bool m_MoveModeY = false;  // move on y instead of x
    bool m_Loop = false;       // back and forth forever
};

}  // namespace dg
