/*
 * Runs one wave monster from PUB_Init to its release. PUB_Init comes first, as it sets the
 * references the other methods read and schedules the walk. Update drives the body while m_Move is
 * set, PUB_Attack halts it, and animation events then deliver the blow. Party hits lower m_HP and
 * end in DeathSequence, while PUB_DeathAtk and AutoDeath are separate ways to die. Once m_Death is
 * set, further hits are ignored, and ANM_DeathDestroy fades the sprite and releases the handle.
 */
#include "battle/enemies/MonsterAI.h"

#include <optional>

#include "battle/controller/BattleMath.h"
#include "battle/controller/MainGameManager.h"
#include "battle/enemies/EnemyCommon.h"
#include "battle/enemies/EnemyDamage.h"
#include "battle/enemies/Healthbar.h"
#include "battle/enemies/MonsterThrowAttackSenser.h"
#include "battle/party/DamegeSenser.h"
#include "battle/party/EN_PUSIB_SKILL.h"
#include "battle/stage/StageManager.h"
#include "core/ParameterManager.h"
#include "core/enums/EN_GAME_SE.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/SpriteRenderer.h"
#include "platform/util/Random.h"

namespace dg {

void MonsterAI::Awake() {
    RegisterHandler("ANM_AtkOn", &MonsterAI::ANM_AtkOn);
    RegisterHandler("ANM_MagicAtkOn", &MonsterAI::ANM_MagicAtkOn);
    RegisterHandler("ANM_DeathAtkOn", &MonsterAI::ANM_DeathAtkOn);
    RegisterHandler("ANM_DeathDestroy", &MonsterAI::ANM_DeathDestroy);
}

// Gives null for an unset party or an id outside 0 to 3, so callers can test the result instead of
// indexing out of range.
const ST_PARTY_PRM* MonsterAI::Member(int id) const {
    if (m_PP == nullptr || id < 0 || id > 3) {
        return nullptr;
    }
    return &(*m_PP)[static_cast<std::size_t>(id)];
}

void MonsterAI::SetState(int st) {
    EnemyCommon::SetState(m_Anim, st);
}

void MonsterAI::SetBar(float f) {
    if (Healthbar* bar = m_HPBar.Get()) {
        bar->SetSize(f);
    }
}

void MonsterAI::Colliders(bool on) {
    EnemyCommon::SetColliders(*this, on);
}

int MonsterAI::RollBuff(int buff, float per) {
    return EnemyCommon::RollBuff(buff, per);
}

void MonsterAI::PUB_Init(std::shared_ptr<ParameterManager> prm_mng, std::array<ST_PARTY_PRM, 4>* pp,
                         MainGameManager* mng, StageManager* stg_mng, AssetHandle handle) {
    m_PrmMng = std::move(prm_mng);
    m_PP = pp;
    m_Mng = mng;
    m_StgMng = stg_mng;
    m_Handle = handle;
    EnemyCommon::ReadMasterRow(*this);
    if (BoxCollider2D* atk = m_AtkCol.Get()) {
        atk->SetEnabled(false);
    }
    SetBar(1.0f);
    GetEngine().GetScheduler().Schedule(this, 0.5, Clock::Scaled, [this] { PUB_Walk(); });
    if (m_PP != nullptr) {
        for (const ST_PARTY_PRM& p : *m_PP) {
            if (p.PushibSkill == static_cast<int>(EN_PUSIB_SKILL::EN57_AMY)) {
                // One member with this passive is enough, and more of them do not stack. A m_MAXHP
                // of 250 gives 200 HP; m_MAXHP itself stays, so the bar starts at 0.8.
                m_HP = BattleMath::Trunc(static_cast<float>(m_MAXHP) * 0.8f);
                SetBar(static_cast<float>(m_HP) / static_cast<float>(m_MAXHP));
                break;
            }
        }
    }
}

void MonsterAI::Update() {
    if (m_Move && !m_Death) {
        EnemyCommon::WalkLeft(m_rb, m_MoveSpeed);
    }
    StageManager* stage = m_StgMng.Get();
    // The monster dies by itself when its stage is gone or no longer executing. The generation
    // test exempts a handle of generation 0, so a null stage alone does not kill it. AutoDeath
    // sets m_Death, which keeps this from running again.
    if (!m_Death && (stage == nullptr || !stage->m_Exec) && m_StgMng.GetHandle().generation != 0) {
        AutoDeath();
    }
}

void MonsterAI::PUB_Walk() {
    // PUB_Init calls this through a 0.5 s timer, so the monster may have been killed meanwhile and
    // must not start walking.
    if (m_HP <= 0) {
        return;
    }
    m_DmgSenser.Reset();
    SetState(1);
    m_Move = true;
}

void MonsterAI::PUB_Attack(DamegeSenser* dms) {
    if (m_HP <= 0) {
        return;
    }
    m_DmgSenser = dms;
    SetState(2);
    m_Move = false;
    EnemyCommon::Stop(m_rb);
}

void MonsterAI::ANM_AtkOn() {
    if (MainGameManager* mng = m_Mng.Get()) {
        // The -1 stands where PUB_MagicAtkOn passes a member id, so this blow names no single
        // member.
        mng->PUB_Damege(m_ATK, m_ZOKUSEI, -1, RollBuff(m_buff, m_buffPer));
    }
}

void MonsterAI::ANM_MagicAtkOn() {
    const EnemyCommon::Shot shot = EnemyCommon::SpawnShot(m_Mng.Get(), *this, m_Magic, m_MagicRec);
    if (auto* senser =
            shot.object != nullptr ? shot.object->GetComponent<MonsterThrowAttackSenser>() : nullptr) {
        // The target is used as an index unchecked, so a spawned shot must come with a target from
        // 0 to 3 and a set m_PP. Passing this lets the projectile report back through
        // PUB_MagicAtkOn.
        senser->PUB_Init(shot.target, (*m_PP)[static_cast<std::size_t>(shot.target)].CharTra.Get(), this);
    }
}

// There is no test of m_Death, so a shot already in flight still counts after the monster dies.
// The attack values come from the arguments, not from the monster's present fields.
void MonsterAI::PUB_MagicAtkOn(int id, int atk, int zokusei, int buff, float buffPer) {
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->PUB_Damege(atk, zokusei, id, RollBuff(buff, buffPer));
    }
}

