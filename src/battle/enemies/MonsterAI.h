#pragma once

#include <array>
#include <memory>

#include "battle/party/ST_PARTY_PRM.h"
#include "platform/engine/AssetRegistry.h"
#include "platform/engine/Component.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Ref.h"

namespace dg {

class Animator;
class BoxCollider2D;
class DamegeSenser;
class GameObject;
class Healthbar;
class MainGameManager;
class ParameterManager;
class Rigidbody2D;
class SpriteRenderer;
class StageManager;

// An ordinary monster of a wave: walks left to the party, strikes, shoots or blows itself up, takes the
// party's hits by the one damage formula, dies, reports its death to the spawner and releases itself.
class MonsterAI : public Component {
public:
    // ---- template values (content data)
    int m_ID = 0;
    int m_buff = -1;  // EN_BUFF_TYPE its hits may inflict
    float m_buffPer = 0.0f;
    Ref<Animator> m_Anim;
    float m_MoveSpeed = 4.0f;
    Ref<Rigidbody2D> m_rb;
    bool m_Move = false;
    bool m_Death = false;
    Ref<BoxCollider2D> m_BodyCol, m_BattleCol, m_AtkCol;
    Prefab m_DropItemObj, m_DropWeponObj;  // drop markers
    Ref<GameObject> m_DamageTra;
    Ref<Healthbar> m_HPBar;
    Prefab m_Magic;  // a ranged monster's projectile
    Ref<GameObject> m_MagicRec;
    Ref<SpriteRenderer> m_Spr;
    Ref<GameObject> m_StateBar;
    // ---- run time
    std::shared_ptr<ParameterManager> m_PrmMng;
    std::array<ST_PARTY_PRM, 4>* m_PP = nullptr;
    Ref<MainGameManager> m_Mng;
    Ref<StageManager> m_StgMng;
    Ref<DamegeSenser> m_DmgSenser;
    int m_MAXHP = 0, m_HP = 0, m_ATK = 0, m_VIT = 0, m_GOLD = 0, m_EXP = 0;
    int m_ZOKUSEI = -1;
    AssetHandle m_Handle;

    void Awake() override;
    void Update() override;

    void PUB_Init(std::shared_ptr<ParameterManager> prm_mng, std::array<ST_PARTY_PRM, 4>* pp,
                  MainGameManager* mng, StageManager* stg_mng, AssetHandle handle);
    void PUB_Walk();
    void PUB_Attack(DamegeSenser* dms);
    void PUB_DeathAtk();
    void PUB_Damege(int id);
    int PUB_SkillDamege(int id, int SkillZokusei, int pSkill, float SkillBias, float CltBias);
    void PUB_SkillDeath(float per);
    void PUB_ABSDamege(int id, int dm);
    // The projectile of this monster reached member `id`, with the attack it carried from its release.
    void PUB_MagicAtkOn(int id, int atk, int zokusei, int buff, float buffPer);
    void GetDrop(float bias_drop);

    void ANM_AtkOn();
    void ANM_MagicAtkOn();
    void ANM_DeathAtkOn();
    void ANM_DeathDestroy();

private:
    void AutoDeath();
    void DeathSequence(float dropBias);
    void InstantDeath(float dropBias);
    void SetBar(float f);
    [[nodiscard]] int RollBuff(int buff, float per);
    void Colliders(bool on);
    void SetState(int st);
    [[nodiscard]] const ST_PARTY_PRM* Member(int id) const;
};

}  // namespace dg
