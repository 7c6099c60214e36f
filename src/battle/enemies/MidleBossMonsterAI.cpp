#include "battle/enemies/MidleBossMonsterAI.h"

#include <string>

#include "battle/controller/MainGameManager.h"
#include "battle/enemies/EnemyCommon.h"
#include "battle/enemies/EnemyDamage.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/UITweens.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/SpriteRenderer.h"

namespace dg {

MidleBossMonsterAI::MidleBossMonsterAI() : BossCommon(EnemyKind::MiddleBoss, "MiddleBoss") {}

void MidleBossMonsterAI::Awake() {
    RegisterHandler("ANM_AtkOn", &BossCommon::ANM_AtkOn);
    RegisterHandler("ANM_DeathDestroy", &MidleBossMonsterAI::ANM_DeathDestroy);
}

void MidleBossMonsterAI::PUB_Init(std::shared_ptr<ParameterManager> prm_mng, std::array<ST_PARTY_PRM, 4>* pp,
                                  MainGameManager* mng) {
    InitFight(std::move(prm_mng), pp, mng);
    // It stands where it was placed until its fight begins.
}

void MidleBossMonsterAI::PUB_Exec() {
    // Once, and only alive: a second start would heal it back to its full (cut) HP.
    if (m_Started || m_HP <= 0) {
        return;
    }
    m_Started = true;
    ShowLabel();
    GetEngine().GetScheduler().Schedule(this, 0.3, Clock::Scaled, [this] { PUB_Walk(); });
    CutHP();
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->Trace("MiddleBoss-exec " + std::to_string(m_ID) + " hp " + std::to_string(m_HP));
    }
}

void MidleBossMonsterAI::Update() {
    MoveOn();
}

void MidleBossMonsterAI::Death(float dropBias) {
    m_Move = false;
    if (CanvasGroup* label = m_HPAlp.Get()) {
        UITweens::Fade(*label, 0.0f, 0.5, Clock::Scaled);
    }
    FallDown();
    GetDrop(dropBias);
    EnemyCommon::Stop(m_rb);
    // The waves are not shortened by a middle boss.
}

void MidleBossMonsterAI::ANM_DeathDestroy() {
    SpriteRenderer* spr = m_Spr.Get();
    if (spr == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    UITweens::Fade(*spr, 0.0f, 0.5, Clock::Scaled).OnComplete([this] { GetGameObject().SetActive(false); });
}

}  // namespace dg
