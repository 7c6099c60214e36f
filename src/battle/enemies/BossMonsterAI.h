#pragma once

#include <array>
#include <memory>
#include <string>

#include "battle/enemies/BossCommon.h"

namespace dg {

// The stage's boss, the last enemy of every mode but the endless one: placed in the stage, started at
// the boss area, shown on the shared boss label. On top of what a middle boss does it may carry a timed
// skill that strikes every member with triple attack, two element phases (DARK at two thirds of its HP,
// LIGHT at one third, each with its own animations) and a projectile that flies until it passes its
// target. Its death rolls its drops with a bonus per member and clears the stage. It stays on the field
// after its death.
class BossMonsterAI : public BossCommon {
public:
    BossMonsterAI();

    // ---- template values (content data), beyond those of every boss
    Prefab m_Magic;  // its projectile, when it has one
    Ref<GameObject> m_MagicRec;
    bool m_Skill = false;                     // it has the timed skill
    int m_SkillSecInterval = 0;               // seconds between two skills
    Ref<GameObject> m_SkillObj;               // the skill's effect; on only while the skill plays
    Ref<Text> m_SkillSecText;                 // the countdown shown on the boss
    bool m_Vajura = false;                    // it has the element phases
    std::array<std::string, 2> m_VajuraAnim;  // controllers of the DARK and the LIGHT phase
    Ref<GameObject> m_VajuraEF;               // switched on at a phase change
    // ---- run time
    float m_SkillSec = 0.0f;
    bool m_SkillExec = false;  // the countdown runs
    bool m_Vajura1 = false;    // the DARK phase has begun
    bool m_Vajura2 = false;    // the LIGHT phase has begun
    int m_Vajura1HP = 0, m_Vajura2HP = 0;

    void Awake() override;
    void Update() override;

    void PUB_Init(std::shared_ptr<ParameterManager> prm_mng, std::array<ST_PARTY_PRM, 4>* pp,
                  MainGameManager* mng);
    void PUB_Exec();
    void PUB_MagicAtkOn(int id);
    // The skill's strike on member `id`, and its end.
    void PUB_SkillImp(int id);
    void PUB_SkillEnd();

    void ANM_MagicAtkOn();

private:
    void Death(float dropBias) override;
    void Phase(int controller, int zokusei);
};

}  // namespace dg
