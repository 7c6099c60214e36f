/*
 * Raises the stage's wave bounds on first contact; Make reads them at its next draw, so a running
 * wave keeps its size.
 */
#include "battle/stage/DungeonLevelUpSenser.h"

#include "battle/controller/MainGameManager.h"
#include "battle/stage/StageManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace dg {

void DungeonLevelUpSenser::OnTriggerEnter2D(BoxCollider2D& /*other*/) {
    StageManager* mng = m_Mng.Get();
    if (m_Hit || mng == nullptr) {
        return;
    }
    m_Hit = true;
    // With m_Max 2 and m_Min 1, bounds of 1 to 3 become 2 to 5.
    mng->m_Max += m_Max;
    mng->m_Min += m_Min;
    if (MainGameManager* game = mng->m_GameMng.Get()) {
        game->PUB_Mes(StageManager::MES_LEVEL_UP);
    }
    GetGameObject().SetActive(false);
}

}  // namespace dg
