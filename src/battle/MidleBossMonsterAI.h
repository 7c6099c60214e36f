#pragma once

#include <array>
#include <memory>

#include "battle/ST_PARTY_PRM.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class Animator;
class BoxCollider2D;
class MainGameManager;
class ParameterManager;
class Rigidbody2D;

// A middle boss placed in the stage, started by its sensor; it does not count in the waves.
// It walks, engages and strikes like a melee monster and takes the party's hits by the one damage
// formula; the shared boss label, the HP cut of the party's passives and the drop roll build on it.
class MidleBossMonsterAI : public Component {
public:
    int m_ID = 0;
    int m_buff = -1;
    float m_buffPer = 0.0f;
    Ref<Animator> m_Anim;
    float m_MoveSpeed = 4.0f;
    Ref<Rigidbody2D> m_rb;
    bool m_Move = false;
    Ref<BoxCollider2D> m_BodyCol, m_BattleCol, m_AtkCol;
    std::shared_ptr<ParameterManager> m_PrmMng;
    std::array<ST_PARTY_PRM, 4>* m_PP = nullptr;
    Ref<MainGameManager> m_Mng;
    int m_MAXHP = 0, m_HP = 0, m_ATK = 0, m_VIT = 1, m_GOLD = 0, m_EXP = 0;
    int m_ZOKUSEI = -1;
    bool m_Started = false;  // the fight has begun

    void Awake() override;
    void Update() override;
    void PUB_Init(std::shared_ptr<ParameterManager> prm_mng, std::array<ST_PARTY_PRM, 4>* pp,
                  MainGameManager* mng);
    void PUB_Exec();
    void PUB_Walk();
    void PUB_Attack();
    void PUB_Damege(int id);
    int PUB_SkillDamege(int id, int SkillZokusei, int pSkill, float SkillBias, float CltBias);
    void PUB_ABSDamege(int id, int dm);
    void ANM_AtkOn();

private:
    void TakeDamage(int id, int dm);
    void Death(int id);
};

}  // namespace dg
