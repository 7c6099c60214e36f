/*
 * Runs the stage's monster waves and switches between its monster sets. PUB_Init copies the chosen
 * set into the working members and fills the weights, and PUB_MakeStart then begins the loop: Make
 * draws a wave size and schedules the spawns, Spawn picks and loads a monster, and PUB_Death
 * counts the wave down and schedules the next Make. m_Exec gates that loop at Make, while
 * m_MakeNum holds what is left of the current wave. m_Monsters and m_MonsterWeghtList must change
 * together, because the weights refer to positions in the list.
 */
#include "battle/stage/StageManager.h"

#include "battle/controller/MainGameManager.h"
#include "battle/enemies/BossMonsterAI.h"
#include "battle/enemies/MidleBossMonsterAI.h"
#include "battle/enemies/MonsterAI.h"
#include "battle/party/EN_BUFF_TYPE.h"
#include "battle/stage/EN_IJYOU.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/util/Random.h"

namespace dg {
namespace {

void Activate(GameObject* o, bool on) {
    if (o != nullptr) {
        o->SetActive(on);
    }
}

}  // namespace

std::string StageManager::MonsterKey(int id) {
    return "Assets/98_Prefab/Monster/M" + std::to_string(id) + ".prefab";
}

// Copies in one pass: the four characters a, backslash, n, b come out as three. A backslash at the
// very end, or before another character, is copied as it stands.
std::string StageManager::Unescape(const std::string& mes) {
    std::string out;
    out.reserve(mes.size());
    for (std::size_t i = 0; i < mes.size(); ++i) {
        if (mes[i] == '\\' && i + 1 < mes.size() && mes[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += mes[i];
        }
    }
    return out;
}

// Each boss gets its parameters before its object is switched on. The sensor is switched on even
// when the boss reference is empty.
void StageManager::StartMiddleBosses(const ST_STAGE_MONSTER_IDX& set) {
    for (const ST_STAGE_MID_BOSS& mid : set.m_mdl) {
        if (MidleBossMonsterAI* boss = mid.BossObj.Get()) {
            boss->PUB_Init(m_PrmMng, m_PP, m_GameMng.Get());
            boss->GetGameObject().SetActive(true);
        }
        Activate(mid.BossSenser.Get(), true);
    }
}

void StageManager::FillWeights() {
    for (std::size_t j = 0; j < m_Monsters.size(); ++j) {
        // The stored value is the position in m_Monsters, not the monster id; Spawn uses it to
        // look the id up.
        m_MonsterWeghtList.Add(static_cast<int>(j), m_Monsters[j].MakePer);
    }
}

void StageManager::PUB_Init(std::shared_ptr<ParameterManager> prm_mng, std::array<ST_PARTY_PRM, 4>* pp,
                            MainGameManager* mng, bool boss, AssetHandle handle, int id) {
    m_GameMng = mng;
    m_Handle = handle;
    m_PrmMng = prm_mng;  // the middle bosses below read it
    m_PP = pp;
    // An id of -1 asks for no set and keeps the stage's own values without a trace; another id
    // outside the list also keeps them but is traced.
    if (id != -1 && id >= 0 && id < static_cast<int>(m_MonsterTgts.size())) {
        const ST_STAGE_MONSTER_IDX& s = m_MonsterTgts[static_cast<std::size_t>(id)];
        m_Monsters = s.m_tgt;
        // The percentage becomes a fraction: 25 gives a chance of 0.25. The roll happens once per
        // PUB_Init, so the boss is settled before the initialisation at the end.
        if (s.m_RareBossMode && Random::Game().Chance(static_cast<float>(s.m_RareBossPer) * 0.01f)) {
            m_Boss = s.m_RareBoss;
        } else {
            m_Boss = s.m_Boss;
        }
        m_Max = s.m_Max;
        m_Min = s.m_Min;
        m_MaxMakeTime = s.m_MaxMakeTime;
        m_MinMakeTime = s.m_MinMakeTime;
        m_StageIdx = id;
        StartMiddleBosses(s);
        Activate(s.m_StopSenserObj.Get(), false);
        Activate(s.m_StopSenserObj2.Get(), false);
        // A set without a marker leaves the stage's own m_BossPos in place.
        if (s.m_BossR) {
            m_BossPos = s.m_BossR;
        }
    } else if (id != -1 && mng != nullptr) {
        // A set the stage does not have: the stage's own monsters and boss stand in.
        mng->Trace("stage-set-missing " + std::to_string(id));
    }
    FillWeights();
    if (boss) {
        if (BossMonsterAI* b = m_Boss.Get()) {
            b->PUB_Init(m_PrmMng, m_PP, mng);
            b->GetGameObject().SetActive(true);
        }
    }
}

void StageManager::PUB_MakeStart() {
    // Must be set before the call, since Make returns at once while it is false.
    m_Exec = true;
    Make();
}

void StageManager::PUB_MakeEnd() {
    // Takes effect at the next Make. Spawns of the current wave that are already scheduled still
    // run, because Spawn does not look at this flag.
    m_Exec = false;
}

void StageManager::PUB_MakeSop() {
    m_Exec = false;
    if (BossMonsterAI* b = m_Boss.Get()) {
        b->PUB_Exec();
    }
}

void StageManager::PUB_MiddleBossBtl(int id) {
    // A middle-boss sensor refers to the current set; one that does not resolve there does nothing.
    if (m_StageIdx < 0 || m_StageIdx >= static_cast<int>(m_MonsterTgts.size())) {
        return;
    }
    const auto& mdl = m_MonsterTgts[static_cast<std::size_t>(m_StageIdx)].m_mdl;
    if (id < 0 || id >= static_cast<int>(mdl.size())) {
        return;
    }
    if (MidleBossMonsterAI* boss = mdl[static_cast<std::size_t>(id)].BossObj.Get()) {
        boss->PUB_Exec();
    }
}

void StageManager::PUB_LevelUp() {
    m_Min += 1;
    m_Max += 1;
}

void StageManager::PUB_ChooseLevelUp(int min, int max) {
    m_Min += min;
    m_Max += max;
    if (MainGameManager* mng = m_GameMng.Get()) {
        mng->PUB_Mes(MES_LEVEL_UP);
    }
}

void StageManager::PUB_ChangeMonster(int id, bool ijyou, int type, const std::string& Mes) {
    // An unknown id is turned away before anything changes, so the current set stays whole.
    if (id < 0 || id >= static_cast<int>(m_MonsterTgts.size())) {
        return;
    }
    const ST_STAGE_MONSTER_IDX& s = m_MonsterTgts[static_cast<std::size_t>(id)];
    m_Monsters = s.m_tgt;
    m_Max = s.m_Max;
    m_Min = s.m_Min;
    m_MaxMakeTime = s.m_MaxMakeTime;
    m_MinMakeTime = s.m_MinMakeTime;
    m_StageIdx = id;
    StartMiddleBosses(s);
    // The old entries are positions in the previous list and could lie beyond the end of a shorter
    // new one.
    m_MonsterWeghtList.Clear();
    FillWeights();
    MainGameManager* mng = m_GameMng.Get();
    if (mng == nullptr) {
        return;
    }
    mng->Trace("set-change " + std::to_string(id));
    mng->PUB_Mes(Unescape(Mes));
    // The order follows EN03_ATK, EN04_VIT, EN05_SPD, so a type can index it directly: type 4
    // gives 4 - 3 = 1, the VIT entry. Reordering either side breaks the match.
    const int down[3] = {static_cast<int>(EN_BUFF_TYPE::EN02_ATK_DOWN),
                         static_cast<int>(EN_BUFF_TYPE::EN04_VIT_DOWN),
                         static_cast<int>(EN_BUFF_TYPE::EN06_SPD_DOWN)};
    switch (static_cast<EN_IJYOU>(type)) {
        case EN_IJYOU::EN01_POISON:
            // Only the poison and heat cases use ijyou; the stat cases apply their buffs whatever
            // its value.
            mng->PUB_PoisonGimic(ijyou);
            break;
        case EN_IJYOU::EN02_HEAT:
            mng->PUB_HeatGimic(ijyou);
            break;
        case EN_IJYOU::EN03_ATK:
        case EN_IJYOU::EN04_VIT:
        case EN_IJYOU::EN05_SPD:
            for (int m = 0; m < 4; ++m) {
                mng->PUB_Buff(m, down[type - static_cast<int>(EN_IJYOU::EN03_ATK)], false);
            }
            break;
        case EN_IJYOU::EN06_ALL:
            for (int m = 0; m < 4; ++m) {
                for (int d : down) {
                    mng->PUB_Buff(m, d, false);
                }
            }
            break;
        case EN_IJYOU::EN07_ATK_VIT:
            for (int m = 0; m < 4; ++m) {
                mng->PUB_Buff(m, down[0], false);
                mng->PUB_Buff(m, down[1], false);
            }
            break;
        default:
            break;
    }
}

float StageManager::PUB_GetPos() const {
    const GameObject* marker = m_BossPos.Get();
    // Without a marker the result is 0, which a caller cannot tell from a marker standing at x 0.
    return marker != nullptr ? marker->GetTransform().Position().x : 0.0f;
}

// The piece bef_id is the one that moves; id is only the reference. Either index out of range, or
// an empty reference, leaves the floor as it is.
void StageManager::PUB_MoveGround(int id, int bef_id) {
    const int n = static_cast<int>(m_Ground.size());
    if (id < 0 || id >= n || bef_id < 0 || bef_id >= n) {
        return;
    }
    GameObject* ori = m_Ground[static_cast<std::size_t>(id)].Get();
    GameObject* moved = m_Ground[static_cast<std::size_t>(bef_id)].Get();
    if (ori == nullptr || moved == nullptr) {
        return;
    }
    Vec3 p = moved->GetTransform().Position();
    // Only x changes, so the piece keeps its own height and depth. With the reference at x 100, it
    // lands at 347.
    p.x = ori->GetTransform().Position().x + 247.0f;
    moved->GetTransform().SetPosition(p);
}

void StageManager::Make() {
    if (!m_Exec) {
        return;
    }
    // Sensors may have added more to one bound than the other; a reversed pair draws from min to min.
    const int hi = m_Max < m_Min ? m_Min : m_Max;
    // The + 1 keeps the upper bound within the draw: bounds 2 and 4 call Range(2, 5), giving 2, 3
    // or 4.
    m_MakeNum = Random::Game().Range(m_Min, hi + 1);
    if (MainGameManager* mng = m_GameMng.Get()) {
        mng->Trace("wave " + std::to_string(m_MakeNum));
    }
    if (m_MakeNum <= 0) {
        return;
    }
    for (int k = 0; k < m_MakeNum; ++k) {
        // Spawns are one second apart: a wave of 3 comes at 0, 1 and 2 seconds.
        GetEngine().GetScheduler().Schedule(this, static_cast<double>(k), Clock::Scaled, [this] { Spawn(); });
    }
}

void StageManager::Spawn() {
    if (m_MonsterWeghtList.Empty()) {
        return;
    }
    const int* picked = m_MonsterWeghtList.Pick(Random::Game());
    MainGameManager* mng = m_GameMng.Get();
    if (picked == nullptr || mng == nullptr) {
        return;
    }
    const int j = *picked;
    // The position is taken at spawn time, 20 to 35 units beyond PUB_GetNearX, so later monsters
    // of a wave follow its current value.
    const float x = Random::Game().Range(20.0f, 35.0f) + mng->PUB_GetNearX();
    const int id = m_Monsters[static_cast<std::size_t>(j)].id;
    mng->Trace("spawn " + std::to_string(id) + " x " + std::to_string(static_cast<int>(x)));
    GetEngine().Assets().InstantiateAsync(
        this, MonsterKey(id), &GetGameObject(), Vec3{x, -0.2f, 0.0f},
        [this, id](GameObject* instance, AssetHandle h) {
            MonsterAI* ai = instance != nullptr ? instance->GetComponent<MonsterAI>() : nullptr;
            if (ai == nullptr) {
                // Content without a monster on it: let it go and count it dead, so the wave can end.
                GetEngine().Assets().Release(h);
                if (MainGameManager* m = m_GameMng.Get()) {
                    m->Trace("spawn-failed " + std::to_string(id));
                }
                PUB_Death();
                return;
            }
            // On success the asset handle goes to the monster along with this stage; only the
            // failure branch releases it here.
            ai->PUB_Init(m_PrmMng, m_PP, m_GameMng.Get(), this, h);
        });
}

void StageManager::PUB_Death() {
    // The count starts at the full wave size, so monsters still waiting to spawn hold back the
    // next wave too. In a wave of 3, the third call reaches 0 and schedules Make.
    m_MakeNum -= 1;
    if (m_MakeNum > 0) {
        return;
    }
    m_MakeNum = 0;
    const float pause = Random::Game().Range(m_MinMakeTime, m_MaxMakeTime);
    // Make checks m_Exec again when the pause ends, so spawning switched off in the meantime stays
    // off.
    GetEngine().GetScheduler().Schedule(this, static_cast<double>(pause), Clock::Scaled, [this] { Make(); });
}

void StageManager::PUB_Destroy() {
    // This is the handle passed to PUB_Init, not one belonging to a spawned monster.
    GetEngine().Assets().Release(m_Handle);
}

}  // namespace dg
