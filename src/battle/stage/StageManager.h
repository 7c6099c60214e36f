#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/party/ST_PARTY_PRM.h"
#include "battle/stage/ST_STAGE_MONSTER.h"
#include "battle/stage/ST_STAGE_MONSTER_IDX.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/util/WeightedList.h"

namespace dg {

class BossMonsterAI;
class GameObject;
class MainGameManager;
class ParameterManager;

// The stage's spawner: sends waves of ordinary monsters at the party by weighted lists, paces them,
// holds the boss and the middle bosses of its monster sets and owns the floor pieces. Its stage
// sensors start the bosses, grow the waves, change the set and move the floor.
class StageManager : public Component {
public:
    int m_Max = 1;
    int m_Min = 1;
    int m_MakeNum = 0;
    std::vector<ST_STAGE_MONSTER_IDX> m_MonsterTgts;
    std::vector<ST_STAGE_MONSTER> m_Monsters;
    float m_MinMakeTime = 2.0f;
    float m_MaxMakeTime = 3.0f;
    Ref<GameObject> m_BossPos;
    Ref<BossMonsterAI> m_Boss;
    std::vector<Ref<GameObject>> m_Ground;
    Ref<MainGameManager> m_GameMng;
    std::shared_ptr<ParameterManager> m_PrmMng;
    std::array<ST_PARTY_PRM, 4>* m_PP = nullptr;
    WeightedList<int> m_MonsterWeghtList;
    AssetHandle m_Handle;
    bool m_Exec = false;
    int m_StageIdx = -1;

    void PUB_Init(std::shared_ptr<ParameterManager> prm_mng, std::array<ST_PARTY_PRM, 4>* pp,
                  MainGameManager* mng, bool boss, AssetHandle handle, int id);
    void PUB_MakeStart();
    void PUB_MakeEnd();
    void PUB_MakeSop();
    void PUB_MiddleBossBtl(int id);
    void PUB_LevelUp();
    void PUB_ChooseLevelUp(int min, int max);
    void PUB_ChangeMonster(int id, bool ijyou, int type, const std::string& Mes);
    float PUB_GetPos() const;
    void PUB_MoveGround(int id, int bef_id);
    void PUB_Death();
    void PUB_Destroy();

    // The toast of the level-up sensor and of PUB_ChooseLevelUp.
    static constexpr const char* MES_LEVEL_UP = "モンスター出現数 増加";
    // Every backslash followed by the letter n becomes a line break.
    static std::string Unescape(const std::string& mes);
    // The monster asset of an id.
    static std::string MonsterKey(int id);

private:
    void Make();
    void Spawn();
    void FillWeights();
    void StartMiddleBosses(const ST_STAGE_MONSTER_IDX& set);
};

}  // namespace dg
