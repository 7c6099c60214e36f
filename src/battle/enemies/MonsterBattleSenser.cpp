/*
 * Turns contact between a monster's trigger area and member bodies into attack and walk orders for
 * that monster's behaviour. Entries and exits keep m_inside in order of contact, while m_DmgSenser
 * holds the one body being fought; Latch sets it and starts the attack. When that body leaves, the
 * oldest one still inside is latched in its place, otherwise the monster is told to walk.
 */
#include "battle/enemies/MonsterBattleSenser.h"

#include <algorithm>

#include "battle/enemies/BossMonsterAI.h"
#include "battle/enemies/MidleBossMonsterAI.h"
#include "battle/enemies/MonsterAI.h"
#include "battle/party/DamegeSenser.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"

namespace dg {

void MonsterBattleSenser::OnTriggerEnter2D(BoxCollider2D& other) {
    if (other.GetGameObject().Tag() != "Body") {
        return;
    }
    // One entry per collider: a repeated enter must not leave a second copy in the list.
    if (std::find(m_inside.begin(), m_inside.end(), Ref<BoxCollider2D>(&other)) == m_inside.end()) {
        m_inside.emplace_back(&other);
    }
    if (m_DmgSenser) {
        return;
    }
    Latch(other);
}

void MonsterBattleSenser::Latch(BoxCollider2D& body) {
    m_DmgSenser = body.GetGameObject().GetComponent<DamegeSenser>();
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
    if (other.GetGameObject().Tag() != "Body") {
        return;
    }
    // Empty references go out together with the leaving body, so front() below yields a live
    // collider. This runs before the m_Stand return so that the list stays right for standing
    // monsters too.
    std::erase_if(m_inside, [&](const Ref<BoxCollider2D>& r) { return !r || r.Get() == &other; });
    if (m_Stand) {
        return;
    }
    DamegeSenser* leaving = other.GetGameObject().GetComponent<DamegeSenser>();
    // A body that was only waiting leaves without disturbing the fight: with A latched and B
    // behind it, B's exit just shortens the list.
    if (m_DmgSenser && m_DmgSenser.Get() != leaving) {
        return;
    }
    m_DmgSenser.Reset();
    // Our own sensor switching off (the monster fell) empties the area one exit at a time: nothing to
    // turn on then.
    const BoxCollider2D* own = GetGameObject().GetComponent<BoxCollider2D>();
    if (own != nullptr && own->IsActiveAndEnabled() && !m_inside.empty()) {
        Latch(*m_inside.front().Get());
        return;
    }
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