void MonsterAI::PUB_DeathAtk() {
    if (m_Death) {
        return;
    }
    // Set before anything else, so hits arriving during the blast are ignored. The damage itself
    // comes later, from ANM_DeathAtkOn, which also switches the colliders off.
    m_Death = true;
    m_HP = 0;
    m_Move = false;
    if (StageManager* stage = m_StgMng.Get()) {
        stage->PUB_Death();
    }
    if (Healthbar* bar = m_HPBar.Get()) {
        bar->GetGameObject().SetActive(false);
    }
    if (Animator* a = m_Anim.Get()) {
        a->Play("Attack");
    }
    GetDrop(0.0f);
    EnemyCommon::Stop(m_rb);
    if (GameObject* s = m_StateBar.Get()) {
        s->SetActive(false);
    }
}

void MonsterAI::ANM_DeathAtkOn() {
    MainGameManager* mng = m_Mng.Get();
    if (mng == nullptr) {
        return;
    }
    int buff = -1;
    // A monster without a buff (-1) makes neither the sound nor the roll, but its damage below is
    // dealt all the same.
    if (m_buff != -1) {
        mng->PUB_PlayGSE(static_cast<int>(EN_GAME_SE::EXPLOSION));
        buff = RollBuff(m_buff, m_buffPer);
    }
    mng->PUB_Damege(m_ATK, m_ZOKUSEI, -1, buff);
    Colliders(false);
}

// Does not test m_Death itself: callers must, or the stage would be told of the death twice and
// the drop rolled twice.
void MonsterAI::DeathSequence(float dropBias) {
    m_Move = false;
    if (StageManager* stage = m_StgMng.Get()) {
        stage->PUB_Death();
    }
    if (Healthbar* bar = m_HPBar.Get()) {
        bar->GetGameObject().SetActive(false);
    }
    Colliders(false);
    if (Animator* a = m_Anim.Get()) {
        a->Play("Death");
    }
    GetDrop(dropBias);  // before the dead flag, as the roll expects
    m_Death = true;
    EnemyCommon::Stop(m_rb);
    if (GameObject* s = m_StateBar.Get()) {
        s->SetActive(false);
    }
}

void MonsterAI::InstantDeath(float dropBias) {
    // The HP goes to 0 directly, without a damage number; a missing manager costs only the trace
    // and the popup, plus the drop later.
    m_HP = 0;
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->Trace("instant-death " + std::to_string(m_ID));
        mng->Popup("death", -1, std::nullopt, m_DamageTra.Get());
    }
    SetBar(0.0f);
    DeathSequence(dropBias);
}

void MonsterAI::PUB_Damege(int id) {
    MainGameManager* mng = m_Mng.Get();
    const ST_PARTY_PRM* p = Member(id);
    // The manager is required here because its Powers() feed the formula.
    if (m_Death || mng == nullptr || p == nullptr) {
        return;
    }
    const EnemyHit hit =
        EnemyDamage::NormalHit(*p, m_ZOKUSEI, m_VIT, mng->Powers(), EnemyKind::Monster, Random::Game());
    // This must come before the damage steps: an instant death leaves hit.damage at 0, so the
    // monster would otherwise live on.
    if (hit.instantDeath) {
        InstantDeath(hit.dropBias);
        return;
    }
    mng->Popup(hit.critical ? "crit" : "damage", -1, hit.damage, m_DamageTra.Get());
    m_HP = BattleMath::SubSat(m_HP, hit.damage);
    mng->Trace("hit " + std::to_string(m_ID) + " by " + std::to_string(id) + " dmg " +
               std::to_string(hit.damage) + (hit.critical ? " crit" : "") + " hp " + std::to_string(m_HP));
    // The casts matter: 70 of 100 HP gives 0.7, where integer division would give 0.
    SetBar(static_cast<float>(m_HP) / static_cast<float>(m_MAXHP));
    if (m_HP <= 0) {
        DeathSequence(hit.dropBias);
    }
}

