/*
 * Passes two animation events on to the game manager with the member's id. Awake registers the
 * handlers by name, and without a manager the events do nothing.
 */
#include "battle/party/PLAttackAnimReciver.h"

#include "battle/controller/MainGameManager.h"

namespace dg {

void PLAttackAnimReciver::Awake() {
    RegisterHandler("ANM_Atk", &PLAttackAnimReciver::ANM_Atk);
    RegisterHandler("ANM_MagicAtkOn", &PLAttackAnimReciver::ANM_MagicAtkOn);
}

void PLAttackAnimReciver::ANM_Atk() {
    if (MainGameManager* mng = m_GameMng.Get()) {
        mng->PUB_AtkOn(m_id);
    }
}

void PLAttackAnimReciver::ANM_MagicAtkOn() {
    if (MainGameManager* mng = m_GameMng.Get()) {
        mng->PUB_MagicAtkOn(m_id);
    }
}

}  // namespace dg
