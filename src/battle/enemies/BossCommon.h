#pragma once

#include <array>
#include <memory>

#include "battle/party/ST_PARTY_PRM.h"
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
enum class EnemyKind;

// What the middle bosses and the boss share: their master row, the start of their fight on the
// battle's one boss label, the cut of their HP by the party's passives, their walk and melee, and the
// party's hits on them. What happens at their death is each one's own.
class BossCommon : public Component {
public:
    // ---- template values (content data)
    int m_ID = 0;
    int m_buff = -1;  // EN_BUFF_TYPE its hits may inflict
    float m_buffPer = 0.0f;
    Ref<Animator> m_Anim;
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

    void PUB_Walk();
    void PUB_Attack();
    void PUB_Damege(int id);
    int PUB_SkillDamege(int id, int SkillZokusei, int pSkill, float SkillBias, float CltBias);
    void PUB_ABSDamege(int id, int dm);
    void GetDrop(float bias_drop);

    void ANM_AtkOn();

protected:
    // `traceName` names it in the battle's trace ("Boss", "MiddleBoss").
    BossCommon(EnemyKind kind, const char* traceName);

    // Reads its master row, takes the boss label from the battle controller and hides it.
    void InitFight(std::shared_ptr<ParameterManager> prm_mng, std::array<ST_PARTY_PRM, 4>* pp,
                   MainGameManager* mng);
    // The label shows the monster's name and element with a full bar, fading in over 0.5 s.
    void ShowLabel();
    // 0.2 off for a member with EN40_BOSS_HP_15, 0.1 more for one with EN57_AMY: the HP becomes
    // trunc((1 - cut) x max HP) and the bar shows it. Without either passive, or a party, nothing changes.
    void CutHP();
    void MoveOn();
    [[nodiscard]] int RollBuff() const;
    // Its sensors off and the death animation on.
    void FallDown();

    virtual void Death(float dropBias) = 0;

private:
    // `popup` is the damage number it shows (the normal, critical or skill one).
    void TakeDamage(int id, int dm, float dropBias, bool critical, const char* popup);

    EnemyKind m_kind;
    const char* m_traceName;
};

}  // namespace dg
