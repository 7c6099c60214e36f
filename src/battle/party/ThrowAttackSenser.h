#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/tween/Tween.h"

namespace dg {

class Animator;
class BoxCollider2D;
class GameObject;
class MainGameManager;

// A member's magic projectile: flies 10 units right and hits when it passes its target.
class ThrowAttackSenser : public Component {
public:
    Ref<GameObject> m_Tra;  // the object that flies (its own by default)
    Ref<Animator> m_Ani;
    Ref<BoxCollider2D> m_Col;
    Ref<MainGameManager> m_Mng;
    Ref<GameObject> m_TgtTra;
    int m_Id = 0;
    bool m_Imp = false;

    void Awake() override;
    void PUB_Init(int id, GameObject* tra, MainGameManager* mng, float spd);
    void FixedUpdate() override;
    // The end of the impact clip removes the projectile.
    void ANM_Destroy();

    // A target counts while its body is alive and switched on: a monster that died in flight has
    // switched its body off, so the projectile flies on and misses.
    static bool TargetStands(const Ref<GameObject>& target);

private:
    void Impact();
    Tween m_move;
};

}  // namespace dg
