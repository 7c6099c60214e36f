/*
 * Scrolls without an Update: a strip's completion callback puts it back at the entry point and
 * starts its next crossing, which carries the same callback.
 */
#include "core/helpers/RepeatMove.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/tween/TransformTweens.h"

namespace dg {

void RepeatMove::Start() {
    // Read before the strips start moving, because Restart sends each of them back here.
    if (GameObject* right = m_RightMoveTra.Get()) {
        m_InitPos = right->GetTransform().LocalPosition();
    }
    // With m_Speed 10 the first arrivals come after 10, 20 and 30 s, and later crossings take 30
    // s.
    MoveStrip(m_LeftMoveTra, m_Speed);
    MoveStrip(m_CenterMoveTra, 2.0 * m_Speed);
    MoveStrip(m_RightMoveTra, 3.0 * m_Speed);
}

void RepeatMove::MoveStrip(const Ref<GameObject>& strip, double seconds) {
    GameObject* object = strip.Get();
    if (!object) {
        return;
    }
    Ref<RepeatMove> self = this;
    TransformTweens::LocalMoveX(object->GetTransform(), m_MoveX, seconds, Clock::Scaled)
        .SetEase(Ease::Linear)
        .BindTo(this)
        .OnComplete([self, strip] {
            if (RepeatMove* mover = self.Get()) {
                mover->Restart(strip);
            }
        });
}

void RepeatMove::Restart(const Ref<GameObject>& strip) {
    if (GameObject* object = strip.Get()) {
        object->GetTransform().SetLocalPosition(m_InitPos);
        MoveStrip(strip, 3.0 * m_Speed);
    }
}

}  // namespace dg
