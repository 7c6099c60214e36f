/*
 * Runs a middle boss's fight, from its hidden label to the fade-out of its body. PUB_Init loads
 * the stats and borrows the shared label, PUB_Exec starts the fight once, and from then on
 * PUB_Walk and PUB_Attack switch between moving and striking. Hits go through TakeDamage, which
 * updates the HP bar and calls Death at zero; Death rolls the drop at once, while the object
 * itself stays active until ANM_DeathDestroy. m_HP doubles as the alive flag that PUB_Walk and the
 * damage methods test.
 */
#include "battle/MidleBossMonsterAI.h"

#include <string>

#include "battle/BossCommon.h"
#include "battle/EnemyDamage.h"
#include "battle/MainGameManager.h"
#include "core/ParameterManager.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/tween/UITweens.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/engine/ui/Text.h"
#include "platform/util/Random.h"

namespace dg {

void MidleBossMonsterAI::Awake() {
    // Both methods are reached by event name, so the strike and the clean-up follow the timing of
    // the animation rather than of the calls that start it.
    RegisterHandler("ANM_AtkOn", &MidleBossMonsterAI::ANM_AtkOn);
    RegisterHandler("ANM_DeathDestroy", &MidleBossMonsterAI::ANM_DeathDestroy);
}

void MidleBossMonsterAI::PUB_Init(std::shared_ptr<ParameterManager> prm_mng, std::array<ST_PARTY_PRM, 4>* pp,
                                  MainGameManager* mng) {
    m_PrmMng = std::move(prm_mng);
    m_PP = pp;
    m_Mng = mng;
    // Without a valid table row the stats keep their defaults, and an HP of 0 makes PUB_Exec
    // refuse to start the fight.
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
        // The call fills these four by reference; they start as null so that a part it does not
        // set is simply skipped later.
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
    // The label stays invisible until PUB_Exec hands it to ShowLabel.
    if (CanvasGroup* label = m_HPAlp.Get()) {
        label->SetAlpha(0.0f);
    }
    // It stands where it was placed until its fight begins.
}

void MidleBossMonsterAI::PUB_Exec() {
    // Once, and only alive: a second start would heal it back to its full (cut) HP.
    if (m_Started || m_HP <= 0) {
        return;
    }
    m_Started = true;
    BossCommon::ShowLabel(m_PrmMng.get(), m_ID, m_ZOKUSEI, m_NameText.Get(), m_ZokuseiImg.Get(),
                          m_HPBar.Get(), m_HPAlp.Get());
    // The walk begins 0.3 seconds of scaled time later. If the boss is killed within that delay,
    // the HP test in PUB_Walk stops the late call.
    GetEngine().GetScheduler().Schedule(this, 0.3, Clock::Scaled, [this] { PUB_Walk(); });
    if (m_PP != nullptr) {
        BossCommon::Apply(*m_PP, m_MAXHP, m_HP, m_HPBar.Get());
    }
    // Traced after Apply, so the log holds the HP the fight really starts with.
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->Trace("MiddleBoss-exec " + std::to_string(m_ID) + " hp " + std::to_string(m_HP));
    }
}

void MidleBossMonsterAI::Update() {
    if (m_Move) {
        if (Rigidbody2D* rb = m_rb.Get()) {
            rb->velocity = {-m_MoveSpeed, 0.0f};
        }
    }
}

void MidleBossMonsterAI::PUB_Walk() {
    // Our physics reports the party leaving when the dead boss's sensors switch off; a fallen middle
    // boss must not walk off on that.
    if (m_HP <= 0) {
        return;
    }
    if (Animator* a = m_Anim.Get()) {
        a->SetInteger("ST", 1);
    }
    m_Move = true;
}

void MidleBossMonsterAI::PUB_Attack() {
    if (Animator* a = m_Anim.Get()) {
        a->SetInteger("ST", 2);
    }
    m_Move = false;
    // Update leaves the velocity alone once m_Move is false, so the last walking speed has to be
    // cleared here.
    if (Rigidbody2D* rb = m_rb.Get()) {
        rb->velocity = {};
    }
}

void MidleBossMonsterAI::ANM_AtkOn() {
    MainGameManager* mng = m_Mng.Get();
    if (mng == nullptr) {
        return;
    }
    int buff = -1;
    // With m_buff at -1 no random number is drawn and the hit carries no buff.
    if (m_buff != -1 && Random::Game().Chance(m_buffPer)) {
        buff = m_buff;
    }
    mng->PUB_Damege(m_ATK, m_ZOKUSEI, -1, buff);
}

