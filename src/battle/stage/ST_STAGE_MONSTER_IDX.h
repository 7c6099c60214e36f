#pragma once

#include <vector>

#include "battle/stage/ST_STAGE_MID_BOSS.h"
#include "battle/stage/ST_STAGE_MONSTER.h"
#include "platform/engine/Ref.h"

namespace dg {

class BossMonsterAI;
class GameObject;

// One monster set of a stage.
struct ST_STAGE_MONSTER_IDX {
    std::vector<ST_STAGE_MONSTER> m_tgt;
    std::vector<ST_STAGE_MID_BOSS> m_mdl;
    Ref<BossMonsterAI> m_Boss;
    bool m_RareBossMode = false;
    int m_RareBossPer = 0;  // percent
    Ref<BossMonsterAI> m_RareBoss;
    int m_Max = 1;  // wave size bounds, both inclusive
    int m_Min = 1;
    float m_MinMakeTime = 2.0f;  // pause before the next wave, seconds
    float m_MaxMakeTime = 3.0f;
    Ref<GameObject> m_StopSenserObj;  // stage objects the set switches off (may be absent)
    Ref<GameObject> m_StopSenserObj2;
    Ref<GameObject> m_BossR;  // the set's boss marker (may be absent)
};

}  // namespace dg
