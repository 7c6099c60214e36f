#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class BossMonsterAI;
class BoxCollider2D;
class DamegeSenser;
class MidleBossMonsterAI;
class MonsterAI;

// A monster's battle sensor: it latches on the first member body it meets and starts the attack.
class MonsterBattleSenser : public Component {
public:
    Ref<MonsterAI> m_AI;
    Ref<MidleBossMonsterAI> m_MdlBossAI;
    Ref<BossMonsterAI> m_BossAI;
    bool m_Boss = false;
    bool m_MdleBoss = false;
    bool m_DeathAtk = false;  // a self-destructing monster
    bool m_Stand = false;     // never walks on after contact
    Ref<DamegeSenser> m_DmgSenser;

    void OnTriggerEnter2D(BoxCollider2D& other) override;
    // The latched body leaving (a member that fell switches its body off) turns the monster on the next
    // member body still in its area, or lets it walk on to the next member, unless it stands its ground.
    void OnTriggerExit2D(BoxCollider2D& other) override;

private:
    void Latch(BoxCollider2D& body);
    // Member bodies in the area, in order of contact: the ones met while latched are passed over by the
    // entry, and a monster that walked on from them would never meet them again.
    std::vector<Ref<BoxCollider2D>> m_inside;
};

}  // namespace dg
