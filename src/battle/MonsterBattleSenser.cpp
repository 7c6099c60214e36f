/*
 * Tells the owning monster to attack when an object tagged "Body" enters the sensor and to walk on
 * when it leaves. m_DmgSenser remembers the opponent between the two events, and the boss flags
 * choose which AI gets the order.
 */
#include "battle/MonsterBattleSenser.h"

#include "battle/BossMonsterAI.h"
#include "battle/DamegeSenser.h"
#include "battle/MidleBossMonsterAI.h"
#include "battle/MonsterAI.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"

namespace dg {

void MonsterBattleSenser::OnTriggerEnter2D(BoxCollider2D& other) {
    // While one opponent is held, further bodies entering are ignored.
    if (m_DmgSenser || other.GetGameObject().Tag() != "Body") {
        return;
    }
    m_DmgSenser = other.GetGameObject().GetComponent<DamegeSenser>();
    if (m_Boss) {
        if (BossMonsterAI* boss = m_BossAI.Get()) {
            boss->PUB_Attack();
        }
    } else if (m_MdleBoss) {
        if (MidleBossMonsterAI* mid = m_MdlBossAI.Get()) {
            mid->PUB_Attack();
        }
    } else if (m_DeathAtk) {
        if (MonsterAI* ai = m_AI.Get()) {
            ai->PUB_DeathAtk();
        }
    } else if (MonsterAI* ai = m_AI.Get()) {
        ai->PUB_Attack(m_DmgSenser.Get());
    }
}

void MonsterBattleSenser::OnTriggerExit2D(BoxCollider2D& other) {
    // With m_Stand set, the opponent is never released here and no walk order follows.
    if (m_Stand || other.GetGameObject().Tag() != "Body") {
        return;
    }
    DamegeSenser* leaving = other.GetGameObject().GetComponent<DamegeSenser>();
    // If A is engaged and B leaves, nothing changes; only A's own exit ends the engagement.
    if (m_DmgSenser && m_DmgSenser.Get() != leaving) {
        return;
    }
    m_DmgSenser.Reset();
    if (m_Boss) {
        if (BossMonsterAI* boss = m_BossAI.Get()) {
            boss->PUB_Walk();
        }
    } else if (m_MdleBoss) {
        if (MidleBossMonsterAI* mid = m_MdlBossAI.Get()) {
            mid->PUB_Walk();
        }
    } else if (MonsterAI* ai = m_AI.Get()) {
        ai->PUB_Walk();
    }
}

}  // namespace dg
