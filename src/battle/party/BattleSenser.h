#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class MainGameManager;

// A member's battle sensor, the trigger area ahead of the member: it engages the monster bodies that
// enter and lets them go when they leave.
class BattleSenser : public Component {
public:
    Ref<MainGameManager> m_Mng;
    int m_ID = 0;

    void OnTriggerEnter2D(BoxCollider2D& other) override;
    void OnTriggerExit2D(BoxCollider2D& other) override;
};

}  // namespace dg
