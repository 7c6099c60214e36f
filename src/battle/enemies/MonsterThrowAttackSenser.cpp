/*
 * Moves a projectile left with a tween and settles its hit in the fixed step by comparing x
 * positions, not by collider contact. PUB_Init supplies target and shooter and starts the flight;
 * FixedUpdate then watches for the pass, and m_Imp lets either the hit or the miss happen, once.
 * Both endings set the animator's "Imp", and the ANM_Destroy handler removes the object.
 */
#include "battle/enemies/MonsterThrowAttackSenser.h"

#include "battle/controller/MainGameManager.h"
#include "battle/enemies/MonsterAI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/tween/TransformTweens.h"
#include "platform/util/Random.h"

namespace dg {

void MonsterThrowAttackSenser::Awake() {
    RegisterHandler("ANM_Destroy", &MonsterThrowAttackSenser::ANM_Destroy);
    if (!m_Tra) {
        m_Tra = &GetGameObject();
    }
}

void MonsterThrowAttackSenser::PUB_Init(int id, GameObject* tra, MonsterAI* mai) {
    m_Id = id;
    m_TgtTra = tra;
    m_Ai = mai;
    if (mai != nullptr) {
        m_Atk = mai->m_ATK;
        m_Zokusei = mai->m_ZOKUSEI;
        m_Buff = mai->m_buff;
        m_BuffPer = mai->m_buffPer;
        m_Mng = mai->m_Mng;
    }
    GameObject* self = m_Tra.Get();
    if (self == nullptr) {
        return;
    }
    Transform& t = self->GetTransform();
    m_move = TransformTweens::MoveX(t, t.Position().x - 10.0f, 1.0, Clock::Scaled)
                 .SetEase(Ease::Linear)
                 .BindTo(self)
                 .OnComplete([this] {
                     if (!m_Imp) {
                         m_Imp = true;  // a miss: no damage
                         if (Animator* a = m_Ani.Get()) {
                             a->SetBool("Imp", true);
                         }
                     }
                 });
}

void MonsterThrowAttackSenser::FixedUpdate() {
    GameObject* target = m_TgtTra.Get();
    GameObject* self = m_Tra.Get();
    if (m_Imp || target == nullptr || self == nullptr) {
        return;
    }
    // The flight runs toward smaller x, so the target counts as reached once its x is no longer
    // below the projectile's: target at 2.0, projectile at 1.9 is a hit.
    if (target->GetTransform().Position().x >= self->GetTransform().Position().x) {
        // Set before the tween is stopped, so the miss callback has nothing left to do should it
        // still run.
        m_Imp = true;
        m_move.Kill(false);
        if (MonsterAI* ai = m_Ai.Get()) {
            ai->PUB_MagicAtkOn(m_Id, m_Atk, m_Zokusei, m_Buff, m_BuffPer);
        } else if (MainGameManager* mng = m_Mng.Get()) {
            // The shooter is gone: the hit lands with what it was released with.
            int buff = -1;
            // A buff of -1 means none, and the test then ends before a random number is drawn.
            if (m_Buff != -1 && Random::Game().Chance(m_BuffPer)) {
                buff = m_Buff;
            }
            mng->PUB_Damege(m_Atk, m_Zokusei, m_Id, buff);
        }
        if (Animator* a = m_Ani.Get()) {
            a->SetBool("Imp", true);
        }
    }
}

void MonsterThrowAttackSenser::ANM_Destroy() {
    GetEngine().Destroy(&GetGameObject());
}

}  // namespace dg
