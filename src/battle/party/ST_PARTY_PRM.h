#pragma once

#include <vector>

#include "platform/engine/Ref.h"

namespace dg {

class BossMonsterAI;
class GameObject;
class MidleBossMonsterAI;
class MonsterAI;

// One battle member (MainGameManager::m_PP, index = member id 0 to 3). Enumerated fields hold the plain
// value, as every record of the game does.
struct ST_PARTY_PRM {
    int MAXHP = 0;
    int HP = 0;
    bool Death = false;
    float BUFF = 1.0f;  // attack factor from passives
    int ATK = 0;
    int VIT = 0;
    float SPD = 0.0f;  // attack speed; the animator float "SPD" is SPD x BuffSpd
    int LUC = 0;
    int DFE_CNT = 70;       // defence hits left
    float BossBuff = 1.0f;  // attack factor added against middle bosses and bosses
    int Skill1Sec = 0;
    int Skill2Sec = 0;
    float BuffAtk = 0.0f;  // -0.5 to 0.5
    float BuffVit = 0.0f;  // -0.5 to 0.5
    float BuffSpd = 1.0f;  // 0.5 to 1.5
    int BuffPoizon = 0;    // poison damage per tick, 0 = not poisoned
    float BuffAtkSec = 0.0f;
    float BuffVitSec = 0.0f;
    float BuffSpdSec = 0.0f;
    float BuffPoizonSec = 0.0f;
    float AutoHealSec = 0.0f;
    int Job = 0;           // EN_JOB_TYPE
    int Zokusei = -1;      // EN_ZOKUSEI
    int SubZokusei = -1;   // EN_ZOKUSEI, -1 = none
    int WpnSkill = 0;      // EN_WPN_SKILL as it applies to this member
    int PushibSkill = 0;   // EN_PUSIB_SKILL
    bool Set = true;       // standing in its formation place
    int ST = 0;            // EN_P_STATE
    bool Battle = false;   // engaged with a monster
    bool ModeAtk = true;   // attack stance (false: defence stance)
    bool VitWite = false;  // the switch into defence is running
    Ref<GameObject> CharTra;
    std::vector<Ref<GameObject>> MonsterTra;  // engaged monsters' bodies, in order of contact
    std::vector<Ref<MonsterAI>> ma;
    std::vector<Ref<MidleBossMonsterAI>> mba;
    std::vector<Ref<BossMonsterAI>> ba;
};

}  // namespace dg
