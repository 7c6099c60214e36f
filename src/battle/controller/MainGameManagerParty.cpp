// The member build: the four members of the run from the run holder's records and the master rows.

#include <utility>

#include "battle/controller/MainGameManager.h"
#include "battle/controller/WidgetCalls.h"
#include "battle/party/EN_P_STATE.h"
#include "battle/party/PartyBuild.h"
#include "core/DungeonData.h"
#include "core/ParameterManager.h"
#include "core/enums/EN_DUNGEON_RULE.h"
#include "core/records/CharcterData.h"
#include "core/records/WeponData.h"
#include "platform/engine/BoxCollider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace dg {
namespace {

// Half the width of the strip at the front of a member's battle sensor (its reach is the strip's middle).
constexpr float SENSER_HALF_WIDTH = 0.15f;

constexpr int R(EN_DUNGEON_RULE r) {
    return static_cast<int>(r);
}

using WidgetCalls::Alpha;
using WidgetCalls::Enable;
using WidgetCalls::Fill;
using WidgetCalls::Interactable;
using WidgetCalls::SetText;
using WidgetCalls::Show;
using WidgetCalls::ShowText;
using WidgetCalls::Sprite;
using WidgetCalls::Tint;

// The guard and the second skill's button by rule: a locked guard is dimmed to 0.7 under its lock, a
// locked skill loses its countdown under its lock. `skillFunc` is the skill button the rule opens or
// shuts (the plain rules open the first one).
void SetButtons(ST_GAME_PARTY_UI& ui, bool vitOn, const Ref<Button>& skillFunc, bool skill2On) {
    Interactable(ui.VitBtnFunc, vitOn);
    Alpha(ui.VitBtnAlp, vitOn ? 1.0f : 0.7f);
    Show(ui.VitBtnLock, !vitOn);
    Interactable(skillFunc, skill2On);
    ShowText(ui.Waza2SecText, skill2On);
    Show(ui.Skill2BtnLock, !skill2On);
}

// A full black HP bar with `mask` in place of the member's HP.
void HideHP(ST_GAME_PARTY_UI& ui, const char* mask) {
    Fill(ui.HPGage, 1.0f);
    Tint(ui.HPColor, Color::Black());
    SetText(ui.HPText, mask);
}

// One skill's widgets: the element icon only for a skill with a countdown, then its name, its text and
// its seconds (blank without a countdown).
void ShowWaza(const Ref<Image>& icon, const Ref<Text>& name, const Ref<Text>& mes, const Ref<Text>& secText,
              int sec, int zokusei, const std::string& nameText, const std::string& mesText,
              const std::vector<std::string>& zokuseiSprites) {
    Enable(icon, sec >= 1);
    if (sec >= 1) {
        Sprite(icon, zokuseiSprites, zokusei);
    }
    SetText(name, nameText);
    SetText(mes, mesText);
    SetText(secText, sec < 1 ? "" : std::to_string(sec));
}

// The master row of a handed-over record, or null when its rarity or row is out of the tables.
template <class Info>
auto RowOf(const std::vector<Info>& tables, int rare, int idx) -> decltype(&tables[0].get[0]) {
    if (rare < 0 || rare >= static_cast<int>(tables.size())) {
        return nullptr;
    }
    const auto& rows = tables[static_cast<std::size_t>(rare)].get;
    if (idx < 0 || idx >= static_cast<int>(rows.size())) {
        return nullptr;
    }
    return &rows[static_cast<std::size_t>(idx)];
}

}  // namespace

