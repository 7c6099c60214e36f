#pragma once

#include <array>
#include <memory>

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
class SpriteRenderer;
class Text;

// A middle boss: placed in the stage, not spawned, and no part of the waves. The spawner initialises
// it with its monster set; its sensor starts the fight, and it then shows the battle's shared boss
// label while it walks, engages and strikes like a melee monster. It takes the party's hits by the one
// damage formula (never an instant death), rolls its drops as an ordinary monster does and, at the end
// of its death animation, fades out and is switched off.
class MidleBossMonsterAI : public Component {
public:
    // ---- template values (content data)
    int m_ID = 0;
    int m_buff = -1;  // EN_BUFF_TYPE its hits may inflict
    float m_buffPer = 0.0f;
    Ref<Animator> m_Anim;
    Ref<SpriteRenderer> m_Spr;
    float m_MoveSpeed = 4.0f;
    Ref<Rigidbody2D> m_rb;
    bool m_Move = false;
    Ref<BoxCollider2D> m_BodyCol, m_BattleCol, m_AtkCol;
    Prefab m_DropItemObj, m_DropWeponObj;  // drop markers
    Ref<GameObject> m_DamageTra;
    // ---- the shared boss label, handed over by the battle controller
    Ref<Text> m_NameText;
    Ref<Image> m_ZokuseiImg;
    Ref<Image> m_HPBar;
    Ref<CanvasGroup> m_HPAlp;
    // ---- run time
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
    void GetDrop(float bias_drop);

    void ANM_AtkOn();
    void ANM_DeathDestroy();

private:
    void TakeDamage(int id, int dm, float dropBias, bool critical);
    void Death(float dropBias);
};

}  // namespace dg
