/*
 * Forwards the first contact to the stage as a middle boss index; the stage ignores an index its
 * current set lacks.
 */
#include "battle/stage/MiddleBossSenser.h"

#include "battle/controller/MainGameManager.h"
#include "battle/stage/StageManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace dg {

void MiddleBossSenser::OnTriggerEnter2D(BoxCollider2D& /*other*/) {
    StageManager* mng = m_Mng.Get();
    if (m_Hit || mng == nullptr) {
        return;
    }
    m_Hit = true;
    mng->PUB_MiddleBossBtl(m_id);
}

}  // namespace dg
