#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace dg {

class Animator;
class BossMonsterAI;
class BoxCollider2D;
class GameObject;
class Rigidbody2D;

// The boss's projectile: it flies left at its own speed, with no time limit, until it has passed the
// member it was aimed at, and then strikes; its impact animation removes it. A target that is gone
// leaves it unsteered and harmless.
class BossMonsterThrowAttackSenser : public Component {
public:
    Ref<GameObject> m_Tra;
    Ref<Animator> m_Ani;
    Ref<BoxCollider2D> m_Col;
    Ref<Rigidbody2D> m_Rb;
    float m_MoveSpeed = 6.0f;
    int m_Atk = 0;  // not used
    Ref<BossMonsterAI> m_Ai;
    Ref<GameObject> m_TgtTra;
    int m_Id = 0;
    bool m_Imp = false;

    void Awake() override;
    void FixedUpdate() override;

    void PUB_Init(int id, GameObject* tra, BossMonsterAI* mai);
    // End of the impact animation.
    void ANM_Destroy();
};

}  // namespace dg
