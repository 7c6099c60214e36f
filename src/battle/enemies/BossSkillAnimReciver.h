#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class BossMonsterAI;

// On the boss's skill object: its animation's impact strikes every member in turn, its end starts the
// next countdown.
class BossSkillAnimReciver : public Component {
public:
    Ref<BossMonsterAI> m_BossAI;

    void Awake() override;
    void ANM_Imp();
    void ANM_End();
};

}  // namespace dg
