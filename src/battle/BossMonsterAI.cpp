/*
 * Runs the stage boss's fight: it loads its stats, walks left, stops to strike, takes hits and
 * dies. PUB_Init has to come before PUB_Exec, because HP starts at 0 and a boss without HP is not
 * started. Walking and attacking only switch m_Move and the animator state; Update turns m_Move
 * into velocity. The hit methods work out a damage figure and pass it to TakeDamage, which lowers
 * m_HP and calls Death once nothing is left.
 */
#include "battle/BossMonsterAI.h"

#include "battle/EnemyDamage.h"
#include "battle/MainGameManager.h"
#include "core/ParameterManager.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/anim/Animator.h"
#include "platform/util/Random.h"

namespace dg {

void BossMonsterAI::Awake() {
    RegisterHandler("ANM_AtkOn", &BossMonsterAI::ANM_AtkOn);
}

void BossMonsterAI::PUB_Init(std::shared_ptr<ParameterManager> prm_mng, std::array<ST_PARTY_PRM, 4>* pp,
                             MainGameManager* mng) {
    m_PrmMng = std::move(prm_mng);
    m_PP = pp;
    m_Mng = mng;
    // An id outside the table leaves the header defaults in place, so m_HP stays 0 and PUB_Exec
    // returns at once.
    if (m_PrmMng && m_ID >= 0 && m_ID < static_cast<int>(m_PrmMng->m_MonsterInfo.size())) {
        const auto& row = m_PrmMng->m_MonsterInfo[static_cast<std::size_t>(m_ID)];
        m_MAXHP = m_HP = row.Hp;
        m_ATK = row.Atk;
        m_VIT = row.Vit;
        m_GOLD = row.DropGold;
        m_EXP = row.DropExp;
        m_ZOKUSEI = row.zokusei;
    }
    // The strike itself does not use this collider: ANM_AtkOn damages the party straight through
    // the manager.
    if (BoxCollider2D* atk = m_AtkCol.Get()) {
        atk->SetEnabled(false);
    }
}

void BossMonsterAI::PUB_Exec() {
    if (m_Started || m_HP <= 0) {
        return;
    }
    m_Started = true;
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->Trace("Boss-exec " + std::to_string(m_ID));
    }
    PUB_Walk();
}

void BossMonsterAI::Update() {
    if (m_Move) {
        if (Rigidbody2D* rb = m_rb.Get()) {
            // Written anew each frame while walking; with the default speed of 4 this is {-4, 0},
            // so any vertical speed is wiped too.
            rb->velocity = {-m_MoveSpeed, 0.0f};
        }
    }
}

void BossMonsterAI::PUB_Walk() {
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
    // Update writes no velocity while m_Move is false, so without this reset the boss would slide
    // on at its last walking speed.
    if (Rigidbody2D* rb = m_rb.Get()) {
        rb->velocity = {};
    }
}

void BossMonsterAI::ANM_AtkOn() {
    MainGameManager* mng = m_Mng.Get();
    if (mng == nullptr || m_HP <= 0) {
        return;
    }
    int buff = -1;
    // A buff of -1 means none, and the test order then skips the random draw altogether.
    if (m_buff != -1 && Random::Game().Chance(m_buffPer)) {
        buff = m_buff;
    }
    mng->PUB_Damege(m_ATK, m_ZOKUSEI, -1, buff);
}

void BossMonsterAI::PUB_Damege(int id) {
    MainGameManager* mng = m_Mng.Get();
    // The id indexes the four party entries, so only 0 to 3 may pass.
    if (m_HP <= 0 || mng == nullptr || m_PP == nullptr || id < 0 || id > 3) {
        return;
    }
    const EnemyHit hit = EnemyDamage::NormalHit((*m_PP)[static_cast<std::size_t>(id)], m_ZOKUSEI, m_VIT,
                                                mng->Powers(), EnemyKind::Boss, Random::Game());
    TakeDamage(id, hit.damage);
}

int BossMonsterAI::PUB_SkillDamege(int id, int SkillZokusei, int pSkill, float SkillBias, float CltBias) {
    MainGameManager* mng = m_Mng.Get();
    if (m_HP <= 0 || mng == nullptr || m_PP == nullptr || id < 0 || id > 3) {
        return 0;
    }
    const EnemyHit hit =
        EnemyDamage::SkillHit((*m_PP)[static_cast<std::size_t>(id)], SkillZokusei, pSkill, SkillBias, CltBias,
                              m_ZOKUSEI, m_VIT, mng->Powers(), EnemyKind::Boss, Random::Game());
    TakeDamage(id, hit.damage);
    // This is the full rolled damage, even when it exceeds the HP left: a hit of 50 on 30 HP
    // returns 50. A refused hit returns 0.
    return hit.damage;
}

void BossMonsterAI::PUB_ABSDamege(int id, int dm) {
    if (m_HP <= 0) {
        return;
    }
    TakeDamage(id, dm);
}

void BossMonsterAI::TakeDamage(int id, int dm) {
    m_HP -= dm;
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->Trace("hit Boss " + std::to_string(m_ID) + " by " + std::to_string(id) + " dmg " +
                   std::to_string(dm) + " hp " + std::to_string(m_HP));
    }
    if (m_HP <= 0) {
        Death(id);
    }
}

void BossMonsterAI::Death(int id) {
    m_Move = false;
    for (const Ref<BoxCollider2D>* c : {&m_BodyCol, &m_AtkCol, &m_BattleCol}) {
        if (BoxCollider2D* col = c->Get()) {
            col->SetEnabled(false);
        }
    }
    if (Animator* a = m_Anim.Get()) {
        a->Play("Death");
    }
    if (Rigidbody2D* rb = m_rb.Get()) {
        rb->velocity = {};
    }
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->Trace("kill Boss " + std::to_string(m_ID) + " by " + std::to_string(id));
        mng->PUB_GetDrop(m_ID, EnemyDamage::DropBias((*m_PP)[static_cast<std::size_t>(id)].WpnSkill),
                         EnemyKind::Boss);
        // Ends the run as cleared; the manager ignores this if the run has already ended, for
        // example by a game over.
        mng->PUB_StageClear();
    }
}

}  // namespace dg
