#include "battle/BossMonsterAI.h"

#include <string>

#include "battle/BossCommon.h"
#include "battle/BossMonsterThrowAttackSenser.h"
#include "battle/EnemyDamage.h"
#include "battle/MainGameManager.h"
#include "core/ParameterManager.h"
#include "core/enums/EN_ZOKUSEI.h"
#include "core/enums/EnumCast.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/util/Random.h"

namespace dg {

void BossMonsterAI::Awake() {
    RegisterHandler("ANM_AtkOn", &BossMonsterAI::ANM_AtkOn);
    RegisterHandler("ANM_MagicAtkOn", &BossMonsterAI::ANM_MagicAtkOn);
}

void BossMonsterAI::PUB_Init(std::shared_ptr<ParameterManager> prm_mng, std::array<ST_PARTY_PRM, 4>* pp,
                             MainGameManager* mng) {
    m_PrmMng = std::move(prm_mng);
    m_PP = pp;
    m_Mng = mng;
    if (m_PrmMng && m_ID >= 0 && m_ID < static_cast<int>(m_PrmMng->m_MonsterInfo.size())) {
        const auto& row = m_PrmMng->m_MonsterInfo[static_cast<std::size_t>(m_ID)];
        m_MAXHP = m_HP = row.Hp;
        m_ATK = row.Atk;
        m_VIT = row.Vit;
        m_GOLD = row.DropGold;
        m_EXP = row.DropExp;
        m_ZOKUSEI = row.zokusei;
    }
    if (BoxCollider2D* atk = m_AtkCol.Get()) {
        atk->SetEnabled(false);
    }
    if (mng != nullptr) {
        Text* name = nullptr;
        Image* zokusei = nullptr;
        Image* bar = nullptr;
        CanvasGroup* alpha = nullptr;
        mng->PUB_SetBossLabel(name, zokusei, bar, alpha);
        m_NameText = name;
        m_ZokuseiImg = zokusei;
        m_HPBar = bar;
        m_HPAlp = alpha;
    }
    if (CanvasGroup* label = m_HPAlp.Get()) {
        label->SetAlpha(0.0f);
    }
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
    BossCommon::ShowLabel(m_PrmMng.get(), m_ID, m_ZOKUSEI, m_NameText.Get(), m_ZokuseiImg.Get(),
                          m_HPBar.Get(), m_HPAlp.Get());
    // It walks at once, unlike a middle boss.
    if (Animator* a = m_Anim.Get()) {
        a->SetInteger("ST", 1);
    }
    m_Move = true;
    // The phase thresholds stay those of the full HP.
    if (m_PP != nullptr) {
        BossCommon::Apply(*m_PP, m_MAXHP, m_HP, m_HPBar.Get());
    }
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
    if (m_Move) {
        if (Rigidbody2D* rb = m_rb.Get()) {
            rb->velocity = {-m_MoveSpeed, 0.0f};
        }
    }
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

void BossMonsterAI::PUB_Walk() {
    // Our physics reports the party leaving when the dead boss's sensors switch off; the fallen boss
    // must not walk off on that.
    if (m_HP <= 0) {
        return;
    }
    if (Animator* a = m_Anim.Get()) {
        a->SetInteger("ST", 1);
    }
    m_Move = true;
}

void BossMonsterAI::PUB_Attack() {
    if (Animator* a = m_Anim.Get()) {
        a->SetInteger("ST", 2);
    }
    m_Move = false;
    if (Rigidbody2D* rb = m_rb.Get()) {
        rb->velocity = {};
    }
}

int BossMonsterAI::RollBuff() const {
    if (m_buff != -1 && Random::Game().Chance(m_buffPer)) {
        return m_buff;
    }
    return -1;
}

void BossMonsterAI::ANM_AtkOn() {
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->PUB_Damege(m_ATK, m_ZOKUSEI, -1, RollBuff());
    }
}

void BossMonsterAI::ANM_MagicAtkOn() {
    MainGameManager* mng = m_Mng.Get();
    if (mng == nullptr || !m_Magic) {
        return;
    }
    const int target = mng->PUB_GetDamegeID();
    if (target < 0) {
        return;
    }
    const GameObject* rec = m_MagicRec.Get();
    const Vec3 at =
        rec != nullptr ? rec->GetTransform().Position() : GetGameObject().GetTransform().Position();
    GameObject* magic = GetEngine().Instantiate(m_Magic, nullptr, at);
    if (magic == nullptr) {
        return;
    }
    if (auto* shot = magic->GetComponent<BossMonsterThrowAttackSenser>()) {
        shot->PUB_Init(target, mng->m_PP[static_cast<std::size_t>(target)].CharTra.Get(), this);
    }
}

void BossMonsterAI::PUB_MagicAtkOn(int id) {
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->Trace("Boss-magic-hit " + std::to_string(id));
        mng->PUB_Damege(m_ATK, m_ZOKUSEI, id, RollBuff());
    }
}

