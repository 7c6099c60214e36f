#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class MainGameManager;

// On a member's animated body: relays the attack clips' hit events to the controller.
class PLAttackAnimReciver : public Component {
public:
    int m_id = 0;
    Ref<MainGameManager> m_GameMng;

    void Awake() override;
    void ANM_Atk();
    void ANM_MagicAtkOn();
};

}  // namespace dg