void MainGameManager::CharSetUp() {
    const int rule = m_run.m_Rule;
    for (int i = 0; i < 4; ++i) {
        const auto u = static_cast<std::size_t>(i);
        ST_PARTY_PRM& p = m_PP[u];
        ST_GAME_PARTY_UI& ui = m_PartyUI[u];
        const CharcterData* c = DungeonData::m_PartyData[u].get();
        const ST_CHAR_DETAIL* r = c != nullptr ? RowOf(m_PrmMng->m_CharInfo, c->m_Rare, c->m_Idx) : nullptr;
        static const CharcterData NO_CHAR;
        static const ST_CHAR_DETAIL NO_ROW;
        if (r == nullptr) {
            // A record that does not resolve to a master row fights as an empty member rather than
            // reading past a table.
            Trace("member " + std::to_string(i) + " has no master row");
        }
        // The record as the battle reads it: values out of their range are brought inside first.
        CharcterData cc = c != nullptr ? *c : NO_CHAR;
        const ST_CHAR_DETAIL& rr = r != nullptr ? *r : NO_ROW;

        // 1. The member's copy of its master row, and its animator.
        m_CD[u] = rr;
        if (Animator* a = ui.anim.Get(); a != nullptr && !rr.Anim.empty()) {
            if (!a->SetController(rr.Anim)) {
                Trace("member " + std::to_string(i) + " animator missing " + rr.Anim);
            }
        }

        // 2 to 7. Stats with the weapon's part, the potion points and the caps.
        const ST_WEPON_DETAIL* q = nullptr;
        int wLV = 0;
        bool wepon = false;
        if (cc.m_WeponId != "null") {
            const WeponData* w = DungeonData::m_WeponData[u].get();
            if (w != nullptr) {
                q = RowOf(m_PrmMng->m_WeponInfo, w->m_Rare, w->m_Idx);
                wLV = w->m_LV;
                wepon = true;
            }
        }
        if (c != nullptr) {
            for (const std::string& field : PartyBuild::BringInRange(cc, wepon ? &wLV : nullptr)) {
                Trace("member " + std::to_string(i) + " out of range " + field);
            }
        }
        const MemberStats s = PartyBuild::Compute(rr, cc, q, wLV);
        p.MAXHP = s.MAXHP;
        p.HP = s.MAXHP;
        p.Death = false;
        p.DFE_CNT = 70;
        p.ATK = s.ATK;
        p.VIT = s.VIT;
        p.SPD = s.SPD;
        p.LUC = s.LUC;

        // 8. The rest of the record.
        p.Set = true;
        p.ST = static_cast<int>(EN_P_STATE::IDLE);
        p.ModeAtk = true;
        p.VitWite = false;
        p.Job = rr.Job;
        p.Zokusei = rr.zokusei;
        p.SubZokusei = -1;
        p.CharTra = ui.CharTra;
        p.Skill1Sec = rr.Skill1Sec;
        p.Skill2Sec = rr.Skill2Sec;
        p.MonsterTra.clear();
        p.ma.clear();
        p.mba.clear();
        p.ba.clear();
        p.BuffAtk = 0.0f;
        p.BuffVit = 0.0f;
        p.BuffSpd = 1.0f;
        p.BuffPoizon = 0;
        p.BuffAtkSec = p.BuffVitSec = p.BuffSpdSec = p.BuffPoizonSec = p.AutoHealSec = 0.0f;

        // 9. Widgets.
        SetText(ui.Name, rr.Name);
        SetText(ui.LV, std::to_string(cc.m_LV));
        if (Image* icon = ui.Icon.Get()) {
            icon->SetSpriteKey(rr.Icon);
        }
        Sprite(ui.JobMat, m_PrmMng->m_JobMat, p.Job);
        SetText(ui.MAXHPText, "/" + std::to_string(p.MAXHP));
        SetText(ui.HPText, std::to_string(p.HP));
        ShowWaza(ui.Waza1ZokuseiIcon, ui.Waza1Text, ui.Waza1MesText, ui.Waza1SecText, p.Skill1Sec,
                 rr.Skill1Zokusei, rr.Skill1Name, rr.Skill1Mes, m_PrmMng->m_ZokuseiSprite);
        ShowWaza(ui.Waza2ZokuseiIcon, ui.Waza2Text, ui.Waza2MesText, ui.Waza2SecText, p.Skill2Sec,
                 rr.Skill2Zokusei, rr.Skill2Name, rr.Skill2Mes, m_PrmMng->m_ZokuseiSprite);
        Fill(ui.HPGage, p.MAXHP > 0 ? static_cast<float>(p.HP) / static_cast<float>(p.MAXHP) : 0.0f);
        Fill(ui.Skill1Gage, 1.0f);
        Fill(ui.Skill2Gage, 1.0f);
        Sprite(ui.ZokuseiUIImg, m_PrmMng->m_ZokuseiSprite, p.Zokusei);
        for (const Ref<Image>* icon :
             {&ui.BuffAtkUIImg, &ui.BuffVitUIImg, &ui.BuffSpdUIImg, &ui.BuffPoizonUIImg, &ui.BuffHeatUIImg}) {
            Enable(*icon, false);
        }
        Tint(ui.AtkBtn, ON_COLOR);
        Tint(ui.VitBtn, OFF_COLOR);

        // 10. Buttons by rule.
        if (rule == R(EN_DUNGEON_RULE::EN06_NOUSE_VIT)) {
            SetButtons(ui, false, ui.Skill2BtnFunc, true);
        } else if (rule == R(EN_DUNGEON_RULE::EN16_SKILL2_NONE)) {
            SetButtons(ui, true, ui.Skill2BtnFunc, false);
        } else {
            if (rule == R(EN_DUNGEON_RULE::EN26_HP_NONE)) {
                HideHP(ui, "????");
                m_HPNoneActive = true;
            }
            SetButtons(ui, true, ui.Skill1BtnFunc, true);
        }
        if (rr.Skill1Type == 0) {
            Interactable(ui.Skill1BtnFunc, false);
        }
        if (rr.Skill2Type == 0) {
            Interactable(ui.Skill2BtnFunc, false);
        }

        // 11. Portrait place and size.
        if (Image* icon = ui.Icon.Get()) {
            icon->GetTransform().SetAnchoredPosition({rr.PosX + 75.0f, rr.PosY - 60.0f});
            icon->GetTransform().SetSizeDelta({rr.Size, rr.Size});
        }

        // 12. Battle sensor near or far, by the master passive.
        Vec3 offset;
        if (PartyBuild::UsesNearSensor(p.Job, rr.PusibSkill)) {
            offset = NEAR_SENSER_POS[static_cast<std::size_t>(m_NearCnt)];
            ++m_NearCnt;
        } else {
            offset = FAR_SENSER_POS[static_cast<std::size_t>(m_FarCnt)];
            ++m_FarCnt;
        }
        if (GameObject* sensor = ui.BtlSenserTra.Get()) {
            sensor->GetTransform().SetLocalPosition(offset);
        }
        // The offset is how far ahead the member reaches; the area runs from the member's own place to
        // there. A monster that walked in closer than the reach (one whose own target fell) must stay
        // in the fight, or the member walks on through it and the two never meet again.
        if (BoxCollider2D* col = ui.BtlCol.Get()) {
            const float front = offset.x + SENSER_HALF_WIDTH;
            col->offset = {front * 0.5f - offset.x, col->offset.y};
            col->size = {front, col->size.y};
        }

        // 13 to 15.
        m_Magic[u] =
            (p.Zokusei >= 0 && p.Zokusei < 6) ? m_MagicEFs[static_cast<std::size_t>(p.Zokusei)] : Prefab{};
        SetWeponSkill(i);
        if (Animator* a = ui.anim.Get()) {
            a->SetFloat("SPD", p.SPD);
        }
        if (BoxCollider2D* atk = ui.AtkCol.Get()) {
            atk->SetEnabled(false);
        }
        Trace("member " + std::to_string(i) + " hp " + std::to_string(p.MAXHP) + " atk " +
              std::to_string(p.ATK) + " vit " + std::to_string(p.VIT) + " job " + std::to_string(p.Job));
    }

    // After the loop: rule 18 silences the passives of the copies.
    if (rule == R(EN_DUNGEON_RULE::EN19_NOT_PUSIB_SKILL)) {
        for (ST_CHAR_DETAIL& cd : m_CD) {
            cd.PusibSkill = 0;
        }
    }
    SetPusibSkill();
    StageGimic();

    // Pooled HP.
    if (rule == R(EN_DUNGEON_RULE::EN32_HP_TOTAL) || rule == R(EN_DUNGEON_RULE::EN39_HP_TOTAL_JOB_ALL)) {
        for (std::size_t i = 0; i < 4; ++i) {
            ST_GAME_PARTY_UI& ui = m_PartyUI[i];
            HideHP(ui, "----");
            SetButtons(ui, true, ui.Skill1BtnFunc, true);
            m_TotalMAXHP += m_PP[i].MAXHP;
        }
        m_TotalHP = m_TotalMAXHP;
        m_HPTotal = true;
        m_HPNoneActive = true;
        SetText(m_TotalMAXHPText, "/" + std::to_string(m_TotalHP));
        SetText(m_TotalHPText, std::to_string(m_TotalHP));
        Fill(m_TotalHPGage, 1.0f);
        Show(m_TotalHPObj, true);
    } else {
        Show(m_TotalHPObj, false);
    }
}

}  // namespace dg
