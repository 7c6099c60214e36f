// Party attacks, stances and the battle sensors' calls.

#include <algorithm>

#include "battle/controller/MainGameManager.h"
#include "battle/enemies/BossMonsterAI.h"
#include "battle/enemies/ElementRelation.h"
#include "battle/enemies/MidleBossMonsterAI.h"
#include "battle/enemies/MonsterAI.h"
#include "battle/party/EN_BUFF_TYPE.h"
#include "battle/party/EN_PUSIB_SKILL.h"
#include "battle/party/EN_P_STATE.h"
#include "battle/party/EN_WPN_SKILL.h"
#include "battle/party/ThrowAttackSenser.h"
#include "core/enums/EN_GAME_SE.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/tween/TransformTweens.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/util/Random.h"

namespace dg {
namespace {

// Erases the first entry that points at the item and keeps the order of the rest. An object listed
// twice therefore needs two calls, and an item that is not listed changes nothing.
template <class T>
void RemoveFirst(std::vector<Ref<T>>& list, T* item) {
    auto it = std::find_if(list.begin(), list.end(), [item](const Ref<T>& r) { return r.Get() == item; });
    if (it != list.end()) {
        list.erase(it);
    }
}

// Drops empty references from the front until a live one leads, so the caller's list is changed by
// the lookup. For {gone, gone, A, gone} it returns A and leaves {A, gone}; entries behind a live
// front are not examined. Returns null when the list runs empty.
template <class T>
T* FirstAlive(std::vector<Ref<T>>& list) {
    while (!list.empty() && !list.front()) {
        list.erase(list.begin());
    }
    return list.empty() ? nullptr : list.front().Get();
}

void StopBody(const ST_GAME_PARTY_UI& ui) {
    if (Rigidbody2D* rb = ui.rb.Get()) {
        rb->velocity = {};
    }
}

}  // namespace

// Records one more enemy against the member and halts the member where it stands. The id is used
// as an index without a check, so it must be a valid party slot. Several enemies may be engaged at
// once, and PUB_BattleEnd takes them off one by one.
void MainGameManager::PUB_Attack(int id, GameObject* mTra, MonsterAI* ma, BossMonsterAI* ba,
                                 MidleBossMonsterAI* mba) {
    ST_PARTY_PRM& p = m_PP[static_cast<std::size_t>(id)];
    p.MonsterTra.emplace_back(mTra);
    // The first non-null pointer picks the list, in the order ma, mba, ba. PUB_AtkOn and
    // PUB_MagicImp find their targets in these lists, while MonsterTra decides how long the battle
    // lasts.
    if (ma != nullptr) {
        p.ma.emplace_back(ma);
    } else if (mba != nullptr) {
        p.mba.emplace_back(mba);
    } else if (ba != nullptr) {
        p.ba.emplace_back(ba);
    }
    // A member who is not in the attack stance fights in IDLE; BTN_ATK and BTN_VIT switch between
    // the two states while Battle is true.
    SetST(id, static_cast<int>(p.ModeAtk ? EN_P_STATE::ATK : EN_P_STATE::IDLE));
    p.Battle = true;
    StopBody(m_PartyUI[static_cast<std::size_t>(id)]);
    p.Set = false;
    Trace("engage " + std::to_string(id));
}

// Undoes PUB_Attack for one enemy, so it needs the same pointers that were passed there. The AI
// pointers are tested in the same order, otherwise the entry would be sought in the wrong list.
void MainGameManager::PUB_BattleEnd(int id, GameObject* tra, MonsterAI* ma, BossMonsterAI* ba,
                                    MidleBossMonsterAI* mba) {
    ST_PARTY_PRM& p = m_PP[static_cast<std::size_t>(id)];
    RemoveFirst(p.MonsterTra, tra);
    if (ma != nullptr) {
        RemoveFirst(p.ma, ma);
    } else if (mba != nullptr) {
        RemoveFirst(p.mba, mba);
    } else if (ba != nullptr) {
        RemoveFirst(p.ba, ba);
    }
    // Bodies destroyed meanwhile leave no entry behind.
    std::erase_if(p.MonsterTra, [](const Ref<GameObject>& r) { return !r; });
    // With two enemies engaged, the end of the first leaves one entry, so Battle stays true and
    // the member stays put. The member walks on after the last one.
    if (p.MonsterTra.empty()) {
        p.Battle = false;
        PUB_Walk(id);
    }
}

void MainGameManager::PUB_Walk(int id) {
    SetST(id, static_cast<int>(EN_P_STATE::WALK));
}

void MainGameManager::PUB_Idle(int id) {
    SetST(id, static_cast<int>(EN_P_STATE::IDLE));
    StopBody(m_PartyUI[static_cast<std::size_t>(id)]);
}

// Takes the member out of the guard stance. The press is ignored for a bad id, a fallen member, an
// empty shared pool (when m_HPTotal is on), a member already attacking, and while VitWite is still
// set by BTN_VIT.
void MainGameManager::BTN_ATK(int id) {
    if (id < 0 || id > 3) {
        return;
    }
    ST_PARTY_PRM& p = m_PP[static_cast<std::size_t>(id)];
    if ((m_HPTotal && m_TotalHP <= 0) || p.HP <= 0 || p.ModeAtk || p.VitWite) {
        return;
    }
    ST_GAME_PARTY_UI& ui = m_PartyUI[static_cast<std::size_t>(id)];
    p.ModeAtk = true;
    if (Image* b = ui.AtkBtn.Get()) {
        b->SetColor(ON_COLOR);
    }
    if (Image* b = ui.VitBtn.Get()) {
        b->SetColor(OFF_COLOR);
    }
    if (GameObject* ef = ui.VITEF.Get()) {
        TransformTweens::Scale(ef->GetTransform(), 0.0f, 0.2, Clock::Scaled).BindTo(ef);
    }
    // Outside a battle just the stance is stored; PUB_Attack reads ModeAtk when the next enemy is
    // engaged.
    if (p.Battle) {
        SetST(id, static_cast<int>(EN_P_STATE::ATK));
    }
    Trace("stance " + std::to_string(id) + " atk");
}

void MainGameManager::BTN_VIT(int id) {
    if (id < 0 || id > 3) {
        return;
    }
    ST_PARTY_PRM& p = m_PP[static_cast<std::size_t>(id)];
    // Guarding also needs DFE_CNT above zero. The count is read here and not spent.
    if ((m_HPTotal && m_TotalHP <= 0) || p.HP <= 0 || p.DFE_CNT <= 0 || !p.ModeAtk || p.VitWite) {
        return;
    }
    ST_GAME_PARTY_UI& ui = m_PartyUI[static_cast<std::size_t>(id)];
    p.ModeAtk = false;
    // Locks both stance buttons until release runs 0.2 s later. Each path below must end in
    // release, or the member could not change stance again.
    p.VitWite = true;
    if (Image* b = ui.AtkBtn.Get()) {
        b->SetColor(OFF_COLOR);
    }
    if (Image* b = ui.VitBtn.Get()) {
        b->SetColor(ON_COLOR);
    }
    // Captures the id and looks the member up again when it runs, since the local reference p is
    // gone by then.
    const auto release = [this, id] { m_PP[static_cast<std::size_t>(id)].VitWite = false; };
    if (GameObject* ef = ui.VITEF.Get()) {
        TransformTweens::Scale(ef->GetTransform(), 0.04f, 0.2, Clock::Scaled).BindTo(ef).OnComplete(release);
    } else {
        // Without the effect object there is no tween whose end could call release, so the
        // scheduler calls it after the same 0.2 s on the same clock.
        GetEngine().GetScheduler().Schedule(this, 0.2, Clock::Scaled, release);
    }
    if (p.Battle) {
        SetST(id, static_cast<int>(EN_P_STATE::IDLE));
    }
    Trace("stance " + std::to_string(id) + " vit");
}

// Lands the member's hit on a single enemy: the first live MonsterAI, else the first live middle
// boss, else the boss. A boss is thus not hit while a lesser enemy is engaged with the same
// member. The id tells the enemy who struck.
void MainGameManager::PUB_AtkOn(int id) {
    ST_PARTY_PRM& p = m_PP[static_cast<std::size_t>(id)];
    if ((m_HPTotal && m_TotalHP <= 0) || p.HP <= 0) {
        return;
    }
    if (MonsterAI* ma = FirstAlive(p.ma)) {
        PUB_PlayGSE(static_cast<int>(EN_GAME_SE::SWORD));
        ma->PUB_Damege(id);
    } else if (MidleBossMonsterAI* mba = FirstAlive(p.mba)) {
        PUB_PlayGSE(static_cast<int>(EN_GAME_SE::SWORD));
        mba->PUB_Damege(id);
    } else if (BossMonsterAI* ba = FirstAlive(p.ba)) {
        PUB_PlayGSE(static_cast<int>(EN_GAME_SE::SWORD));
        ba->PUB_Damege(id);
    }
    // The roll is made even when no target was found. BuffSpdSec is written after PUB_Buff so that
    // this duration is the one that stands: with m_BuffTime at 10 the buff lasts 40 seconds,
    // counted down in PUB_BuffCheck.
    if (p.PushibSkill == static_cast<int>(EN_PUSIB_SKILL::EN61_FORES) && Random::Game().Chance(0.004f)) {
        PUB_Buff(id, static_cast<int>(EN_BUFF_TYPE::EN05_SPD_UP), false);
        p.BuffSpdSec = static_cast<float>(m_BuffTime + 30);
    }
}

// Launches a shot at the first engaged enemy and deals no damage itself; damage for a member's
// magic is applied in PUB_MagicImp.
void MainGameManager::PUB_MagicAtkOn(int id) {
    ST_PARTY_PRM& p = m_PP[static_cast<std::size_t>(id)];
    // Must come before the empty test and the use of front() below, as both count on the list
    // holding live objects.
    std::erase_if(p.MonsterTra, [](const Ref<GameObject>& r) { return !r; });
    if ((m_HPTotal && m_TotalHP <= 0) || p.HP <= 0 || p.MonsterTra.empty()) {
        return;
    }
    const Prefab& magic = m_Magic[static_cast<std::size_t>(id)];
    if (magic) {
        const GameObject* rec = m_PartyUI[static_cast<std::size_t>(id)].MagicRec.Get();
        const GameObject* body = p.CharTra.Get();
        // The shot starts at the member's MagicRec, else at the character's body, else at the
        // origin.
        const Vec3 at = rec != nullptr ? rec->GetTransform().Position()
                                       : (body != nullptr ? body->GetTransform().Position() : Vec3{});
        GameObject* shot = GetEngine().Instantiate(magic, nullptr, at);
        if (auto* senser = shot != nullptr ? shot->GetComponent<ThrowAttackSenser>() : nullptr) {
            senser->PUB_Init(id, p.MonsterTra.front().Get(), this, 1.0f);
        }
    }
    // Stands outside the prefab test, so a member without a magic prefab still gets the roll. The
    // duration is set after the buff, as in PUB_AtkOn.
    if (p.WpnSkill == static_cast<int>(EN_WPN_SKILL::EN210_MAGIC_LONG) && Random::Game().Chance(0.006f)) {
        PUB_Buff(id, static_cast<int>(EN_BUFF_TYPE::EN05_SPD_UP), false);
        p.BuffSpdSec = static_cast<float>(m_BuffTime + 30);
    }
}

// The target is chosen at the moment of impact, not taken from the launch, so it can differ from
// the enemy the shot was aimed at. The sound plays even if nobody is left to hit, and the member's
// own HP is not asked for.
void MainGameManager::PUB_MagicImp(int id) {
    ST_PARTY_PRM& p = m_PP[static_cast<std::size_t>(id)];
    PUB_PlayGSE(static_cast<int>(EN_GAME_SE::MAGIC));
    if (MonsterAI* ma = FirstAlive(p.ma)) {
        ma->PUB_Damege(id);
    } else if (MidleBossMonsterAI* mba = FirstAlive(p.mba)) {
        mba->PUB_Damege(id);
    } else if (BossMonsterAI* ba = FirstAlive(p.ba)) {
        ba->PUB_Damege(id);
    }
}

float MainGameManager::PUB_WpnZokuseiCheck(int skill, int you) const {
    return ElementRelation::WeponBonus(skill, you);
}

float MainGameManager::PUB_ZokuseiChack(int me, int you) const {
    return ElementRelation::Check(me, you);
}

// Takes the x of the member in slot 0, whatever the positions of the others; 0 when that slot has
// no character object.
float MainGameManager::PUB_GetNearX() const {
    const GameObject* lead = m_PP[0].CharTra.Get();
    return lead != nullptr ? lead->GetTransform().Position().x : 0.0f;
}

// Hands out the boss label's widgets through the reference parameters. A pointer comes back null
// where its widget is not there, so the caller has to test each.
void MainGameManager::PUB_SetBossLabel(Text*& nT, Image*& zI, Image*& iF, CanvasGroup*& cG) {
    nT = m_NameText.Get();
    zI = m_ZokuseiImg.Get();
    iF = m_HPBar.Get();
    cG = m_HPAlp.Get();
}

}  // namespace dg
