#include "battle/enemies/BossMonsterAI.h"

#include <string>

#include "battle/controller/MainGameManager.h"
#include "battle/enemies/BossMonsterThrowAttackSenser.h"
#include "battle/enemies/EnemyCommon.h"
#include "battle/enemies/EnemyDamage.h"
#include "core/ParameterManager.h"
#include "core/enums/EN_ZOKUSEI.h"
#include "core/enums/EnumCast.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace dg {

BossMonsterAI::BossMonsterAI() : BossCommon(EnemyKind::Boss, "Boss") {}

void BossMonsterAI::Awake() {
    RegisterHandler("ANM_AtkOn", &BossCommon::ANM_AtkOn);
    RegisterHandler("ANM_MagicAtkOn", &BossMonsterAI::ANM_MagicAtkOn);
}

void BossMonsterAI::PUB_Init(std::shared_ptr<ParameterManager> prm_mng, std::array<ST_PARTY_PRM, 4>* pp,
                             MainGameManager* mng) {
    InitFight(std::move(prm_mng), pp, mng);
    if (m_Vajura) {
        // 1000 HP: DARK at 667 or less, LIGHT at 334 or less.
        m_Vajura1HP = m_MAXHP - m_MAXHP / 3;
        m_Vajura2HP = m_Vajura1HP - m_MAXHP / 3;
    }
}

void BossMonsterAI::PUB_Exec() {
    // The boss area and the spawner's stop both start the fight; it starts once, and only alive.
    if (m_Started || m_HP <= 0) {
        return;
    }
    m_Started = true;
    ShowLabel();
    // It walks at once, unlike a middle boss.
    PUB_Walk();
    // The phase thresholds stay those of the full HP.
    CutHP();
    if (m_Skill) {
        if (Text* t = m_SkillSecText.Get()) {
            t->SetText(std::to_string(m_SkillSecInterval));
        }
        m_SkillSec = static_cast<float>(m_SkillSecInterval);
        GetEngine().GetScheduler().Schedule(this, 1.5, Clock::Scaled, [this] { m_SkillExec = true; });
    }
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->Trace("Boss-exec " + std::to_string(m_ID) + " hp " + std::to_string(m_HP));
    }
}

void BossMonsterAI::Update() {
    MoveOn();
    // The phases, at most one change a frame. The LIGHT test comes first, as the boss was always
    // made: one hit below both thresholds turns it LIGHT in the next frame and DARK in the one after.
    if (m_Vajura && m_HP > 0) {
        if (m_HP <= m_Vajura2HP && !m_Vajura2) {
            m_Vajura2 = true;
            Phase(1, ToInt(EN_ZOKUSEI::EN05_LIGHT));
        } else if (m_HP <= m_Vajura1HP && !m_Vajura1) {
            m_Vajura1 = true;
            Phase(0, ToInt(EN_ZOKUSEI::EN04_DARK));
        }
    }
    if (m_SkillExec && m_HP > 0) {
        m_SkillSec -= GetEngine().GetTime().DeltaTime();
        Text* text = m_SkillSecText.Get();
        if (m_SkillSec > 0.0f) {
            if (text != nullptr) {
                text->SetText(std::to_string(static_cast<int>(m_SkillSec)));
            }
        } else {
            m_SkillExec = false;
            if (text != nullptr) {
                text->SetText("");
            }
            if (GameObject* skill = m_SkillObj.Get()) {
                skill->SetActive(true);  // its animation plays the skill
            }
        }
    }
}

void BossMonsterAI::Phase(int controller, int zokusei) {
    if (Animator* a = m_Anim.Get()) {
        a->SetController(m_VajuraAnim[static_cast<std::size_t>(controller)]);
        a->SetInteger("ST", 2);
    }
    if (GameObject* ef = m_VajuraEF.Get()) {
        ef->SetActive(true);
    }
    m_ZOKUSEI = zokusei;
    if (Image* icon = m_ZokuseiImg.Get();
        icon != nullptr && m_PrmMng && zokusei < static_cast<int>(m_PrmMng->m_ZokuseiSprite.size())) {
        icon->SetSpriteKey(m_PrmMng->m_ZokuseiSprite[static_cast<std::size_t>(zokusei)]);
    }
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->Trace("Boss-phase " + std::to_string(zokusei));
    }
}

void BossMonsterAI::PUB_SkillImp(int id) {
    // A skill still playing when the boss falls strikes nobody.
    if (m_HP <= 0) {
        return;
    }
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->PUB_Damege(m_ATK * 3, m_ZOKUSEI, id, -1);
    }
}

void BossMonsterAI::PUB_SkillEnd() {
    if (GameObject* skill = m_SkillObj.Get()) {
        skill->SetActive(false);
    }
    if (Text* t = m_SkillSecText.Get()) {
        t->SetText(std::to_string(m_SkillSecInterval));
    }
    m_SkillSec = static_cast<float>(m_SkillSecInterval);
    m_SkillExec = true;
}

void BossMonsterAI::ANM_MagicAtkOn() {
    MainGameManager* mng = m_Mng.Get();
    const EnemyCommon::Shot magic = EnemyCommon::SpawnShot(mng, *this, m_Magic, m_MagicRec);
    if (magic.object == nullptr) {
        return;
    }
    if (auto* shot = magic.object->GetComponent<BossMonsterThrowAttackSenser>()) {
        shot->PUB_Init(magic.target, mng->m_PP[static_cast<std::size_t>(magic.target)].CharTra.Get(), this);
    }
}

void BossMonsterAI::PUB_MagicAtkOn(int id) {
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->Trace("Boss-magic-hit " + std::to_string(id));
        mng->PUB_Damege(m_ATK, m_ZOKUSEI, id, RollBuff());
    }
}

void BossMonsterAI::Death(float dropBias) {
    m_Move = false;
    if (Image* bar = m_HPBar.Get()) {
        bar->GetGameObject().SetActive(false);
    }
    FallDown();
    GetDrop(dropBias);
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->PUB_StageClear();
    }
}

}  // namespace dg