// Returns the damage of the formula even when it exceeds the HP left: a hit of 50 on 30 HP returns
// 50. An ignored hit returns 0.
int MonsterAI::PUB_SkillDamege(int id, int SkillZokusei, int pSkill, float SkillBias, float CltBias) {
    MainGameManager* mng = m_Mng.Get();
    const ST_PARTY_PRM* p = Member(id);
    if (m_Death || mng == nullptr || p == nullptr) {
        return 0;
    }
    const EnemyHit hit = EnemyDamage::SkillHit(*p, SkillZokusei, pSkill, SkillBias, CltBias, m_ZOKUSEI, m_VIT,
                                               mng->Powers(), EnemyKind::Monster, Random::Game());
    mng->Popup(hit.critical ? "skill-crit" : "skill", -1, hit.damage, m_DamageTra.Get());
    m_HP = BattleMath::SubSat(m_HP, hit.damage);
    mng->Trace("skill-hit " + std::to_string(m_ID) + " by " + std::to_string(id) + " dmg " +
               std::to_string(hit.damage) + " hp " + std::to_string(m_HP));
    SetBar(static_cast<float>(m_HP) / static_cast<float>(m_MAXHP));
    if (m_HP <= 0) {
        DeathSequence(hit.dropBias);
    }
    return hit.damage;
}

void MonsterAI::PUB_SkillDeath(float per) {
    if (m_Death) {
        return;
    }
    if (Random::Game().Chance(per)) {
        // The death carries no weapon drop bias, since this call does not know which member caused
        // it.
        InstantDeath(0.0f);
    } else if (MainGameManager* mng = m_Mng.Get()) {
        mng->Trace("skill-death-miss " + std::to_string(m_ID));
        // A miss shows a 0 and leaves the HP alone.
        mng->Popup("damage", -1, 0, m_DamageTra.Get());
    }
}

// Takes dm as it is, with no defence, element or critical. Unlike the formula hits it works
// without a manager, and an unknown id costs only the drop bias.
void MonsterAI::PUB_ABSDamege(int id, int dm) {
    if (m_Death) {
        return;
    }
    MainGameManager* mng = m_Mng.Get();
    if (mng != nullptr) {
        mng->Popup("skill", -1, dm, m_DamageTra.Get());
    }
    m_HP = BattleMath::SubSat(m_HP, dm);
    if (mng != nullptr) {
        mng->Trace("abs-hit " + std::to_string(m_ID) + " by " + std::to_string(id) + " dmg " +
                   std::to_string(dm));
    }
    SetBar(static_cast<float>(m_HP) / static_cast<float>(m_MAXHP));
    if (m_HP <= 0) {
        const ST_PARTY_PRM* p = Member(id);
        DeathSequence(p != nullptr ? EnemyDamage::DropBias(p->WpnSkill) : 0.0f);
    }
}

// Every death except AutoDeath comes through here. PUB_MonsterKilled settles the result, which
// DropMarker receives with the two marker prefabs.
void MonsterAI::GetDrop(float bias_drop) {
    if (MainGameManager* mng = m_Mng.Get()) {
        EnemyCommon::DropMarker(mng->PUB_MonsterKilled(m_ID, bias_drop, m_DamageTra.Get()), m_DropItemObj,
                                m_DropWeponObj, *this, m_DamageTra);
    }
}

// Unlike the other deaths, this one neither calls the stage's PUB_Death nor rolls a drop.
void MonsterAI::AutoDeath() {
    m_Move = false;
    m_Death = true;
    m_HP = 0;
    if (Healthbar* bar = m_HPBar.Get()) {
        bar->GetGameObject().SetActive(false);
    }
    Colliders(false);
    if (Animator* a = m_Anim.Get()) {
        a->Play("Death");
    }
    EnemyCommon::Stop(m_rb);
    if (GameObject* s = m_StateBar.Get()) {
        s->SetActive(false);
    }
    if (MainGameManager* mng = m_Mng.Get()) {
        mng->Trace("auto-death " + std::to_string(m_ID));
    }
}

void MonsterAI::ANM_DeathDestroy() {
    SpriteRenderer* spr = m_Spr.Get();
    // Shared by both paths: without a sprite there is nothing to fade, so the handle is released
    // at once, otherwise after the 0.5 s fade.
    const auto release = [this] { GetEngine().Assets().Release(m_Handle); };
    if (spr == nullptr) {
        release();
        return;
    }
    GetEngine()
        .Tweens()
        .To<float>(
            spr, [spr] { return spr->GetColor().a; },
            [spr](float a) {
                // The colour is read again at each step so that only alpha changes, and a tint set
                // during the fade is kept.
                dg::Color c = spr->GetColor();
                c.a = a;
                spr->SetColor(c);
            },
            0.0f, 0.5, Clock::Scaled)
        .OnComplete(release);
}

}  // namespace dg
