/*
 * Carries one skill strike from its launch to its hit. PUB_Init stores the caster, power and aims
 * and arms the effect; the handlers registered in Awake then start the flight, pass the hit to
 * MainGameManager::PUB_SkillDamege and destroy the object, each when the event of its name is
 * raised.
 */
#include "battle/party/SkillDamegeAnim.h"

#include "battle/controller/MainGameManager.h"
#include "core/enums/EN_GAME_SE.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/TransformTweens.h"

namespace dg {

void SkillDamegeAnim::Awake() {
    RegisterHandler("ANM_MoveStart", &SkillDamegeAnim::ANM_MoveStart);
    RegisterHandler("ANM_Impact", &SkillDamegeAnim::ANM_Impact);
    RegisterHandler("ANM_Destroy", &SkillDamegeAnim::ANM_Destroy);
}

void SkillDamegeAnim::PUB_Init(MainGameManager* mng, int id, float per, int skill, int zok, GameObject* Tra,
                               GameObject* tgt_tra) {
    m_DelayDmg = true;
    m_Mng = mng;
    m_id = id;
    m_per = per;
    m_skill = skill;
    m_zok = zok;
    m_Tra = Tra;
    // A null target leaves m_TgtTra as it was; if that holds nothing, ANM_MoveStart aims at m_Tra.
    if (tgt_tra != nullptr) {
        m_TgtTra = tgt_tra;
    }
}

void SkillDamegeAnim::ANM_MoveStart() {
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->PUB_PlayGSE(static_cast<int>(EN_GAME_SE::MAGIC_SKILL_RADY));
    }
    GameObject* aim = m_TgtTra.Get();
    if (aim == nullptr || aim->IsDestroying()) {
        aim = m_Tra.Get();
    }
    if (aim == nullptr) {
        return;
    }
    GameObject& self = GetGameObject();
    // Only the aim's x is used; height 1.6 and depth 0 are fixed. The position is read once, so
    // the flight does not follow an aim that moves.
    TransformTweens::Move(self.GetTransform(), Vec3{aim->GetTransform().Position().x, 1.6f, 0.0f}, 1.0,
                          Clock::Scaled)
        .SetEase(Ease::Linear)
        .BindTo(&self);
}

void SkillDamegeAnim::ANM_Impact() {
    if (!m_DelayDmg) {
        return;
    }
    MainGameManager* mng = m_Mng.Get();
    if (mng == nullptr) {
        return;
    }
    if (m_magic) {
        mng->PUB_PlayGSE(static_cast<int>(EN_GAME_SE::MAGIC_SKILL_END));
    }
    mng->PUB_SkillDamege(m_id, m_per, m_zok, m_skill);
}

void SkillDamegeAnim::ANM_Destroy() {
    GetEngine().Destroy(&GetGameObject());
}

}  // namespace dg
