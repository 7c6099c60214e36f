/*
 * Flies a magic projectile to the right on a linear tween and ends the flight in one of two ways.
 * FixedUpdate calls Impact once the projectile has reached a standing target; if the tween
 * completes first, its callback ends the flight without reporting a hit. Both paths test and set
 * m_Imp, so only one takes effect, and both raise the animator's Imp flag. The object is removed
 * by ANM_Destroy, which Awake registers under that name.
 */
#include "battle/party/ThrowAttackSenser.h"

#include "battle/controller/MainGameManager.h"
#include "core/enums/EN_GAME_SE.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/tween/TransformTweens.h"

namespace dg {

void ThrowAttackSenser::Awake() {
    RegisterHandler("ANM_Destroy", &ThrowAttackSenser::ANM_Destroy);
    if (!m_Tra) {
        m_Tra = &GetGameObject();
    }
}

bool ThrowAttackSenser::TargetStands(const Ref<GameObject>& target) {
    GameObject* t = target.Get();
    if (t == nullptr || t->IsDestroying()) {
        return false;
    }
    const BoxCollider2D* body = t->GetComponent<BoxCollider2D>();
    // A target without a collider counts as standing.
    return body == nullptr || body->IsActiveAndEnabled();
}

void ThrowAttackSenser::PUB_Init(int id, GameObject* tra, MainGameManager* mng, float spd) {
    m_Id = id;
    m_TgtTra = tra;
    m_Mng = mng;
    GameObject* self = m_Tra.Get();
    if (self == nullptr) {
        return;
    }
    Transform& t = self->GetTransform();
    m_move = TransformTweens::MoveX(t, t.Position().x + 10.0f, spd, Clock::Scaled)
                 .SetEase(Ease::Linear)
                 .BindTo(self)
                 .OnComplete([this] {
                     if (m_Imp) {
                         return;
                     }
                     // Spent without passing its target: no damage.
                     m_Imp = true;
                     if (Animator* a = m_Ani.Get()) {
                         a->SetBool("Imp", true);
                     }
                     if (MainGameManager* mng = m_Mng.Get()) {
                         mng->PUB_PlayGSE(static_cast<int>(EN_GAME_SE::MAGIC));
                     }
                 });
}

void ThrowAttackSenser::FixedUpdate() {
    // TargetStands also rules out a null target, which the dereference below relies on.
    if (m_Imp || !TargetStands(m_TgtTra)) {
        return;
    }
    GameObject* self = m_Tra.Get();
    if (self != nullptr && m_TgtTra->GetTransform().Position().x <= self->GetTransform().Position().x) {
        Impact();
    }
}

void ThrowAttackSenser::Impact() {
    m_Imp = true;
    // m_Imp is already true, so the completion callback would return at once even if it ran here.
    m_move.Kill(false);
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->PUB_MagicImp(m_Id);
    }
    if (Animator* a = m_Ani.Get()) {
        a->SetBool("Imp", true);
    }
}

void ThrowAttackSenser::ANM_Destroy() {
    GetEngine().Destroy(&GetGameObject());
}

}  // namespace dg
