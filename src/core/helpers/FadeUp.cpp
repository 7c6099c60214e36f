/*
 * Starts the rise and both fades together in Start and ends by destroying the object, from the
 * fade-out's completion or, without a sprite, from a delayed call of the same length.
 */
#include "core/helpers/FadeUp.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/TransformTweens.h"
#include "platform/engine/tween/UITweens.h"
#include "platform/engine/ui/SpriteRenderer.h"

namespace dg {

void FadeUp::Start() {
    if (GameObject* moved = m_Tra.Get()) {
        Transform& tr = moved->GetTransform();
        TransformTweens::MoveY(tr, tr.Position().y + RISE, RISE_SECONDS, Clock::Scaled);
    }
    // The callback holds a Ref instead of a bare this, since the component may be gone when the
    // tween ends.
    Ref<FadeUp> self = this;
    auto destroy = [self] {
        if (FadeUp* f = self.Get()) {
            f->DestroySelf();
        }
    };
    if (SpriteRenderer* sprite = m_Obj.Get()) {
        UITweens::Fade(*sprite, 1.0f, FADE_SECONDS, Clock::Scaled);
        UITweens::Fade(*sprite, 0.0f, FADE_SECONDS, Clock::Scaled).SetDelay(RISE_SECONDS).OnComplete(destroy);
    } else {
        // Without a sprite the object still goes at the same moment.
        GetEngine().Tweens().DelayedCall(this, RISE_SECONDS + FADE_SECONDS, Clock::Scaled, destroy);
    }
}

void FadeUp::DestroySelf() {
    GetEngine().Destroy(&GetGameObject());
}

}  // namespace dg
