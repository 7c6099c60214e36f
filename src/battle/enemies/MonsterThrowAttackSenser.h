#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/tween/Tween.h"

namespace dg {

class Animator;
class BoxCollider2D;
class GameObject;
class MainGameManager;
class MonsterAI;

// A ranged monster's projectile: flies 10 units left over 1 s and strikes when it passes its target.
// It takes the shooter's attack values with it at its release, so a shooter that is gone by the
// impact still hits as it would have.
class MonsterThrowAttackSenser : public Component {
public:
    Ref<GameObject> m_Tra;
    Ref<Animator> m_Ani;
    Ref<BoxCollider2D> m_Col;
    int m_Atk = 0;
    Ref<MonsterAI> m_Ai;
    Ref<GameObject> m_TgtTra;
    int m_Id = 0;
    bool m_Imp = false;
    // What the shooter hits with, copied at the release.
    Ref<MainGameManager> m_Mng;
    int m_Zokusei = -1;
    int m_Buff = -1;
    float m_BuffPer = 0.0f;

    void Awake() override;
    void PUB_Init(int id, GameObject* tra, MonsterAI* mai);
    void FixedUpdate() override;
    void ANM_Destroy();

private:
    Tween m_move;
};

}  // namespace dg