void BossMonsterAI::PUB_Damege(int id) {
    MainGameManager* mng = m_Mng.Get();
    if (m_HP <= 0 || mng == nullptr || m_PP == nullptr || id < 0 || id > 3) {
        return;
    }
    const EnemyHit hit = EnemyDamage::NormalHit((*m_PP)[static_cast<std::size_t>(id)], m_ZOKUSEI, m_VIT,
                                                mng->Powers(), EnemyKind::Boss, Random::Game());
    TakeDamage(id, hit.damage, hit.dropBias, hit.critical);
}

int BossMonsterAI::PUB_SkillDamege(int id, int SkillZokusei, int pSkill, float SkillBias, float CltBias) {
    MainGameManager* mng = m_Mng.Get();
    if (m_HP <= 0 || mng == nullptr || m_PP == nullptr || id < 0 || id > 3) {
        return 0;
    }
    const EnemyHit hit =
        EnemyDamage::SkillHit((*m_PP)[static_cast<std::size_t>(id)], SkillZokusei, pSkill, SkillBias, CltBias,
                              m_ZOKUSEI, m_VIT, mng->Powers(), EnemyKind::Boss, Random::Game());
    TakeDamage(id, hit.damage, hit.dropBias, hit.critical);
    return hit.damage;
}

void BossMonsterAI::PUB_ABSDamege(int id, int dm) {
    if (m_HP <= 0) {
        return;
    }
    const ST_PARTY_PRM* p =
        m_PP != nullptr && id >= 0 && id <= 3 ? &(*m_PP)[static_cast<std::size_t>(id)] : nullptr;
    TakeDamage(id, dm, p != nullptr ? EnemyDamage::DropBias(p->WpnSkill) : 0.0f, false);
}

void BossMonsterAI::TakeDamage(int id, int dm, float dropBias, bool critical) {
    m_HP = BossCommon::Subtract(m_HP, dm);
    if (Image* bar = m_HPBar.Get()) {
        bar->SetFillAmount(static_cast<float>(m_HP) / static_cast<float>(m_MAXHP));
    }
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->Trace("hit Boss " + std::to_string(m_ID) + " by " + std::to_string(id) + " dmg " +
                   std::to_string(dm) + (critical ? " critical" : "") + " hp " + std::to_string(m_HP));
    }
    if (m_HP <= 0) {
        Death(dropBias);
    }
}

void BossMonsterAI::Death(float dropBias) {
    m_Move = false;
    if (Image* bar = m_HPBar.Get()) {
        bar->GetGameObject().SetActive(false);
    }
    for (const Ref<BoxCollider2D>* c : {&m_BodyCol, &m_AtkCol, &m_BattleCol}) {
        if (BoxCollider2D* col = c->Get()) {
            col->SetEnabled(false);
        }
    }
    if (Animator* a = m_Anim.Get()) {
        a->Play("Death");
    }
    GetDrop(dropBias);
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->PUB_StageClear();
    }
}

void BossMonsterAI::GetDrop(float bias_drop) {
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->Trace("kill Boss " + std::to_string(m_ID));
        mng->PUB_GetDrop(m_ID, bias_drop, EnemyKind::Boss);
    }
}

}  // namespace dg
