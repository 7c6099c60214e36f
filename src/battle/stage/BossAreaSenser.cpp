/*
 * Stops further waves and starts the boss on the first contact; m_Hit is not cleared here, so
 * later contacts do nothing. Without a stage, m_Hit stays false.
 */
#include "battle/stage/BossAreaSenser.h"

#include "battle/controller/MainGameManager.h"
#include "battle/stage/StageManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace dg {

void BossAreaSenser::OnTriggerEnter2D(BoxCollider2D& /*other*/) {
    StageManager* mng = m_Mng.Get();
    if (m_Hit || mng == nullptr) {
        return;
    }
    m_Hit = true;
    mng->m_Exec = false;
    if (MainGameManager* game = mng->m_GameMng.Get()) {
        game->Trace("boss-area");
    }
    mng->PUB_MakeSop();
}

}  // namespace dg
