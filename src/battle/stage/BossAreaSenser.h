#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class StageManager;

// The boss area: spawning ends and the boss fight begins.
class BossAreaSenser : public Component {
public:
    Ref<StageManager> m_Mng;
    bool m_Hit = false;

    void OnTriggerEnter2D(BoxCollider2D& other) override;
};

}  // namespace dg
