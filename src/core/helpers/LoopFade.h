#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class CanvasGroup;

// A pulsing group (a "tap to start" line, a badge): its alpha goes to m_Alpa over m_Speed seconds and
// back, for as long as the object lives, on scaled time with the tween's default ease.
class LoopFade : public Component {
public:
    void Start() override;

    // Scene data.
    Ref<CanvasGroup> m_Can;
    float m_Alpa = 0.0f;
    float m_Speed = 0.0f;  // seconds per half cycle
};

}  // namespace dg
