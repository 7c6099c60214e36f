#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class StageManager;

// Grows the waves by its own bounds, once, and then disappears.
class DungeonLevelUpSenser : public Component {
public:
    Ref<StageManager> m_Mng;
    int m_Min = 0;
    int m_Max = 0;
    bool m_Hit = false;

    void OnTriggerEnter2D(BoxCollider2D& other) override;
};

}  // namespace dg
