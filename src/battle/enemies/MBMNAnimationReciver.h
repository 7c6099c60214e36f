#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class MidleBossMonsterAI;

// On a middle boss's animated child: forwards the melee hit and the end of the death animation.
class MBMNAnimationReciver : public Component {
public:
    Ref<MidleBossMonsterAI> m_BossAI;

    void Awake() override;
    void ANM_AtkOn();
    void ANM_DeathDestroy();
};

}  // namespace dg
