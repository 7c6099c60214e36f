#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class MonsterAI;

// On a monster's animated body: relays its clips' events to the monster.
class MNAnimationReciver : public Component {
public:
    Ref<MonsterAI> m_MonAI;

    void Awake() override;
};

}  // namespace dg
