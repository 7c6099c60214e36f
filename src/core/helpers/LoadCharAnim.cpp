/*
 * Runs a ShakeScaleTrack on the target's scale when the clip raises its event, keeping the tween's
 * id so that the next event can end it.
 */
#include "core/helpers/LoadCharAnim.h"

#include <memory>

#include "core/helpers/ShakeScaleTrack.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace dg {

LoadCharAnim::LoadCharAnim() {
    RegisterHandler("ANM_Start", &LoadCharAnim::ANM_Start);
}

void LoadCharAnim::ANM_Start() {
    GameObject* shaken = m_Tra.Get();
    if (!shaken) {
        return;
    }
    TweenSystem& tweens = GetEngine().Tweens();
    // Completing the old shake puts the starting scale back before the new track reads the current
    // scale as its own start.
    tweens.Kill(m_shake, /*complete=*/true);
    const Vec3 strength{SHAKE_STRENGTH, SHAKE_STRENGTH, SHAKE_STRENGTH};
    auto track =
        std::make_unique<ShakeScaleTrack>(shaken->GetTransform(), SHAKE_SECONDS, strength, SHAKE_VIBRATO,
                                          /*fadeOut=*/true);
    m_shake = tweens.Start(shaken, std::move(track), SHAKE_SECONDS, Clock::Scaled).SetEase(Ease::Linear).Id();
}

}  // namespace dg
