// Operations of the combat rules, the bosses and the end of a run that the monsters, the spawner and
// the set-up already call. Each one records its call in the trace; where a later part of the battle
// owns the behaviour, the body here keeps the run going until it lands.

#include <algorithm>
#include <climits>
#include <vector>

#include "battle/EN_PUSIB_SKILL.h"
#include "battle/EN_WPN_SKILL.h"
#include "battle/MainGameManager.h"
#include "battle/StageManager.h"
#include "core/DropData.h"
#include "core/DungeonData.h"
#include "core/ParameterManager.h"
#include "core/records/CharcterData.h"
#include "core/records/WeponData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/util/Random.h"

namespace dg {
namespace {

std::string Str(int v) {
    return std::to_string(v);
}

int AddSat(int a, int b) {
    const long long r = static_cast<long long>(a) + b;
    return r > INT_MAX ? INT_MAX : (r < INT_MIN ? INT_MIN : static_cast<int>(r));
}

}  // namespace

void MainGameManager::PUB_Damege(int dmg, int zokusei, int tgt_id, int buff) {
    if (tgt_id == -1) {
        tgt_id = PUB_GetDamegeID();
    }
    if (tgt_id < 0) {
        return;
    }
    Trace("party-hit " + Str(tgt_id) + " power " + Str(dmg) + " zokusei " + Str(zokusei) + " buff " +
          Str(buff));
}

void MainGameManager::PUB_AbsDamege(int abs_dmg, int id) {
    Trace("party-abs-hit " + Str(id) + " dmg " + Str(abs_dmg));
}

void MainGameManager::PUB_Buff(int id, int buff, bool end) {
    Trace("buff " + Str(id) + " " + Str(buff) + (end ? " end" : ""));
}

void MainGameManager::PUB_HeatGimic(bool mode) {
    m_HeatDamege = mode;
    Trace(std::string("heat-field ") + (mode ? "on" : "off"));
}

void MainGameManager::PUB_PoisonGimic(bool mode) {
    m_PoisonDamege = mode;
    Trace(std::string("poison-field ") + (mode ? "on" : "off"));
}

void MainGameManager::SetWeponSkill(int id) {
    const auto u = static_cast<std::size_t>(id);
    ST_PARTY_PRM& p = m_PP[u];
    const CharcterData* c = DungeonData::m_PartyData[u].get();
    const WeponData* w = DungeonData::m_WeponData[u].get();
    p.WpnSkill = 0;
    if (c == nullptr || c->m_WeponId == "null" || w == nullptr || !m_PrmMng) {
        return;
    }
    const auto& tables = m_PrmMng->m_WeponInfo;
    if (w->m_Rare < 0 || w->m_Rare >= static_cast<int>(tables.size())) {
        return;
    }
    const auto& rows = tables[static_cast<std::size_t>(w->m_Rare)].get;
    if (w->m_Idx < 0 || w->m_Idx >= static_cast<int>(rows.size())) {
        return;
    }
    const int s = rows[static_cast<std::size_t>(w->m_Idx)].Skill;
    const int j = p.Job;
    const auto in = [s](std::initializer_list<int> v) { return std::find(v.begin(), v.end(), s) != v.end(); };
    bool ok = false;
    if (s >= 1 && s <= 5) {
        ok = j == 1;
    } else if (s >= 10 && s <= 14) {
        ok = j == 4;
    } else if ((s >= 50 && s <= 54) || in({150, 203, 204, 211, 221})) {
        ok = j == 2 || j == 3;
    } else if ((s >= 140 && s <= 144) || s == 219) {
        ok = j == 1 || j == 4;
    } else if (s == 200) {
        ok = j == 2;
    } else if (s == 201) {
        ok = j == 4;
    } else if ((s >= 90 && s <= 95) ||
               in({202, 205, 206, 207, 208, 210, 212, 213, 214, 215, 216, 217, 218, 220, 222})) {
        ok = true;
    } else if (s == 209) {
        ok = true;
        ST_GAME_PARTY_UI& ui = m_PartyUI[u];
        for (const Ref<Button>* b : {&ui.Skill1BtnFunc, &ui.Skill2BtnFunc}) {
            if (Button* button = b->Get()) {
                button->SetEnabled(false);
            }
        }
    }
    p.WpnSkill = ok ? s : 0;
}

void MainGameManager::SetPusibSkill() {
    // The passives' factors come with the passive and weapon skills; every member carries its passive
    // and the neutral factors until then.
    for (std::size_t i = 0; i < 4; ++i) {
        const int passive = m_CD[i].PusibSkill;
        if (passive >= 0 && passive < static_cast<int>(m_PushibSkillCnt.size())) {
            ++m_PushibSkillCnt[static_cast<std::size_t>(passive)];
        }
        m_PP[i].PushibSkill = passive;
        m_PP[i].BUFF = 1.0f;
        m_PP[i].BossBuff = 1.0f;
        m_SkillDeathPer = BattleRules::IsEndless(m_run) ? 0.0f : 0.02f;
    }
    Trace("passives-set");
}

void MainGameManager::StageGimic() {
    Trace("stage-gimic rule " + Str(m_run.m_Rule));
}

void MainGameManager::SkillReset(int id, int type) {
    Trace("skill-reset " + Str(id) + " slot " + Str(type));
}

void MainGameManager::BTN_SKIL1(int id) {
    Trace("skill " + Str(id) + " slot 1");
}

void MainGameManager::BTN_SKIL2(int id) {
    Trace("skill " + Str(id) + " slot 2");
}

void MainGameManager::PUB_UpdateDropUI(int monsterId) {
    ++m_MonsterKillCnt;
    if (monsterId >= 0 && monsterId < static_cast<int>(m_MonsterKill.size())) {
        m_MonsterKill[static_cast<std::size_t>(monsterId)] =
            AddSat(m_MonsterKill[static_cast<std::size_t>(monsterId)], 1);
    }
}

void MainGameManager::PUB_KillSkill() {}

void MainGameManager::PUB_MonsterKilled(int monsterId, float dropBias) {
    // The drop roll: gold and experience of every kill; the weapon and item rolls come with the drop
    // tables' own part.
    int gold = 0;
    int exp = 0;
    if (m_PrmMng && monsterId >= 0 && monsterId < static_cast<int>(m_PrmMng->m_MonsterInfo.size())) {
        gold = m_PrmMng->m_MonsterInfo[static_cast<std::size_t>(monsterId)].DropGold;
        exp = m_PrmMng->m_MonsterInfo[static_cast<std::size_t>(monsterId)].DropExp;
    }
    DropData::m_DropGold = AddSat(DropData::m_DropGold, gold);
    DropData::m_DropExp = AddSat(DropData::m_DropExp, exp);
    Trace("kill " + Str(monsterId) + " gold " + Str(gold) + " exp " + Str(exp) + " bias " +
          Str(static_cast<int>(dropBias * 100.0f)));
    PUB_UpdateDropUI(monsterId);
    PUB_KillSkill();
}

void MainGameManager::PUB_StageClear() {
    if (m_runEnded) {
        return;
    }
    m_runEnded = true;
    m_Exec = false;
    Trace("stage-clear");
}

void MainGameManager::GameOver(bool retia, bool mugen) {
    if (m_runEnded) {
        return;
    }
    m_runEnded = true;
    m_Exec = false;
    if (StageManager* stage = m_StgMng.Get()) {
        stage->PUB_MakeEnd();
    }
    Trace(std::string("game-over") + (retia ? " retia" : "") + (mugen ? " mugen" : ""));
}

int MainGameManager::PUB_GetDamegeID() {
    Random& random = Random::Game();
    const auto alive = [this](std::size_t i) { return m_PP[i].HP > 0; };
    std::vector<int> taunt;
    for (std::size_t i = 0; i < 4; ++i) {
        if (alive(i) && m_PP[i].WpnSkill == static_cast<int>(EN_WPN_SKILL::EN207_TARGET) &&
            random.Chance(0.95f)) {
            taunt.push_back(static_cast<int>(i));
        }
    }
    if (!taunt.empty()) {
        return taunt[static_cast<std::size_t>(random.Range(0, static_cast<int>(taunt.size())))];
    }
    std::vector<int> front;
    std::vector<int> back;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!alive(i)) {
            continue;
        }
        const int job = m_PP[i].Job;
        const bool backFire = m_PP[i].PushibSkill == static_cast<int>(EN_PUSIB_SKILL::EN17_BACK_FIRE);
        if ((job == 1 || job == 4) && !backFire) {
            front.push_back(static_cast<int>(i));
        } else if (job == 2 || job == 3 || backFire) {
            back.push_back(static_cast<int>(i));
        }
    }
    const bool frontFirst = random.Chance(0.95f);
    const std::vector<int>& first = frontFirst ? front : back;
    const std::vector<int>& second = frontFirst ? back : front;
    const std::vector<int>& row = first.empty() ? second : first;
    if (row.empty()) {
        return -1;
    }
    return row[static_cast<std::size_t>(random.Range(0, static_cast<int>(row.size())))];
}

}  // namespace dg
