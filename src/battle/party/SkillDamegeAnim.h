#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class GameObject;
class MainGameManager;

// The relay on every strike effect: the effect's animation raises the flight and the impact, and the
// impact applies the skill's hit through the battle controller. Only an initialised effect strikes.
class SkillDamegeAnim : public Component {
public:
    Ref<MainGameManager> m_Mng;
    int m_id = 0;              // the caster
    float m_per = 0.0f;        // the skill's power
    int m_skill = 0;           // EN_SKILL_EF_TYPE
    int m_zok = -1;            // EN_ZOKUSEI
    Ref<GameObject> m_Tra;     // the fall-back aim: the caster's battle sensor
    Ref<GameObject> m_TgtTra;  // the enemy aimed at, when there is one
    bool m_magic = false;      // template: the impact sounds like magic
    bool m_DelayDmg = false;

    void Awake() override;
    void PUB_Init(MainGameManager* mng, int id, float per, int skill, int zok, GameObject* Tra,
                  GameObject* tgt_tra);
    void ANM_MoveStart();
    void ANM_Impact();
    // The template's own removal once its animation is over.
    void ANM_Destroy();
};

}  // namespace dg
