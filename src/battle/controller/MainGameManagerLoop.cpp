// The fixed step of the march: the party's reference point follows the leader, and the walking
// members keep their formation.

#include "battle/controller/MainGameManager.h"
#include "battle/party/EN_P_STATE.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody2D.h"

namespace dg {

void MainGameManager::FixedUpdate() {
    // m_MyPos is the formation's anchor: it stands at the leader's x, so the goal and endless
    // distances measure how far the front of the party has walked.
    if (GameObject* my = m_MyPos.Get()) {
        if (const GameObject* lead = m_PP[0].CharTra.Get()) {
            Vec3 p = my->GetTransform().Position();
            p.x = lead->GetTransform().Position().x;
            my->GetTransform().SetPosition(p);
        }
    }
    FixedStepClock();
    if (!m_Exec) {
        return;
    }
    MarchFormation();
    FixedStepRules();
}

void MainGameManager::MarchFormation() {
    float x[4];
    for (std::size_t i = 0; i < 4; ++i) {
        const GameObject* body = m_PP[i].CharTra.Get();
        x[i] = body != nullptr ? body->GetTransform().LocalPosition().x : 0.0f;
    }
    const bool allSet = m_PP[0].Set && m_PP[1].Set && m_PP[2].Set && m_PP[3].Set;
    const float normal = m_MoveSpeed;
    const float fast = m_MoveSpeed + 2.0f;
    for (std::size_t i = 0; i < 4; ++i) {
        ST_PARTY_PRM& p = m_PP[i];
        if (p.ST != static_cast<int>(EN_P_STATE::WALK)) {
            continue;
        }
        float speed = normal;
        if (!allSet) {
            bool catchUp = false;
            switch (i) {
                case 0:
                    catchUp = x[0] < x[1] + 0.3f || x[0] < x[2] + 0.6f || x[0] < x[3] + 0.9f;
                    break;
                case 1:
                    catchUp = x[1] < x[0] - 0.3f || x[1] < x[2] + 0.3f || x[1] < x[3] + 0.6f;
                    break;
                case 2:
                    catchUp = x[2] < x[3] + 0.3f || x[2] < x[1] - 0.3f;
                    break;
                default:
                    catchUp = x[3] < x[2] - 0.3f;
                    break;
            }
            if (catchUp) {
                speed = fast;
            } else {
                p.Set = true;
            }
        }
        if (Rigidbody2D* rb = m_PartyUI[i].rb.Get()) {
            rb->velocity = {speed, 0.0f};
        }
    }
}

}  // namespace dg
