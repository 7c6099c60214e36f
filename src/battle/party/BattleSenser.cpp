/*
 * Reports monster bodies that enter or leave a member's trigger area to the game manager, along
 * with the member's id and the behaviours found on the monster. Both events take the same path:
 * tag check, lookup on the body's parent, one call on the manager. Nothing is remembered here
 * between the two.
 */
#include "battle/party/BattleSenser.h"

#include "battle/controller/MainGameManager.h"
#include "battle/enemies/BossMonsterAI.h"
#include "battle/enemies/MidleBossMonsterAI.h"
#include "battle/enemies/MonsterAI.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"

namespace dg {
namespace {

// A body without a parent leaves all three pointers null, and the manager is still called with
// them.
struct Parts {
    MonsterAI* ma = nullptr;
    BossMonsterAI* ba = nullptr;
    MidleBossMonsterAI* mba = nullptr;
};

// The monster's behaviour sits on the parent of its body collider.
Parts PartsOf(BoxCollider2D& other) {
    Parts p;
    if (GameObject* parent = other.GetGameObject().Parent()) {
        p.ma = parent->GetComponent<MonsterAI>();
        p.ba = parent->GetComponent<BossMonsterAI>();
        p.mba = parent->GetComponent<MidleBossMonsterAI>();
    }
    return p;
}

}  // namespace

void BattleSenser::OnTriggerEnter2D(BoxCollider2D& other) {
    MainGameManager* mng = m_Mng.Get();
    if (mng == nullptr || other.GetGameObject().Tag() != "Body") {
        return;
    }
    const Parts p = PartsOf(other);
    mng->PUB_Attack(m_ID, &other.GetGameObject(), p.ma, p.ba, p.mba);
}

void BattleSenser::OnTriggerExit2D(BoxCollider2D& other) {
    MainGameManager* mng = m_Mng.Get();
    if (mng == nullptr || other.GetGameObject().Tag() != "Body") {
        return;
    }
    const Parts p = PartsOf(other);
    mng->PUB_BattleEnd(m_ID, &other.GetGameObject(), p.ma, p.ba, p.mba);
}

}  // namespace dg
