#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class BossMonsterAI;

// On a boss's animated child: forwards the melee hit and the projectile release to the boss.
class BMNAnimationReciver : public Component {
public:
    Ref<BossMonsterAI> m_BossAI;

    void Awake() override;
    void ANM_AtkOn();
    void ANM_MagicAtkOn();
};

}  // namespace dg
