/*
 * Steers one projectile to a hit that is decided by position, not by collision. FixedUpdate does
 * nothing until there is a target, which PUB_Init supplies along with the boss. On passing the
 * target it reports the hit to the boss and starts the impact animation, whose ANM_Destroy event
 * removes the object.
 */
#include "battle/enemies/BossMonsterThrowAttackSenser.h"

#include "battle/enemies/BossMonsterAI.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/anim/Animator.h"

namespace dg {

void BossMonsterThrowAttackSenser::Awake() {
    RegisterHandler("ANM_Destroy", &BossMonsterThrowAttackSenser::ANM_Destroy);
    if (!m_Tra) {
        m_Tra = &GetGameObject();
    }
}

void BossMonsterThrowAttackSenser::PUB_Init(int id, GameObject* tra, BossMonsterAI* mai) {
    m_Id = id;
    m_TgtTra = tra;
    m_Ai = mai;
}

void BossMonsterThrowAttackSenser::FixedUpdate() {
    GameObject* target = m_TgtTra.Get();
    GameObject* self = m_Tra.Get();
    if (m_Imp || target == nullptr || self == nullptr) {
        return;
    }
    if (Rigidbody2D* rb = m_Rb.Get()) {
        rb->velocity = {-m_MoveSpeed, 0.0f};
    }
    // Flight is leftwards, so with the target at x = -3 the strike comes at the first step where
    // the projectile's x is -3 or less; m_Imp then keeps it from striking again.
    if (target->GetTransform().Position().x >= self->GetTransform().Position().x) {
        m_Imp = true;
        if (Rigidbody2D* rb = m_Rb.Get()) {
            rb->velocity = {};
        }
        if (BossMonsterAI* ai = m_Ai.Get()) {
            ai->PUB_MagicAtkOn(m_Id);
        }
        if (Animator* a = m_Ani.Get()) {
            a->SetBool("Imp", true);
        }
    }
}

void BossMonsterThrowAttackSenser::ANM_Destroy() {
    GetEngine().Destroy(&GetGameObject());
}

}  // namespace dg