void MidleBossMonsterAI::PUB_Damege(int id) {
    MainGameManager* mng = m_Mng.Get();
    if (m_HP <= 0 || mng == nullptr || m_PP == nullptr || id < 0 || id > 3) {
        return;
    }
    const EnemyHit hit = EnemyDamage::NormalHit((*m_PP)[static_cast<std::size_t>(id)], m_ZOKUSEI, m_VIT,
                                                mng->Powers(), EnemyKind::MiddleBoss, Random::Game());
    // The hit's own drop bias travels along with the damage, so if this hit kills, the drop is
    // rolled with the bias of the member who struck.
    TakeDamage(id, hit.damage, hit.dropBias, hit.critical);
}

int MidleBossMonsterAI::PUB_SkillDamege(int id, int SkillZokusei, int pSkill, float SkillBias,
                                        float CltBias) {
    MainGameManager* mng = m_Mng.Get();
    if (m_HP <= 0 || mng == nullptr || m_PP == nullptr || id < 0 || id > 3) {
        return 0;
    }
    const EnemyHit hit =
        EnemyDamage::SkillHit((*m_PP)[static_cast<std::size_t>(id)], SkillZokusei, pSkill, SkillBias, CltBias,
                              m_ZOKUSEI, m_VIT, mng->Powers(), EnemyKind::MiddleBoss, Random::Game());
    TakeDamage(id, hit.damage, hit.dropBias, hit.critical);
    // Returns the rolled damage, not the HP really lost; 0 is returned above when the hit cannot
    // land.
    return hit.damage;
}

void MidleBossMonsterAI::PUB_ABSDamege(int id, int dm) {
    if (m_HP <= 0) {
        return;
    }
    // Unlike the two methods above, a missing party or an id outside 0 to 3 does not refuse the
    // damage: it still lands, only with a drop bias of 0.
    const ST_PARTY_PRM* p =
        m_PP != nullptr && id >= 0 && id <= 3 ? &(*m_PP)[static_cast<std::size_t>(id)] : nullptr;
    TakeDamage(id, dm, p != nullptr ? EnemyDamage::DropBias(p->WpnSkill) : 0.0f, false);
}

void MidleBossMonsterAI::TakeDamage(int id, int dm, float dropBias, bool critical) {
    m_HP = BossCommon::Subtract(m_HP, dm);
    if (Image* bar = m_HPBar.Get()) {
        // Both sides are cast because an integer division would give 0 for anything below full HP;
        // 300 of 1200 fills the bar to 0.25.
        bar->SetFillAmount(static_cast<float>(m_HP) / static_cast<float>(m_MAXHP));
    }
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->Trace("hit MiddleBoss " + std::to_string(m_ID) + " by " + std::to_string(id) + " dmg " +
                   std::to_string(dm) + (critical ? " critical" : "") + " hp " + std::to_string(m_HP));
    }
    // The public damage methods turn away a boss without HP, so Death is entered once only.
    if (m_HP <= 0) {
        Death(dropBias);
    }
}

void MidleBossMonsterAI::Death(float dropBias) {
    m_Move = false;
    if (CanvasGroup* label = m_HPAlp.Get()) {
        UITweens::Fade(*label, 0.0f, 0.5, Clock::Scaled);
    }
    // Switching these off can make the battle sensor report the party as leaving, which calls
    // PUB_Walk; m_HP is already spent by now, so that call does nothing.
    for (const Ref<BoxCollider2D>* c : {&m_BodyCol, &m_AtkCol, &m_BattleCol}) {
        if (BoxCollider2D* col = c->Get()) {
            col->SetEnabled(false);
        }
    }
    if (Animator* a = m_Anim.Get()) {
        a->Play("Death");
    }
    GetDrop(dropBias);
    if (Rigidbody2D* rb = m_rb.Get()) {
        rb->velocity = {};
    }
    // The waves are not shortened by a middle boss.
}

void MidleBossMonsterAI::GetDrop(float bias_drop) {
    // The same roll as an ordinary monster's.
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->Trace("kill MiddleBoss " + std::to_string(m_ID));
        mng->PUB_GetDrop(m_ID, bias_drop, EnemyKind::MiddleBoss);
    }
}

// Without a sprite there is nothing to fade, so the object goes inactive at once. Otherwise it is
// switched off only when the half-second fade completes. Either way it is deactivated, not
// destroyed.
void MidleBossMonsterAI::ANM_DeathDestroy() {
    SpriteRenderer* spr = m_Spr.Get();
    if (spr == nullptr) {
        GetGameObject().SetActive(false);
        return;
    }
    UITweens::Fade(*spr, 0.0f, 0.5, Clock::Scaled).OnComplete([this] { GetGameObject().SetActive(false); });
}

}  // namespace dg
