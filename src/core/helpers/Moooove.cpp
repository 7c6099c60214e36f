/*
 * Starts a single linear tween on the target's local x or y, with an endless yoyo if asked;
 * without a target nothing happens.
 */
#include "core/helpers/Moooove.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/tween/TransformTweens.h"

namespace dg {

void Moooove::Start() {
    GameObject* moved = m_Tra.Get();
    if (!moved) {
        return;
    }
    Transform& tr = moved->GetTransform();
    // m_MoveX is the destination on either axis.
    Tween move = m_MoveModeY ? TransformTweens::LocalMoveY(tr, m_MoveX, m_Speed, Clock::Scaled)
                             : TransformTweens::LocalMoveX(tr, m_MoveX, m_Speed, Clock::Scaled);
    move.SetEase(Ease::Linear);
    if (m_Loop) {
        move.SetLoops(-1, LoopType::Yoyo);
    }
}

}  // namespace dg
