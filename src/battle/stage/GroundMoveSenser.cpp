/*
 * Asks the stage to reposition a floor piece on contact, then ignores further contacts until a
 * scheduled callback clears m_Hit after 5 seconds of scaled time.
 */
#include "battle/stage/GroundMoveSenser.h"

#include "battle/controller/MainGameManager.h"
#include "battle/stage/StageManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace dg {

void GroundMoveSenser::OnTriggerEnter2D(BoxCollider2D& /*other*/) {
    StageManager* mng = m_Mng.Get();
    if (m_Hit || mng == nullptr) {
        return;
    }
    m_Hit = true;
    mng->PUB_MoveGround(m_id_ori, m_id_move);
    GetEngine().GetScheduler().Schedule(this, 5.0, Clock::Scaled, [this] { m_Hit = false; });
}

}  // namespace dg
