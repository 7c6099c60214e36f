/*
 * Runs the shared part of a boss fight, from loading the stats to handing over at death. InitFight
 * has to come first, as it stores the controller, party and label references that the later calls
 * read. ShowLabel and CutHP then open the fight, and walking and attacking switch m_Move, which
 * MoveOn reads. The three damage entries settle an amount and pass it to TakeDamage, which lowers
 * the HP and calls the derived class's Death once none is left.
 */
#include "battle/enemies/BossCommon.h"

#include <string>

#include "battle/controller/BattleMath.h"
#include "battle/controller/MainGameManager.h"
#include "battle/enemies/EnemyCommon.h"
#include "battle/enemies/EnemyDamage.h"
#include "battle/party/EN_PUSIB_SKILL.h"
#include "core/ParameterManager.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/tween/UITweens.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/util/Random.h"

namespace dg {

BossCommon::BossCommon(EnemyKind kind, const char* traceName) : m_kind(kind), m_traceName(traceName) {}

void BossCommon::InitFight(std::shared_ptr<ParameterManager> prm_mng, std::array<ST_PARTY_PRM, 4>* pp,
                           MainGameManager* mng) {
    m_PrmMng = std::move(prm_mng);
    m_PP = pp;
    m_Mng = mng;
    // The row is looked up through m_PrmMng and m_ID, so the manager has to be stored before this
    // call.
    EnemyCommon::ReadMasterRow(*this);
    if (BoxCollider2D* atk = m_AtkCol.Get()) {
        atk->SetEnabled(false);
    }
    if (mng != nullptr) {
        Text* name = nullptr;
        Image* zokusei = nullptr;
        Image* bar = nullptr;
        CanvasGroup* alpha = nullptr;
        // The controller hands the label parts back through these pointers; one that stays null is
        // simply skipped by the label code later.
        mng->PUB_SetBossLabel(name, zokusei, bar, alpha);
        m_NameText = name;
        m_ZokuseiImg = zokusei;
        m_HPBar = bar;
        m_HPAlp = alpha;
    }
    if (CanvasGroup* label = m_HPAlp.Get()) {
        label->SetAlpha(0.0f);
    }
}

void BossCommon::ShowLabel() {
    if (const ParameterManager* prm = m_PrmMng.get()) {
        if (Text* name = m_NameText.Get();
            name != nullptr && m_ID >= 0 && m_ID < static_cast<int>(prm->m_MonsterInfo.size())) {
            name->SetText(prm->m_MonsterInfo[static_cast<std::size_t>(m_ID)].Name);
        }
        if (Image* icon = m_ZokuseiImg.Get();
            icon != nullptr && m_ZOKUSEI >= 0 && m_ZOKUSEI < static_cast<int>(prm->m_ZokuseiSprite.size())) {
            icon->SetSpriteKey(prm->m_ZokuseiSprite[static_cast<std::size_t>(m_ZOKUSEI)]);
        }
    }
    if (Image* bar = m_HPBar.Get()) {
        bar->SetFillAmount(1.0f);
    }
    if (CanvasGroup* alpha = m_HPAlp.Get()) {
        UITweens::Fade(*alpha, 1.0f, 0.5, Clock::Scaled);
    }
}

// Each passive counts once, however many members carry it: with 1000 max HP, EN40_BOSS_HP_15 alone
// leaves 800 and both passives leave 700. The result comes from m_MAXHP, not from the current HP,
// so a call in mid-fight would undo damage already taken. It has to follow ShowLabel, which sets
// the bar back to full.
void BossCommon::CutHP() {
    if (m_PP == nullptr) {
        return;
    }
    bool bossHp = false;
    bool amy = false;
    for (const ST_PARTY_PRM& p : *m_PP) {
        bossHp = bossHp || p.PushibSkill == static_cast<int>(EN_PUSIB_SKILL::EN40_BOSS_HP_15);
        amy = amy || p.PushibSkill == static_cast<int>(EN_PUSIB_SKILL::EN57_AMY);
    }
    if (!bossHp && !amy) {
        return;
    }
    float cut = bossHp ? 0.2f : 0.0f;
    if (amy) {
        cut += 0.1f;
    }
    m_HP = static_cast<int>((1.0f - cut) * static_cast<float>(m_MAXHP));
    if (Image* bar = m_HPBar.Get()) {
        bar->SetFillAmount(static_cast<float>(m_HP) / static_cast<float>(m_MAXHP));
    }
}

void BossCommon::MoveOn() {
    if (m_Move) {
        EnemyCommon::WalkLeft(m_rb, m_MoveSpeed);
    }
}

void BossCommon::PUB_Walk() {
    // Our physics reports the party leaving when the dead boss's sensors switch off; a fallen boss must
    // not walk off on that.
    if (m_HP <= 0) {
        return;
    }
    EnemyCommon::SetState(m_Anim, 1);
    m_Move = true;
}

void BossCommon::PUB_Attack() {
    EnemyCommon::SetState(m_Anim, 2);
    // MoveOn sets the walking velocity again while this is true, so stopping the body alone would
    // not last.
    m_Move = false;
    EnemyCommon::Stop(m_rb);
}

int BossCommon::RollBuff() const {
    return EnemyCommon::RollBuff(m_buff, m_buffPer);
}

void BossCommon::ANM_AtkOn() {
    if (MainGameManager* mng = m_Mng.Get()) {
        // The -1 stands where projectile and skill hits pass a member id. The buff is rolled once
        // for the whole call.
        mng->PUB_Damege(m_ATK, m_ZOKUSEI, -1, RollBuff());
    }
}

void BossCommon::PUB_Damege(int id) {
    MainGameManager* mng = m_Mng.Get();
    // The HP test keeps a fallen boss from dying twice, since TakeDamage calls Death whenever the
    // HP is at or below zero. The id test guards the four-member array.
    if (m_HP <= 0 || mng == nullptr || m_PP == nullptr || id < 0 || id > 3) {
        return;
    }
    const EnemyHit hit = EnemyDamage::NormalHit((*m_PP)[static_cast<std::size_t>(id)], m_ZOKUSEI, m_VIT,
                                                mng->Powers(), m_kind, Random::Game());
    TakeDamage(id, hit.damage, hit.dropBias, hit.critical, hit.critical ? "crit" : "damage");
}

int BossCommon::PUB_SkillDamege(int id, int SkillZokusei, int pSkill, float SkillBias, float CltBias) {
    MainGameManager* mng = m_Mng.Get();
    if (m_HP <= 0 || mng == nullptr || m_PP == nullptr || id < 0 || id > 3) {
        return 0;
    }
    const EnemyHit hit =
        EnemyDamage::SkillHit((*m_PP)[static_cast<std::size_t>(id)], SkillZokusei, pSkill, SkillBias, CltBias,
                              m_ZOKUSEI, m_VIT, mng->Powers(), m_kind, Random::Game());
    TakeDamage(id, hit.damage, hit.dropBias, hit.critical, hit.critical ? "skill-crit" : "skill");
    // This is the full damage of the hit, even when it exceeds the HP that was left; a refused hit
    // returns 0 above.
    return hit.damage;
}

void BossCommon::PUB_ABSDamege(int id, int dm) {
    if (m_HP <= 0) {
        return;
    }
    // An id outside 0 to 3 does not stop the damage here; the hit only goes without the weapon's
    // drop bias.
    const ST_PARTY_PRM* p =
        m_PP != nullptr && id >= 0 && id <= 3 ? &(*m_PP)[static_cast<std::size_t>(id)] : nullptr;
    TakeDamage(id, dm, p != nullptr ? EnemyDamage::DropBias(p->WpnSkill) : 0.0f, false, "skill");
}

void BossCommon::TakeDamage(int id, int dm, float dropBias, bool critical, const char* popup) {
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->Popup(popup, -1, dm, m_DamageTra.Get());
    }
    m_HP = BattleMath::SubSat(m_HP, dm);  // a huge fixed damage on a tiny HP does not wrap
    if (Image* bar = m_HPBar.Get()) {
        bar->SetFillAmount(static_cast<float>(m_HP) / static_cast<float>(m_MAXHP));
    }
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->Trace(std::string("hit ") + m_traceName + " " + std::to_string(m_ID) + " by " +
                   std::to_string(id) + " dmg " + std::to_string(dm) + (critical ? " critical" : "") +
                   " hp " + std::to_string(m_HP));
    }
    // Death comes last so that the bar and the hit trace already show the final HP, and the hit
    // line precedes the kill line from GetDrop.
    if (m_HP <= 0) {
        Death(dropBias);
    }
}

void BossCommon::FallDown() {
    EnemyCommon::SetColliders(*this, false);
    if (Animator* a = m_Anim.Get()) {
        a->Play("Death");
    }
}

void BossCommon::GetDrop(float bias_drop) {
    // A middle boss's roll is an ordinary monster's; the boss's gives a bonus per member.
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->Trace(std::string("kill ") + m_traceName + " " + std::to_string(m_ID));
        // The roll's result decides which of the two marker templates is placed, if either.
        EnemyCommon::DropMarker(mng->PUB_GetDrop(m_ID, bias_drop, m_kind, m_DamageTra.Get()), m_DropItemObj,
                                m_DropWeponObj, *this, m_DamageTra);
    }
}

}  // namespace dg
