// Passive and weapon skills at the battle start: the weapon skill each member gets, the party's
// passives as team factors and flags, and the rule's start debuffs.

#include "battle/controller/MainGameManager.h"
#include "battle/controller/WidgetCalls.h"
#include "battle/party/EN_WPN_SKILL.h"
#include "battle/party/PassiveSkills.h"
#include "battle/party/PassiveTeam.h"
#include "core/DungeonData.h"
#include "core/ParameterManager.h"
#include "core/records/CharcterData.h"
#include "core/records/WeponData.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace dg {
namespace {

using WidgetCalls::SetText;

}  // namespace

void MainGameManager::SetWeponSkill(int id) {
    const auto u = static_cast<std::size_t>(id);
    ST_PARTY_PRM& p = m_PP[u];
    const CharcterData* c = DungeonData::m_PartyData[u].get();
    const WeponData* w = DungeonData::m_WeponData[u].get();
    p.WpnSkill = 0;
    if (c == nullptr || c->m_WeponId == "null" || w == nullptr || !m_PrmMng) {
        return;
    }
    // A weapon record that does not resolve to a master row carries no skill.
    const auto& tables = m_PrmMng->m_WeponInfo;
    if (w->m_Rare < 0 || w->m_Rare >= static_cast<int>(tables.size())) {
        return;
    }
    const auto& rows = tables[static_cast<std::size_t>(w->m_Rare)].get;
    if (w->m_Idx < 0 || w->m_Idx >= static_cast<int>(rows.size())) {
        return;
    }
    p.WpnSkill = PassiveSkills::WeponSkillFor(rows[static_cast<std::size_t>(w->m_Idx)].Skill, p.Job);
    if (p.WpnSkill == static_cast<int>(EN_WPN_SKILL::EN208_AUTO_SKILL)) {
        // The skills fire by themselves: the player's buttons are off.
        ST_GAME_PARTY_UI& ui = m_PartyUI[u];
        for (const Ref<Button>* b : {&ui.Skill1BtnFunc, &ui.Skill2BtnFunc}) {
            if (Button* button = b->Get()) {
                button->SetEnabled(false);
            }
        }
    }
    Trace("wepon-skill " + std::to_string(id) + " " + std::to_string(p.WpnSkill));
}

void MainGameManager::SetPusibSkill() {
    PassiveTeam team;
    team.m_PushibSkillCnt = m_PushibSkillCnt;
    team.m_PushibDeg = m_PushibDeg;
    PassiveSkills::Apply(m_PP, m_CD, BattleRules::IsEndless(m_run), team);

    m_DarkPower = team.m_DarkPower;
    m_LightPower = team.m_LightPower;
    m_WaterPower = team.m_WaterPower;
    m_FirePower = team.m_FirePower;
    m_LeafPower = team.m_LeafPower;
    m_RareDropUp = team.m_RareDropUp;
    m_SkillDeathPer = team.m_SkillDeathPer;
    m_FullSloto = team.m_FullSloto;
    m_Reborn20 = team.m_Reborn20;
    m_Exp2x = team.m_Exp2x;
    m_FireSkill2x = team.m_FireSkill2x;
    m_LeafSkill2x = team.m_LeafSkill2x;
    m_WaterSkill2x = team.m_WaterSkill2x;
    m_AutoHeal = team.m_AutoHeal;
    m_RdmAutoHeal = team.m_RdmAutoHeal;
    m_RdmAutoHeal2 = team.m_RdmAutoHeal2;
    m_BuffTime = team.m_BuffTime;
    m_PushibSkillCnt = team.m_PushibSkillCnt;

    for (std::size_t i = 0; i < 4; ++i) {
        const ST_PARTY_PRM& p = m_PP[i];
        const ST_GAME_PARTY_UI& ui = m_PartyUI[i];
        if (team.speedBonus) {
            if (Animator* a = ui.anim.Get()) {
                a->SetFloat("SPD", p.SPD);
            }
        }
        // A passive's new maximum shows at once; under the hidden-HP rule the number itself stays covered.
        if (team.hpScaled[i]) {
            SetText(ui.MAXHPText, "/" + std::to_string(p.MAXHP));
            if (!m_HPNoneActive) {
                SetText(ui.HPText, std::to_string(p.HP));
            }
        }
        // The camera group follows every member from the start.
        m_CamTarget[i] = p.CharTra;
        Trace("passive " + std::to_string(i) + " " + std::to_string(p.PushibSkill) + " hp " +
              std::to_string(p.MAXHP) + " vit " + std::to_string(p.VIT) + " cool " +
              std::to_string(p.Skill1Sec) + "/" + std::to_string(p.Skill2Sec));
    }
    Trace("passives-set");
}

void MainGameManager::StageGimic() {
    for (int i = 0; i < 4; ++i) {
        const auto u = static_cast<std::size_t>(i);
        for (const auto& [buff, end] :
             PassiveSkills::StageGimicFor(m_run.m_Rule, m_CD[u].PusibSkill, m_PP[u].WpnSkill)) {
            PUB_Buff(i, buff, end);
        }
    }
}

}  // namespace dg
