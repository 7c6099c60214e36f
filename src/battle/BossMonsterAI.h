#pragma once

#include <array>
#include <memory>
#include <string>

#include "battle/ST_PARTY_PRM.h"
#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"

namespace dg {

class Animator;
class BoxCollider2D;
class CanvasGroup;
class GameObject;
class Image;
class MainGameManager;
class ParameterManager;
class Rigidbody2D;
class Text;

// The stage's boss, the last enemy of every mode but the endless one: placed in the stage, started at
// the boss area, shown on the shared boss label. On top of what a middle boss does it may carry a timed
// skill that strikes every member with triple attack, two element phases (DARK at two thirds of its HP,
// LIGHT at one third, each with its own animations) and a projectile that flies until it passes its
// target. Its death rolls its drops with a bonus per member and clears the stage. It stays on the field
// after its death.
class BossMonsterAI : public Component {
public:
    // ---- template values (content data)
    int m_ID = 0;
    int m_buff = -1;  // EN_BUFF_TYPE of its melee and projectile hits
    float m_buffPer = 0.0f;
    Ref<Animator> m_Anim;
    float m_MoveSpeed = 4.0f;
    Ref<Rigidbody2D> m_rb;
    bool m_Move = false;
    Ref<BoxCollider2D> m_BodyCol, m_BattleCol, m_AtkCol;
    Prefab m_Magic;  // its projectile, when it has one
    Ref<GameObject> m_MagicRec;
    Prefab m_DropItemObj, m_DropWeponObj;  // drop markers
    Ref<GameObject> m_DamageTra;
    bool m_Skill = false;                     // it has the timed skill
    int m_SkillSecInterval = 0;               // seconds between two skills
    Ref<GameObject> m_SkillObj;               // the skill's effect; on only while the skill plays
    Ref<Text> m_SkillSecText;                 // the countdown shown on the boss
    bool m_Vajura = false;                    // it has the element phases
    std::array<std::string, 2> m_VajuraAnim;  // controllers of the DARK and the LIGHT phase
    Ref<GameObject> m_VajuraEF;               // switched on at a phase change
    // ---- the shared boss label, handed over by the battle controller
    Ref<Text> m_NameText;
    Ref<Image> m_ZokuseiImg;
    Ref<Image> m_HPBar;
    Ref<CanvasGroup> m_HPAlp;
    // ---- run time
    float m_SkillSec = 0.0f;
    bool m_SkillExec = false;  // the countdown runs
    bool m_Vajura1 = false;    // the DARK phase has begun
    bool m_Vajura2 = false;    // the LIGHT phase has begun
    int m_Vajura1HP = 0, m_Vajura2HP = 0;
    std::shared_ptr<ParameterManager> m_PrmMng;
    std::array<ST_PARTY_PRM, 4>* m_PP = nullptr;
    Ref<MainGameManager> m_Mng;
    int m_MAXHP = 0, m_HP = 0, m_ATK = 0, m_VIT = 1, m_GOLD = 0, m_EXP = 0;
    int m_ZOKUSEI = -1;
    bool m_Started = false;  // the fight has begun; it begins once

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
    void PUB_MagicAtkOn(int id);
    // The skill's strike on member `id`, and its end.
    void PUB_SkillImp(int id);
    void PUB_SkillEnd();
    void GetDrop(float bias_drop);

    void ANM_AtkOn();
    void ANM_MagicAtkOn();

private:
    void TakeDamage(int id, int dm, float dropBias, bool critical);
    void Death(float dropBias);
    void Phase(int controller, int zokusei);
    [[nodiscard]] int RollBuff() const;
};

}  // namespace dg
