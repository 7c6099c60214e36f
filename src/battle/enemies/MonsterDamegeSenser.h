/*
 * A plain data holder without logic: references to three kinds of monster behaviour and two flags
 * that start out false.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class BossMonsterAI;
class MidleBossMonsterAI;
class MonsterAI;

// References on a monster's body.
class MonsterDamegeSenser : public Component {
public:
    Ref<MonsterAI> m_AI;
    Ref<MidleBossMonsterAI> m_MdlBossAI;
    Ref<BossMonsterAI> m_BossAI;
    bool m_Boss = false;
    bool m_MdlBoss = false;
};

}  // namespace dg
