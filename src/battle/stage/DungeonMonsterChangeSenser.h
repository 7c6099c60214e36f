#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class StageManager;

// Switches the stage to another monster set with its field effect, once, and then disappears.
class DungeonMonsterChangeSenser : public Component {
public:
    Ref<StageManager> m_Mng;
    int m_id = 0;
    bool m_Ijyou = false;
    int m_IjyouType = 0;  // EN_IJYOU
    std::string m_Mes;
    bool m_Hit = false;

    void OnTriggerEnter2D(BoxCollider2D& other) override;
};

}  // namespace dg
